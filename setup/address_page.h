#pragma once

// The e-mail-only mode's page: the user's e-mail address, starting empty.

#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CAddressPage : public SetupWizardPage {
public:
    explicit CAddressPage(SetupInfo* info);

    bool OnKillActive() override;

private:
    SetupInfo* m_info;
};

}  // namespace zl::setup
