#pragma once

// The first page of the full wizard: the suite's title and what the setup does.

#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CWelcomePage : public SetupWizardPage {
public:
    CWelcomePage();

    bool OnInitDialog() override;
};

}  // namespace zl::setup
