/*
 * Stores the typed address in the shared SetupInfo before the base page handles the leaving.
 */
#include "setup/address_page.h"

#include "setup/setup_resources.h"

namespace zl::setup {

CAddressPage::CAddressPage(SetupInfo* info) : SetupWizardPage(kDlgAddress), m_info(info)
{
}

bool CAddressPage::OnKillActive()
{
    CopyField(m_info->emailAddress, ControlText(kIdcEmail));
    return SetupWizardPage::OnKillActive();
}

}  // namespace zl::setup
