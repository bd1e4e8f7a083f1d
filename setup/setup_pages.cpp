#include "setup/setup_pages.h"

namespace zl::setup {

void AddSetupPages(zl::ui::CVrelWizardSheet&, int, SetupInfo&) {}

}  // namespace zl::setup
