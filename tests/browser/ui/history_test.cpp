/*
 * These tests check the recent-entry lists by writing numbered profile entries, running AddHistory
 * or FillHistory, and reading back the profile or the combo box. The entries are a prefix and a
 * number counted from 1, such as T1, T2, in the kRecentLists section. putHistory() and stored()
 * access them directly, so the expected order does not depend on the functions under test.
 */
#include "browser/history/history.h"
#include "browser/ui/history_box.h"

#include "tests/browser/ui/browser_ui_test.h"

#include "platform/ui/dialogs/dialog_builder.h"

namespace zl::browser {
namespace {

using test::BrowserUiTest;

std::vector<std::string> stored(const char* prefix)
{
    std::vector<std::string> entries;
    for (int n = 1; n <= 10; ++n) {
        const std::string name = prefix + std::to_string(n);
        entries.push_back(zl::appContext().GetProfileString(kRecentLists, name));
    }
    // Only empty entries at the end are dropped; a gap between two texts stays in the result and
    // would fail the comparison.
    while (!entries.empty() && entries.back().empty())
        entries.pop_back();
    return entries;
}

void putHistory(const char* prefix, const std::vector<std::string>& entries)
{
    // Writes just the slots it is given; higher numbers left by an earlier call keep their text.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string name = prefix + std::to_string(i + 1);
        zl::appContext().WriteProfileString(kRecentLists, name, entries[i]);
    }
}

struct AddCase {
    const char* name;
    std::vector<std::string> before;
    std::string text;
    std::vector<std::string> after;
};

// gtest prints a failing case through this operator, so the message shows its name.
std::ostream& operator<<(std::ostream& os, const AddCase& c)
{
    return os << c.name;
}

class AddHistoryTest : public BrowserUiTest, public testing::WithParamInterface<AddCase> {};

TEST_P(AddHistoryTest, Records)
{
    const AddCase& c = GetParam();
    putHistory("T", c.before);
    AddHistory("T", c.text);
    EXPECT_EQ(stored("T"), c.after);
}

const std::vector<std::string> kNine{"1", "2", "3", "4", "5", "6", "7", "8", "9"};

INSTANTIATE_TEST_SUITE_P(
    Table, AddHistoryTest,
    testing::Values(
        AddCase{"first", {}, "a", {"a"}}, AddCase{"again at the top", {"a", "b"}, "a", {"a", "b"}},
        AddCase{"third moves up", {"a", "b", "c", "d"}, "c", {"c", "a", "b", "d"}},
        AddCase{"case counts", {"a", "B"}, "b", {"b", "a", "B"}},
        AddCase{
            "nine push into ten", kNine, "x", {"x", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        AddCase{"tenth lost",
                {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                "x",
                {"x", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        AddCase{"empty text kept out", {"a", "b"}, "", {"a", "b"}}),
    [](const testing::TestParamInfo<AddCase>& info) {
        std::string name = info.param.name;
        // gtest allows only letters, digits and underscores in a test name, so "again at the top"
        // becomes again_at_the_top. The cast matters because isalnum is undefined for negative
        // char values.
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(BrowserUiTest, FillHistoryStopsAtTheFirstGapAndLeavesAFilledBoxAlone)
{
    QWidget dialog;
    zl::ui::DialogBuilder b(&dialog);
    auto* combo = b.Combo(1004, zl::ui::ComboBox::Style::DropDown);
    combo->SetWindowText("typed");
    // The empty third entry ends the list, so "four" must not appear although the limit of 5 would
    // reach it.
    putHistory("P", {"one", "two", "", "four"});
    FillHistory(&dialog, "P", 1004, 5);
    EXPECT_EQ(test::items(&dialog, 1004), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(combo->GetWindowText(), "typed");
    // The first entry now differs from what the box holds, so unchanged items prove that the
    // second call did not refill it.
    putHistory("P", {"other"});
    FillHistory(&dialog, "P", 1004, 5);
    EXPECT_EQ(test::items(&dialog, 1004), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace zl::browser
