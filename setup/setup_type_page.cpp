/*
 * Offers the install types and reshapes the wizard to suit the one chosen. On leaving, the choice
 * goes into the shared record first; then the custom page is put in for Custom, or the TCP/IP
 * pages for the other types where no stack is installed. The sheet holds plain pointers, so the
 * custom page has to leave it before being destroyed.
 */
#include "setup/setup_type_page.h"

#include "platform/ui/controls/buttons.h"
#include "setup/reg_values.h"
#include "setup/setup_resources.h"

namespace zl::setup {

namespace {

struct TypeButton {
    int type;
    int id;
};

constexpr TypeButton kTypeButtons[] = {
    {kInstallComplete, kIdcComplete},
    {kInstallTypical, kIdcTypical},
    {kInstallCustom, kIdcCustom},
};

}  // namespace

CSetupTypePage::CSetupTypePage(SetupInfo* info, const SetupMedium* medium)
    : SetupWizardPage(kDlgSetupType), m_info(info), m_medium(medium)
{
}

CSetupTypePage::~CSetupTypePage()
{
    RemoveCustomPage();
}

bool CSetupTypePage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    // Stays Complete when the record's type matches no button.
    int id = kIdcComplete;
    for (const TypeButton& button : kTypeButtons) {
        if (button.type == m_info->installType)
            id = button.id;
    }
    if (auto* radio = GetDlgItem<zl::ui::RadioButton>(id)) {
        radio->SetCheck(1);
        radio->setFocus();
    }
    // False because the focus has already been placed, here on the checked button.
    return false;
}

bool CSetupTypePage::OnKillActive()
{
    for (const TypeButton& button : kTypeButtons) {
        auto* radio = GetDlgItem<zl::ui::RadioButton>(button.id);
        if (radio != nullptr && radio->GetCheck() != 0)
            m_info->installType = button.type;
    }
    zl::ui::PropertySheet* sheet = GetSheet();
    if (sheet == nullptr)
        return SetupWizardPage::OnKillActive();
    // In mode 0 this is the fifth page, index 4, so inserting at 5 pushes the summary back.
    const int next = sheet->GetActiveIndex() + 1;
    if (m_info->installType == kInstallCustom) {
        // Coming back and leaving with Custom again keeps the page already inserted.
        if (!m_custom) {
            m_custom = std::make_unique<CCustomPage>(m_info, m_medium);
            sheet->InsertPage(next, m_custom.get());
        }
        m_tcpIp.Remove();
    } else {
        RemoveCustomPage();
        if (IsTcpIpInstalled() == 0)
            m_tcpIp.Insert(*sheet, next, &m_info->tcpIp);
    }
    return SetupWizardPage::OnKillActive();
}

void CSetupTypePage::RemoveCustomPage()
{
    if (!m_custom)
        return;
    if (zl::ui::PropertySheet* sheet = GetSheet())
        sheet->RemovePage(m_custom.get());
    m_custom.reset();
}

}  // namespace zl::setup
