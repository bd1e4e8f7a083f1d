#pragma once

// The menu folder (program group) the suite's entries go into, offering the existing ones,
// and whether it is shared.

#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CProgmanPage : public SetupWizardPage {
public:
    explicit CProgmanPage(SetupInfo* info);

    bool OnInitDialog() override;
    // A name that cannot be one menu folder keeps the page.
    bool OnKillActive() override;

private:
    SetupInfo* m_info;
};

}  // namespace zl::setup
