#pragma once

// The "Site" page: transfer type with its option, folder caching, log-on retries and the
// network time-out. Also alone in the New Site dialog's "Advanced Options" sheet.

#include "browser/ui/pref_page.h"

namespace zl::browser {

class SiteTransferPage : public PrefPage {
public:
    explicit SiteTransferPage(engine::SiteSettings* target, zl::HINSTANCE instance = nullptr);

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    void OnCommand(unsigned code, unsigned id) override;

protected:
    void CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to) override;

private:
    // Fills the option list for the checked transfer type and selects the copy's option; a
    // stored option the list lacks is added when the page loads, else the first is taken.
    void FillOptions(bool loading);
};

}  // namespace zl::browser
