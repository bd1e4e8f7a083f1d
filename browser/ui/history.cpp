/*
 * Keeps a most-recently-used list of texts in numbered profile values, which count from 1 and are
 * read up to the first empty one. The values are read afresh on each call, so dialogs that use the
 * same prefix share one list.
 */
#include "browser/ui/history.h"

#include "platform/app/app_context.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_id.h"

namespace zl::browser {

namespace {

// AddHistory looks this far for the text; one entry more receives the last one pushed down.
constexpr int kSearched = 9;

std::string entryName(std::string_view prefix, int n)
{
    return std::string(prefix) + std::to_string(n);
}

std::string entry(std::string_view prefix, int n)
{
    return zl::appContext().GetProfileString(kRecentLists, entryName(prefix, n));
}

}  // namespace

void FillHistory(QWidget* dialog, std::string_view prefix, int comboId, int count)
{
    auto* combo = zl::ui::findControl<zl::ui::ComboBox>(dialog, comboId);
    if (combo == nullptr || combo->GetCount() > 0)
        return;
    for (int n = 1; n <= count; ++n) {
        const std::string text = entry(prefix, n);
        if (text.empty())
            break;
        combo->AddString(text);
    }
}

void AddHistory(std::string_view prefix, const std::string& text)
{
    if (text.empty())
        return;
    // Counts the entries ahead of the text or of the first gap. With a, b, c stored, adding c
    // gives 2: b moves to 3, a to 2, and c is written to 1.
    int passed = 0;
    while (passed < kSearched) {
        const std::string found = entry(prefix, passed + 1);
        if (found.empty() || found == text)
            break;
        ++passed;
    }
    const zl::AppContext& app = zl::appContext();
    // Runs from the bottom up, so that each entry is copied down before the one above overwrites
    // it.
    for (int j = passed; j >= 1; --j) {
        const std::string moved = entry(prefix, j);
        if (!moved.empty())
            app.WriteProfileString(kRecentLists, entryName(prefix, j + 1), moved);
    }
    app.WriteProfileString(kRecentLists, entryName(prefix, 1), text);
}

}  // namespace zl::browser
