#pragma once

// The New Site dialog: host, port, host type, initial folder and login of a new site, with the
// five most recent sites in the host name's drop-down and the transfer settings behind
// "&Advanced". OK hands the caller a new record and puts the site at the top of the recent
// sites.

#include "browser/ui/login_fields.h"
#include "engine/site_settings.h"
#include "platform/ui/dialogs/dialog.h"

#include <memory>

namespace zl::browser {

class NewSiteDlg : public zl::ui::Dialog, public LoginFields {
public:
    // DoModal's answer when the user asks for the FTP wizard instead.
    static constexpr int kRunWizard = 103;

    // A record `*result` already holds lends its site fields to the new one. After IDOK
    // `*result` holds the new record; otherwise it is untouched.
    NewSiteDlg(QWidget* parent, std::unique_ptr<engine::SiteSettings>* result);

    bool OnInitDialog() override;
    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnOK() override;
    bool OnCommand(unsigned code, unsigned id) override;

    // Puts the dialog's site at the top of the recent sites.
    void UpdateRecent();

    [[nodiscard]] QWidget* GetHwnd() const override { return GetSafeHwnd(); }
    [[nodiscard]] const engine::SiteSettings& GetSettings() const override { return m_settings; }

private:
    void OnAdvanced();
    void OnSelectRecent();
    void OnWizard();

    engine::SiteSettings m_settings;
    std::unique_ptr<engine::SiteSettings>* m_ppResult;
};

}  // namespace zl::browser
