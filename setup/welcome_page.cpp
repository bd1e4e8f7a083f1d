/*
 * Titles the wizard's first page by running the base page's initialisation first and the title
 * font after it.
 */
#include "setup/welcome_page.h"

#include "setup/setup_resources.h"

namespace zl::setup {

CWelcomePage::CWelcomePage() : SetupWizardPage(kDlgWelcome)
{
}

bool CWelcomePage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    return true;
}

}  // namespace zl::setup
