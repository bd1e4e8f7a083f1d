#pragma once

// PasswordDlg (template 159): asks for the site's password, or in firewall mode for the
// firewall's, with its "Remember Password" choice, on the log-on's copy of the settings.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::engine {

class SiteSettings;

class PasswordDlg : public zl::ui::Dialog {
public:
    PasswordDlg(QWidget* parent, SiteSettings* settings, bool firewallMode);

    void DoDataExchange(zl::ui::DataExchange* dx) override;

    std::string m_prompt;

private:
    SiteSettings* m_settings;
    bool m_firewallMode;
};

}  // namespace zl::engine
