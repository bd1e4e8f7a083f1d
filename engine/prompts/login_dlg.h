#pragma once

// LoginDlg (template 160): asks for a user name and password, or for an anonymous log-on, on
// the log-on's copy of the settings. Switching "Anonymous FTP" keeps what was typed in each
// mode.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::engine {

class SiteSettings;

class LoginDlg : public zl::ui::Dialog {
public:
    LoginDlg(QWidget* parent, SiteSettings* settings, bool firewallMode);

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnAnonymous();

    std::string m_prompt;

private:
    // Remember Password is for a named log-on only; its password is hidden.
    void ShowMode(bool anonymous);

    SiteSettings* m_settings;
    bool m_firewallMode;
};

}  // namespace zl::engine
