/*
 * Drives a real dialog holding one control of each kind and checks which notifications reach it.
 * The fixture creates the dialog and empties its record, then each test acts on controls found by
 * id, either through their setters or through simulated mouse and key input. The dialog's
 * overrides log command and scroll notices, and the tests count those. Other tests look at the
 * controls' own state: sorting and searching, the text of a combo box, the range of an up-down
 * control, and the echo and limit of an edit.
 */
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QTest>

#include <vector>

namespace zl::ui {
namespace {

enum : int {
    kEdit = 1001,
    kCheck = 1002,
    kRadioA = 1003,
    kRadioB = 1004,
    kList = 1005,
    kDropList = 1006,
    kDropDown = 1007,
    kEditOfSpin = 1008,
    kSpin = 1009,
    kTrack = 1010
};

void BuildControls(QWidget* dialog)
{
    DialogBuilder b(dialog, "Controls");
    b.Edit(kEdit, "Name:");
    b.Check(kCheck, "Check");
    b.Radios({{kRadioA, "A"}, {kRadioB, "B"}});
    // The list and the drop-down list are built with true and the drop-down combo with false; the
    // sorting test relies on the first two keeping their entries in order.
    b.List(kList, true);
    b.Combo(kDropList, ComboBox::Style::DropDownList, true, "List:");
    b.Combo(kDropDown, ComboBox::Style::DropDown, false, "Edit:");
    // The range 1 to 10 is set here once, and the up-down test depends on both its upper end and
    // its clamping.
    b.UpDownEdit(kEditOfSpin, kSpin, "Count:")->SetRange(1, 10);
    b.Track(kTrack);
    b.OkCancel();
}

struct Notice {
    unsigned code;
    unsigned id;
};

class RecordingDialog : public Dialog {
public:
    RecordingDialog() : Dialog(BuildControls) {}
    // Logs the notice before passing it on, so it is recorded whatever the base class then does
    // with it, such as closing the dialog.
    bool OnCommand(unsigned code, unsigned id) override
    {
        notices.push_back({code, id});
        return Dialog::OnCommand(code, id);
    }
    // Trackbar movement arrives here and not through OnCommand, so it has a record of its own.
    // Only the code is kept.
    void OnHScroll(unsigned code, int, QWidget*) override { scrolls.push_back(code); }
    [[nodiscard]] int Count(unsigned code, unsigned id) const
    {
        int n = 0;
        for (const Notice& notice : notices)
            n += notice.code == code && notice.id == id ? 1 : 0;
        return n;
    }
    std::vector<Notice> notices;
    std::vector<unsigned> scrolls;
};

class ControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        ASSERT_TRUE(dialog.Create());
        // Drops anything reported while the controls were being created, so that each test counts
        // from zero.
        dialog.notices.clear();
    }
    template <typename T>
    T* Get(int id)
    {
        T* control = dialog.GetDlgItem<T>(id);
        EXPECT_NE(control, nullptr);
        return control;
    }
    RecordingDialog dialog;
};

// What the program sets is not reported, except an edit's text, which Win32 reports whoever
// changes it; what the user does is reported once.
TEST_F(ControlsTest, ProgramChangesAreSilentExceptEditText)
{
    Get<Edit>(kEdit)->SetWindowText("set");
    Get<CheckBox>(kCheck)->SetCheck(BST_CHECKED);
    Get<RadioButton>(kRadioB)->SetCheck(BST_CHECKED);
    Get<ListBox>(kList)->AddString("one");
    Get<ListBox>(kList)->SetCurSel(0);
    Get<ComboBox>(kDropList)->AddString("x");
    Get<ComboBox>(kDropList)->SetCurSel(0);
    Get<ComboBox>(kDropDown)->SetWindowText("typed by code");
    Get<TrackBar>(kTrack)->SetPos(40);
    // An assertion that stops the test, since the next lines index the first notice. Of the nine
    // calls above, only the edit's SetWindowText may leave one.
    ASSERT_EQ(dialog.notices.size(), 1U);
    EXPECT_EQ(dialog.notices[0].code, EN_CHANGE);
    EXPECT_EQ(dialog.notices[0].id, static_cast<unsigned>(kEdit));
    EXPECT_TRUE(dialog.scrolls.empty());
}

TEST_F(ControlsTest, UserActionsAreReportedOnce)
{
    test::Click(dialog.GetSafeHwnd(), kCheck);
    EXPECT_EQ(dialog.Count(BN_CLICKED, kCheck), 1);
    test::Click(dialog.GetSafeHwnd(), kRadioB);
    EXPECT_EQ(dialog.Count(BN_CLICKED, kRadioB), 1);

    auto* list = Get<ListBox>(kList);
    list->AddString("one");
    list->AddString("two");
    // The click goes to the viewport because visualItemRect gives coordinates relative to it, not
    // to the list widget.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(dialog.Count(LBN_SELCHANGE, kList), 1);
    EXPECT_EQ(list->GetCurSel(), 1);

    auto* combo = Get<ComboBox>(kDropList);
    combo->AddString("a");
    combo->AddString("b");
    // Selecting from code sends no notice, so the single CBN_SELCHANGE counted below comes from
    // the Down key moving from entry 0 to entry 1.
    combo->SetCurSel(0);
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(dialog.Count(CBN_SELCHANGE, kDropList), 1);
    EXPECT_EQ(combo->GetCurSel(), 1);

    auto* dropDown = Get<ComboBox>(kDropDown);
    test::Type(dropDown, "ab");
    // One notice for each typed character: two keys, two changes. The edit below behaves the same
    // way.
    EXPECT_EQ(dialog.Count(CBN_EDITCHANGE, kDropDown), 2);
    EXPECT_EQ(dropDown->GetWindowText(), "ab");

    test::Type(Get<Edit>(kEdit), "xy");
    EXPECT_EQ(dialog.Count(EN_CHANGE, kEdit), 2);

    auto* track = Get<TrackBar>(kTrack);
    QTest::keyClick(track, Qt::Key_Right);
    EXPECT_FALSE(dialog.scrolls.empty());
    // Only the first scroll code is fixed; more codes may follow it for the same key press.
    EXPECT_EQ(dialog.scrolls.front(), TB_LINEDOWN);
}

