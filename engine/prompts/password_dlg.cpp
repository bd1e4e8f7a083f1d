/*
 * Exchanges one password and its remember flag with the settings, for the site or the firewall as
 * the constructor's mode says; the same controls serve both.
 */
#include "engine/prompts/password_dlg.h"

#include "engine/prompts/line_text_check.h"
#include "engine/prompts/prompt_ids.h"
#include "engine/site_settings.h"

#include "platform/module/module_table.h"
#include "platform/ui/controls/static_text.h"

namespace zl::engine {

using namespace prompt_ids;

// Registered with the dialog's code, which is linked in wherever the dialog is used.
const zl::ModuleDialog g_template{kPasswordDlg, &BuildPasswordDlg};

PasswordDlg::PasswordDlg(QWidget* parent, SiteSettings* settings, bool firewallMode)
    : Dialog(kPasswordDlg, parent), m_settings(settings), m_firewallMode(firewallMode)
{
}

void PasswordDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    SiteSettings& s = *m_settings;
    // References, not copies: the exchange below writes straight into the chosen record. Only its
    // text is bound, so the record's missing flag is not changed here.
    std::string& password = (m_firewallMode ? s.firewallPassword : s.password).text;
    bool& remember = m_firewallMode ? s.firewallRememberPassword : s.rememberPassword;
    zl::ui::DDX_Text(dx, kPassword, password);
    DDV_LineText(dx, password);
    zl::ui::DDX_Check(dx, kRemember, remember);
    // Only loading fills these in, so m_prompt must be set before the dialog is shown.
    if (!dx->Saving()) {
        if (auto* text = GetDlgItem<zl::ui::StaticText>(kPasswordPrompt))
            text->SetWindowText(m_prompt);
        if (auto* icon = GetDlgItem<zl::ui::StaticText>(kIcon))
            icon->SetIcon(zl::ui::SystemIcon::Question);
    }
}

}  // namespace zl::engine
