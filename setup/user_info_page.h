#pragma once

// The user's name, company and e-mail address, proposed from the record and else from the
// system's registered owner and organisation. A name is required.

#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CUserInfoPage : public SetupWizardPage {
public:
    explicit CUserInfoPage(SetupInfo* info);

    bool OnInitDialog() override;
    bool OnKillActive() override;

private:
    SetupInfo* m_info;
};

}  // namespace zl::setup