// Sorted lists sort as Win32's do: case-insensitively, character by character.
TEST_F(ControlsTest, SortedListsIgnoreCaseAndReturnTheNewIndex)
{
    for (auto* list : {static_cast<QWidget*>(Get<ListBox>(kList)),
                       static_cast<QWidget*>(Get<ComboBox>(kDropList))}) {
        // Both boxes offer AddString without a shared interface here, so the cast picks the right
        // one and the same checks run on both.
        auto add = [list](const char* text) {
            if (auto* box = qobject_cast<ListBox*>(list))
                return box->AddString(text);
            return qobject_cast<ComboBox*>(list)->AddString(text);
        };
        EXPECT_EQ(add("COM2"), 0);
        // Characters are compared one by one and not as numbers: '1' sorts before '2', so COM10
        // goes ahead of COM2 and takes index 0.
        EXPECT_EQ(add("COM10"), 0);
        EXPECT_EQ(add("banana"), 0);
        EXPECT_EQ(add("Apple"), 0);
        // The list is now Apple, banana, COM10, COM2. In "cherry" the 'h' comes before the 'o' of
        // COM once case is ignored, so it lands at index 2.
        EXPECT_EQ(add("cherry"), 2);
    }
    auto* combo = Get<ComboBox>(kDropList);
    const std::vector<std::string> order{"Apple", "banana", "cherry", "COM10", "COM2"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(combo->GetLBText(i), order[static_cast<std::size_t>(i)]);
        EXPECT_EQ(Get<ListBox>(kList)->GetText(i), order[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(combo->GetCurSel(), -1);  // adding never selects
    // A start of -1 searches from the first entry. The exact search ignores case too, but needs
    // the whole text, while FindString accepts a prefix.
    EXPECT_EQ(combo->FindStringExact(-1, "apple"), 0);
    EXPECT_EQ(combo->FindString(-1, "com"), 3);
    EXPECT_EQ(combo->FindString(3, "com"), 4);  // searches after the start
    EXPECT_EQ(combo->FindString(4, "com"), 3);  // and wraps round
    EXPECT_EQ(combo->SelectString(-1, "CH"), 2);
    // A failed search returns CB_ERR and leaves the earlier selection alone, which is why index 2
    // is still selected below.
    EXPECT_EQ(combo->SelectString(-1, "zz"), CB_ERR);
    EXPECT_EQ(combo->GetCurSel(), 2);
}

TEST_F(ControlsTest, DropDownKeepsItsEditAndEmptiesItOnNoSelection)
{
    auto* combo = Get<ComboBox>(kDropDown);
    combo->SetWindowText("typed");
    // Adding an entry neither selects it nor touches the text already in the edit part.
    combo->AddString("first");
    EXPECT_EQ(combo->GetWindowText(), "typed");
    EXPECT_EQ(combo->GetCurSel(), -1);
    combo->SetItemData(0, 42);
    EXPECT_EQ(combo->GetItemData(0), 42U);
    combo->SetCurSel(0);
    EXPECT_EQ(combo->GetWindowText(), "first");
    combo->SetCurSel(-1);
    EXPECT_EQ(combo->GetWindowText(), "");

    // Enter does not add what was typed to the list.
    test::Type(combo, "new");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->GetCount(), 1);
}

// The up-down control steps within its range, but a typed value stays as typed.
TEST_F(ControlsTest, UpDownStepsInRangeAndKeepsTypedText)
{
    auto* spin = Get<UpDown>(kSpin);
    auto* edit = Get<Edit>(kEditOfSpin);
    ASSERT_EQ(spin->GetBuddy(), edit);
    spin->SetPos(9);
    // From 9 the first step reaches 10; the second would leave the range and stays at 10.
    spin->stepBy(1);
    spin->stepBy(1);
    EXPECT_EQ(edit->GetWindowText(), "10");
    // Emptied first, so that the typed digits make up the whole text.
    edit->SetWindowText("");
    test::Type(edit, "500");
    EXPECT_EQ(edit->GetWindowText(), "500");
    // The edit keeps 500 as typed, but the position is read clamped to 10. The Down key then steps
    // from that clamped value, giving 9.
    EXPECT_EQ(spin->GetPos(), 10);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(edit->GetWindowText(), "9");
}

TEST_F(ControlsTest, PasswordEchoTurnsOnAndOff)
{
    auto* edit = Get<Edit>(kEdit);
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    // Character 0 switches masking off again, as opposed to masking with some other character.
    edit->SetPasswordChar(0);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
    edit->LimitText(3);
    // Typing past the limit drops the surplus: six keys against a limit of 3 leave the first three
    // characters.
    test::Type(edit, "abcdef");
    EXPECT_EQ(edit->GetWindowText(), "abc");
}

}  // namespace
}  // namespace zl::ui
