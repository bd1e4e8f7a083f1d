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
    int mode = 0;                // 0: the full wizard; other: the e-mail address only
    std::string scriptSource;    // the setup script, in the library's own folder
    std::string windowsFolder;   // where "Qunsetall" goes
};

// What could not be done, one line each: empty after a whole installation.
[[nodiscard]] std::vector<std::string> InstallComponents(SetupInfo& info, SetupLibrary& library,
                                                         const InstallRequest& request);

// The local path of a component's program below `folder` ("\\viewer.exe" -> folder/viewer.exe).
[[nodiscard]] std::string ProgramPath(std::string_view folder, std::string_view subFolder,
                                      std::string_view program);

}  // namespace zl::setup
