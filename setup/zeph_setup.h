#pragma once

// ZephInst's entry: the setup pages added to the setup program's wizard, the wizard run, and
// the installation once the user finishes it.

#include "platform/module/module.h"
#include "platform/ui/vrel_wizard_sheet.h"

#include <string>

namespace zl::setup {

// Mode 0 asks for the user's name, company and e-mail address; any other mode only for the
// e-mail address. `scriptFileName` names the setup script in the library's own folder. True
// after an installation; false when the wizard was cancelled or the installation failed (the
// user has been told what failed).
[[gnu::visibility("default")]] bool ZephDoSetup(zl::ui::CVrelWizardSheet* sheet, int mode,
                                                const std::string& scriptFileName);

// The library's own module (its strings and bitmaps).
[[nodiscard]] zl::HINSTANCE GetModuleInstance();
inline constexpr int kPlatformMultiUser = 2;
// As the install sequence reads it: 2, a multi-user system.
[[nodiscard]] int GetPlatformId();
// The registry key of the system's version values (registered owner, program files folder)
// for that platform.
[[nodiscard]] std::string SystemVersionKey();

// The folder the library was loaded from.
[[nodiscard]] std::string LibraryFolder();

}  // namespace zl::setup
