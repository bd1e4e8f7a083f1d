#pragma once

// The base of the site and option pages: each edits its own copy of the record it is given and
// writes its own fields back into that record only when its data is saved, so that a page that
// was never shown, or a sheet that was cancelled, changes nothing.

#include "engine/site_settings.h"
#include "framework/propsht/prop_sheet_page_lite.h"

namespace zl::browser {

class PrefPage : public fw::CPropSheetPageLite {
public:
    // `target` must not be null; it must outlive the page.
    PrefPage(unsigned templateId, zl::HINSTANCE instance, engine::SiteSettings* target);

protected:
    // Writes the page's own fields of `from` into `to`.
    virtual void CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to);
    // The last step of a page's exchange: when saving, the copy's fields go to the target.
    void ApplyIfSaving(zl::ui::DataExchange* dx);

    engine::SiteSettings m_copy;
    engine::SiteSettings* m_pTarget;
};

}  // namespace zl::browser
