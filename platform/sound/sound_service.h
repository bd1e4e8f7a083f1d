#pragma once

// Event sounds: a sound file played without waiting for it, or the desktop theme's sound for the
// kind of event when no file is given. Silent where the machine has no sound device. Tests
// install a fake that records what was played.

#include <string>

namespace zl {

enum class ThemeSound { Complete, Error };

class SoundService {
public:
    virtual ~SoundService() = default;
    // True when the sound was started.
    virtual bool Play(const std::string& file, ThemeSound fallback) = 0;
    virtual void Stop() = 0;
};

[[nodiscard]] SoundService& soundService();
// Installs `service` (nullptr: the desktop's) and returns the one it replaces.
SoundService* setSoundService(SoundService* service);

}  // namespace zl
