#pragma once

// What the setup does once the wizard has finished: the chosen components' files copied, the
// uninstall record, the setup script beside them, the suite's registry values, the program
// group with one menu entry per program, and each program started once to register itself.

#include "setup/setlib/setup_library.h"
#include "setup/setup_info.h"

#include <string>
#include <vector>

namespace zl::setup {

struct InstallRequest {
    int mode = 0;               // 0: the full wizard; other: the e-mail address only
    std::string scriptSource;   // the setup script, in the library's own folder
    std::string windowsFolder;  // where "Qunsetall" goes
};

struct InstallResult {
    // Everything is in place. When not, what the run had written is removed again.
    bool installed = false;
    // What could not be done, one line each.
    std::vector<std::string> failures;
};

// A step that fails ends the run before any program is started, and takes back what the run
// wrote; a program that cannot be started to register itself is a failure of an installation
// that stays.
[[nodiscard]] InstallResult InstallComponents(SetupInfo& info, SetupLibrary& library,
                                              const InstallRequest& request);

// The local path of a component's program below `folder` ("\\viewer.exe" -> folder/viewer.exe).
[[nodiscard]] std::string ProgramPath(std::string_view folder, std::string_view subFolder,
                                      std::string_view program);

}  // namespace zl::setup
