#include "setup/user_info_page.h"

#include "platform/ui/win_codes.h"
#include "setup/reg_values.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"
#include "setup/setup_strings.h"

#include <QWidget>

namespace zl::setup {

namespace {

// The record's text when it has one, else the system's value.
std::string FieldOrSystemValue(const char* field, unsigned valueNameId)
{
    std::string text = field;
    if (text.empty())
        RegReadString(zl::reg::HKEY_LOCAL_MACHINE, SystemVersionKey(), SetupString(valueNameId),
                      &text);
    return text;
}

}  // namespace

CUserInfoPage::CUserInfoPage(SetupInfo* info) : SetupWizardPage(kDlgUserInfo), m_info(info) {}

bool CUserInfoPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    SetControlText(kIdcUserName, FieldOrSystemValue(m_info->userName, kStrRegisteredOwner));
    SetControlText(kIdcCompany, FieldOrSystemValue(m_info->company, kStrRegisteredOrganization));
    if (m_info->emailAddress[0] != '\0')
        SetControlText(kIdcEmail, m_info->emailAddress);
    return true;
}

bool CUserInfoPage::OnKillActive()
{
    const std::string name = ControlText(kIdcUserName);
    if (name.empty()) {
        Message(SetupString(kStrNoUserName), SetupString(kStrInformation), zl::ui::MB_OK);
        if (QWidget* edit = GetDlgItem(kIdcUserName))
            edit->setFocus();
        return false;
    }
    CopyField(m_info->userName, name);
    CopyField(m_info->company, ControlText(kIdcCompany));
    CopyField(m_info->emailAddress, ControlText(kIdcEmail));
    return SetupWizardPage::OnKillActive();
}

}  // namespace zl::setup
