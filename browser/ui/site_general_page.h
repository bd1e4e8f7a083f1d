#pragma once

// The site's "General" page: host, port, host type, initial folder, login and description.

#include "browser/ui/login_fields.h"
#include "browser/ui/pref_page.h"

namespace zl::browser {

// Host name, port, host type, initial folder, login and description of `from` into `to`. A
// password `from` is still waiting for (not looked up yet, and not typed) leaves `to`'s alone,
// so that one that reached `to` meanwhile is kept.
void CopySiteGeneralFields(const engine::SiteSettings& from, engine::SiteSettings& to);

class SiteGeneralPage : public PrefPage, public LoginFields {
public:
    explicit SiteGeneralPage(engine::SiteSettings* target, zl::HINSTANCE instance = nullptr);

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnCommand(unsigned code, unsigned id) override;

    [[nodiscard]] QWidget* GetHwnd() const override { return m_hWnd.data(); }
    [[nodiscard]] const engine::SiteSettings& GetSettings() const override { return *m_pTarget; }

protected:
    void CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to) override;
};

}  // namespace zl::browser
