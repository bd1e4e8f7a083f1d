/*
 * Keeps a most-recent-first list of texts as numbered profile values, counted from 1. Reading
 * stops at the first empty value, so adding must leave no gap: it finds how many entries to shift,
 * moves them down and writes the new text on top.
 */
#include "browser/history/history.h"

#include "platform/app/app_context.h"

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

std::vector<std::string> HistoryEntries(std::string_view prefix, int count)
{
    std::vector<std::string> entries;
    for (int n = 1; n <= count; ++n) {
        std::string text = entry(prefix, n);
        if (text.empty())
            break;
        entries.push_back(std::move(text));
    }
    return entries;
}

void AddHistory(std::string_view prefix, const std::string& text)
{
    if (text.empty())
        return;
    int passed = 0;
    while (passed < kSearched) {
        const std::string found = entry(prefix, passed + 1);
        if (found.empty() || found == text)
            break;
        ++passed;
    }
    const zl::AppContext& app = zl::appContext();
    // Goes from the bottom up so that no value is overwritten before it is copied. With a, b, c
    // stored, adding c gives `passed` 2: b moves to 3, a to 2, and c goes to 1.
    for (int j = passed; j >= 1; --j) {
        const std::string moved = entry(prefix, j);
        if (!moved.empty())
            app.WriteProfileString(kRecentLists, entryName(prefix, j + 1), moved);
    }
    app.WriteProfileString(kRecentLists, entryName(prefix, 1), text);
}

}  // namespace zl::browser
