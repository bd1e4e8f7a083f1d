#pragma once

// ZephInst's exported entry: the setup pages added to the setup program's wizard, the wizard
// run, and the installation once the user finishes it. The library's own environment is in
// setup_environment.h.

#include "platform/ui/dialogs/vrel_wizard_sheet.h"

#include <string>

namespace zl::setup {

// Mode 0 asks for the user's name, company and e-mail address; any other mode only for the
// e-mail address. `scriptFileName` names the setup script in the library's own folder. True
// after an installation; false when the wizard was cancelled or the installation failed (the
// user has been told what failed).
[[gnu::visibility("default")]] bool ZephDoSetup(zl::ui::CVrelWizardSheet* sheet, int mode,
                                                const std::string& scriptFileName);

}  // namespace zl::setup
