#pragma once

// Starting another program: always a program and an argument list, never a command line that a
// shell would split. Tests install a fake that records what it was asked to start.

#include <string>
#include <vector>

namespace zl {

class Launcher {
public:
    virtual ~Launcher() = default;
    // True when the program was started; it runs on detached from this one, its output discarded.
    [[nodiscard]] virtual bool Start(const std::string& program,
                                     const std::vector<std::string>& arguments) = 0;
};

[[nodiscard]] Launcher& launcher();
// Installs `replacement` (nullptr: the real one) and returns the one it replaces.
Launcher* setLauncher(Launcher* replacement);

}  // namespace zl
