/*
 * Gives each page a private copy of the target record; the base CopyFields writes nothing, so a
 * page's edits reach the target only through its override.
 */
#include "browser/ui/pref_page.h"

#include "platform/ui/dialogs/data_exchange.h"

namespace zl::browser {

PrefPage::PrefPage(unsigned templateId, zl::HINSTANCE instance, engine::SiteSettings* target)
    : CPropSheetPageLite(templateId, instance), m_copy(*target), m_pTarget(target)
{
}

void PrefPage::CopyFields(const engine::SiteSettings&, engine::SiteSettings&)
{
}

void PrefPage::ApplyIfSaving(zl::ui::DataExchange* dx)
{
    if (dx->Saving())
        CopyFields(m_copy, *m_pTarget);
}

}  // namespace zl::browser
