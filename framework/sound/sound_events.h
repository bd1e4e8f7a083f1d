#pragma once

// The suite's transfer sound events in the user's sound scheme: each event is registered with
// its display name at every start, so that the desktop's sound settings can offer it.

#include <string>
#include <string_view>

namespace zl::fw {

// The application name of the sound events: the product name (string 2 of the resource
// library). Filled by the application base once the library is loaded.
extern std::string g_strEventApp;

// Registers event `key` ("DownloadComplete", ...) under its display name. A sound file
// without a folder lies in the suite's sound folder; an empty one stays empty. With the key
// AppEvents the event gets its scheme keys and label; without it, one value under
// Control Panel\Sounds, written only when missing.
void RegisterSoundEvent(std::string_view key, std::string_view displayName,
                        std::string_view soundFile);
// The event's current sound file, "" when none is set.
[[nodiscard]] std::string GetEventSoundFile(std::string_view key);
// Plays the event's sound without waiting for it; the desktop's own sound for the kind of event
// when none is set.
bool PlayEventSound(std::string_view key);
void StopSounds();

}  // namespace zl::fw
