/*
 * Loads the stored texts of one history prefix into a drop-down, in the order HistoryEntries gives
 * them; an absent or already filled control is left as it is.
 */
#include "browser/ui/history_box.h"

#include "browser/history/history.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/control_id.h"

namespace zl::browser {

void FillHistory(QWidget* dialog, std::string_view prefix, int comboId, int count)
{
    auto* combo = zl::ui::findControl<zl::ui::ComboBox>(dialog, comboId);
    if (combo == nullptr || combo->GetCount() > 0)
        return;
    for (const std::string& text : HistoryEntries(prefix, count))
        combo->AddString(text);
}

}  // namespace zl::browser
