#pragma once

#include "platform/ui/vrel_wizard_sheet.h"
#include "setup/setup_info.h"

namespace zl::setup {

// Appends the setup's pages to the wizard in their order for `mode`; the sheet keeps them until
// it goes.
void AddSetupPages(zl::ui::CVrelWizardSheet& sheet, int mode, SetupInfo& info);

}  // namespace zl::setup
