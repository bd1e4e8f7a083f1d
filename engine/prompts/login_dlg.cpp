/*
 * Edits a user name and password in place in the settings it was given: either the firewall's pair
 * or one of the site's two pairs, named and anonymous. DoDataExchange moves the texts both ways,
 * and on loading also fills in the prompt, the icon and the state of the controls. OnAnonymous
 * swaps the site's pairs while the dialog is open. Both use ShowMode, so the controls match the
 * mode at the start and after a click.
 */
#include "engine/prompts/login_dlg.h"

#include "engine/prompts/line_text_check.h"
#include "engine/prompts/prompt_ids.h"
#include "engine/site_settings.h"

#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static_text.h"

namespace zl::engine {

using namespace prompt_ids;

// Registered with the dialog's code, which is linked in wherever the dialog is used.
const zl::ModuleDialog g_template{kLoginDlg, &BuildLoginDlg};

LoginDlg::LoginDlg(QWidget* parent, SiteSettings* settings, bool firewallMode)
    : Dialog(kLoginDlg, parent), m_settings(settings), m_firewallMode(firewallMode)
{
    OnClicked(kAnonymous, [this] { OnAnonymous(); });
}

void LoginDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    SiteSettings& s = *m_settings;
    if (m_firewallMode) {
        zl::ui::DDX_Text(dx, kUserName, s.firewallUser);
        DDV_LineText(dx, s.firewallUser);
        zl::ui::DDX_Text(dx, kPassword, s.firewallPassword.text);
        DDV_LineText(dx, s.firewallPassword.text);
        zl::ui::DDX_Check(dx, kRemember, s.firewallRememberPassword);
    } else {
        // The check box goes first: when saving, it sets s.anonymous, which decides the pair that
        // the two texts below are stored in.
        zl::ui::DDX_Check(dx, kAnonymous, s.anonymous);
        std::string& user = s.anonymous ? s.anonymousUser : s.userName;
        std::string& password = s.anonymous ? s.anonymousPassword : s.password.text;
        zl::ui::DDX_Text(dx, kUserName, user);
        DDV_LineText(dx, user);
        zl::ui::DDX_Text(dx, kPassword, password);
        DDV_LineText(dx, password);
        // An anonymous save leaves the site's remember choice as it was.
        if (!s.anonymous)
            zl::ui::DDX_Check(dx, kRemember, s.rememberPassword);
    }
    if (dx->Saving())
        return;
    if (auto* text = GetDlgItem<zl::ui::StaticText>(kLoginPrompt))
        text->SetWindowText(m_prompt);
    if (auto* icon = GetDlgItem<zl::ui::StaticText>(kIcon))
        icon->SetIcon(zl::ui::SystemIcon::Question);
    if (m_firewallMode) {
        // Disabled so that a click cannot have OnAnonymous put the site's pairs into fields that
        // hold the firewall's.
        if (auto* anonymous = GetDlgItem(kAnonymous))
            anonymous->setEnabled(false);
        if (auto* password = GetDlgItem<zl::ui::Edit>(kPassword))
            password->SetPasswordChar('*');
    } else {
        ShowMode(s.anonymous);
    }
}

void LoginDlg::ShowMode(bool anonymous)
{
    if (auto* remember = GetDlgItem(kRemember))
        remember->setEnabled(!anonymous);
    if (auto* password = GetDlgItem<zl::ui::Edit>(kPassword))
        password->SetPasswordChar(anonymous ? 0 : '*');
}

void LoginDlg::OnAnonymous()
{
    auto* check = GetDlgItem<zl::ui::CheckBox>(kAnonymous);
    auto* user = GetDlgItem<zl::ui::Edit>(kUserName);
    auto* password = GetDlgItem<zl::ui::Edit>(kPassword);
    if (check == nullptr || user == nullptr || password == nullptr)
        return;
    SiteSettings& s = *m_settings;
    // The box has already changed when the click arrives: ticked now means the fields still hold
    // the named pair, so they go to userName and password before the anonymous pair is shown.
    const bool anonymous = check->GetCheck() != 0;
    // What was typed belongs to the mode being left.
    (anonymous ? s.userName : s.anonymousUser) = user->GetWindowText();
    (anonymous ? s.password.text : s.anonymousPassword) = password->GetWindowText();
    user->SetWindowText(anonymous ? s.anonymousUser : s.userName);
    password->SetWindowText(anonymous ? s.anonymousPassword : s.password.text);
    ShowMode(anonymous);
}

}  // namespace zl::engine
