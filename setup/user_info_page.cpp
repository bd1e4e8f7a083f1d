/*
 * Collects the user's name, company and e-mail address. Name and company open with a proposal
 * looked up in several places in turn, the shared record first, so a return to the page shows the
 * user's own entries. The edits go back into the record only when the page is left with a name
 * filled in.
 */
#include "setup/user_info_page.h"

#include "platform/ui/controls/win_codes.h"
#include "setup/reg_values.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"
#include "setup/setup_strings.h"

#include <QWidget>

#include <pwd.h>
#include <unistd.h>

namespace zl::setup {

namespace {

// The full name the account's password entry gives (its comment up to the first comma).
std::string AccountFullName()
{
    const passwd* account = ::getpwuid(::getuid());
    if (account == nullptr || account->pw_gecos == nullptr)
        return {};
    // Copied at once, as a later getpwuid call may overwrite the entry.
    const std::string comment = account->pw_gecos;
    // "Full Name,Room 5" gives "Full Name"; without a comma find returns npos and the whole text
    // stays.
    return comment.substr(0, comment.find(','));
}

// What the page proposes: the record's text; else what an earlier installation stored; else
// the system's value; else `fallback`.
std::string Proposed(const char* field, unsigned storedId, unsigned systemId,
                     const std::string& fallback = {})
{
    std::string text = field;
    // Each source is asked only while the text is still empty, so the order of these steps is the
    // order of precedence.
    if (text.empty())
        RegReadString(zl::reg::HKEY_CURRENT_USER, SetupString(kStrGeneralKey),
                      SetupString(storedId), &text);
    if (text.empty())
        RegReadString(zl::reg::HKEY_LOCAL_MACHINE, SystemVersionKey(), SetupString(systemId),
                      &text);
    return text.empty() ? fallback : text;
}

}  // namespace

CUserInfoPage::CUserInfoPage(SetupInfo* info) : SetupWizardPage(kDlgUserInfo), m_info(info)
{
}

bool CUserInfoPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    SetControlText(kIdcUserName, Proposed(m_info->userName, kStrUserName, kStrRegisteredOwner,
                                          AccountFullName()));
    SetControlText(kIdcCompany,
                   Proposed(m_info->company, kStrCompanyName, kStrRegisteredOrganization));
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
    // Nothing is stored before the name check, so a refused page leaves the record as it was. A
    // field of 100 bytes keeps at most 99 of text.
    CopyField(m_info->userName, name);
    CopyField(m_info->company, ControlText(kIdcCompany));
    CopyField(m_info->emailAddress, ControlText(kIdcEmail));
    return SetupWizardPage::OnKillActive();
}

}  // namespace zl::setup
