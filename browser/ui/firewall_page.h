#pragma once

// The "Firewall" page of the Options sheet: the firewall host and its log-on, the kind of
// firewall, and passive data connections.

#include "browser/ui/pref_page.h"

namespace zl::browser {

class FirewallPage : public PrefPage {
public:
    explicit FirewallPage(engine::SiteSettings* target);

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnCommand(unsigned code, unsigned id) override;

protected:
    void CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to) override;

private:
    // Everything but "Use Firewall" and "PASV Mode" follows "Use Firewall"; the firewall's own
    // log-on fields are for the kinds that log on to it.
    void ApplyEnableRule();

    bool m_exchanging = false;
    bool m_passwordEdited = false;
};

}  // namespace zl::browser
