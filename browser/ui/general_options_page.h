#pragma once

// The "General" page of the Options sheet: what happens when an operation completes, the
// file-name prompt and the keyboard-select delay.

#include "browser/ui/pref_page.h"

namespace zl::browser {

class GeneralOptionsPage : public PrefPage {
public:
    explicit GeneralOptionsPage(engine::SiteSettings* target);

    void DoDataExchange(zl::ui::DataExchange* dx) override;

protected:
    void CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to) override;
};

}  // namespace zl::browser
