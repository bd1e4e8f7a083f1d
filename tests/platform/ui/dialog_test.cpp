/*
 * Runs dialogs modally and checks the round trip between their member variables and their
 * controls. DoModal blocks, so each test first queues a script that acts on the open window, then
 * calls DoModal and compares the result code and the members. DoDataExchange serves both
 * directions: it fills the controls at the start, and on OK reads them back and validates them.
 * Message boxes are faked, and each expected one is announced before the click that causes it. The
 * remaining tests cover text limits, radio grouping and lookup of controls by id.
 */
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>

namespace zl::ui {
namespace {

enum : int {
    kName = 1002,
    kPort = 1033,
    kAnonymous = 1000,
    kType = 1008,
    kHost = 1001,
    kWizard = 1042
};

void BuildSite(QWidget* dialog)
{
    DialogBuilder b(dialog, "New Site");
    DialogBuilder server = b.Group("Server");
    server.Combo(kHost, ComboBox::Style::DropDown, false, "Host:");
    server.Edit(kPort, "Port:");
    b.Edit(kName, "User Name:");
    b.Check(kAnonymous, "Anonymous FTP");
    // The two radio ids are 1008 and 1011, not neighbours, so the group can't be walked by
    // counting ids up one at a time.
    b.Radios({{kType, "Ascii"}, {kType + 3, "Binary"}});
    b.Buttons({{IDOK, "OK", true}, {IDCANCEL, "Cancel"}, {kWizard, "&Wizard"}});
}

class SiteDialog : public Dialog {
public:
    SiteDialog() : Dialog(BuildSite)
    {
        // Any code given to EndDialog becomes the result of DoModal; it need not be one of the
        // standard button ids.
        OnClicked(kWizard, [this] { EndDialog(103); });
    }
    // Called for loading and for saving alike, with dx carrying the direction. A failing field
    // stops the save, so the dialog stays open.
    void DoDataExchange(DataExchange* dx) override
    {
        DDX_Text(dx, kName, name);
        DDX_Text(dx, kPort, port);
        // Must follow the port's own exchange directly: a failed check puts the focus on the field
        // exchanged last, and the value has to be read before it can be checked.
        DDV_MinMaxUInt(dx, port, 1, 65535);
        DDX_Check(dx, kAnonymous, anonymous);
        // The member holds a position in the group and not an id. With type 1, the second radio
        // (kType + 3) is checked.
        DDX_Radio(dx, kType, type);
        DDX_CBString(dx, kHost, host);
    }
    std::string name = "user";
    unsigned port = 21;
    bool anonymous = true;
    int type = 1;
    std::string host;
};

class DialogTest : public testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
    test::FakeMessageBoxes boxes;
    test::ModalScript script;
};

TEST_F(DialogTest, LoadsControlsAndSavesThemOnOk)
{
    SiteDialog dialog;
    // Queued before DoModal, because that call doesn't return until the script has closed the
    // window.
    script.Then([](QDialog* window) {
        EXPECT_EQ(findControl<Edit>(window, kName)->GetWindowText(), "user");
        EXPECT_EQ(findControl<Edit>(window, kPort)->GetWindowText(), "21");
        EXPECT_TRUE(findControl<CheckBox>(window, kAnonymous)->isChecked());
        EXPECT_TRUE(findControl<RadioButton>(window, kType + 3)->isChecked());
        findControl<Edit>(window, kPort)->SetWindowText("2121");
        // Picks the first radio of the group, which is saved as type 0 in place of the initial 1.
        test::Click(window, kType);
        test::Type(findControl<ComboBox>(window, kHost), "ftp.example.org");
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.port, 2121U);
    EXPECT_EQ(dialog.type, 0);
    EXPECT_EQ(dialog.host, "ftp.example.org");
}

// A field that fails validation is reported, gets the focus, and the dialog stays open.
TEST_F(DialogTest, ValidationFailureKeepsTheDialogOpenOnTheField)
{
    SiteDialog dialog;
    // Text that is no unsigned number, the empty text included, fails in the conversion; 70000
    // converts and then fails the range check, hence the different message.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Please enter a positive integer."},
        {"-1", "Please enter a positive integer."},
        {"70000", "Please enter an integer between 1 and 65535."},
        {"", "Please enter a positive integer."},
    };
    script.Then([&](QDialog* window) {
        auto* port = findControl<Edit>(window, kPort);
        for (const auto& [text, message] : cases) {
            port->SetWindowText(text);
            boxes.Expect(message, IDOK);
            test::Click(window, IDOK);
            EXPECT_TRUE(window->isVisible()) << text;
            // After each refused OK the window must still be open with the focus back on the port,
            // ready for the next case in the same run.
            EXPECT_EQ(window->focusWidget(), port) << text;
        }
        // Spaces around the number are accepted, so this saves as 990 and closes the dialog
        // without a fifth message.
        port->SetWindowText(" 990 ");
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.port, 990U);
    ASSERT_EQ(boxes.shown.size(), 4U);
    // The type combines several bit fields, so the icon part is masked out before it is compared.
    EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, EndsWithAnyCodeAndEscapeCancels)
{
    SiteDialog dialog;
    script.Then([](QDialog* window) { test::Click(window, kWizard); });
    EXPECT_EQ(dialog.DoModal(), 103);
    script.Then([](QDialog* window) { QTest::keyClick(window, Qt::Key_Escape); });
    // The same object runs a second time, so ending a dialog must leave it reusable. Once the run
    // is over it has no window handle any more.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// A limit stops the user's typing only: a longer loaded value is shown whole, and OK then
// reports it and keeps the dialog open.
class LimitedDialog : public Dialog {
public:
    LimitedDialog()
        : Dialog([](QWidget* dialog) {
              DialogBuilder b(dialog, "Limit");
              b.Edit(kName, "User Name:");
              b.OkCancel();
          })
    {
    }
    void DoDataExchange(DataExchange* dx) override
    {
        DDX_Text(dx, kName, name);
        // This call is the only place where the limit is named, so it also has to restrict typing
        // in the edit, besides checking the length on OK.
        DDV_MaxChars(dx, name, 5);
    }
    std::string name = "0123456789";
};

TEST_F(DialogTest, LoadedValueLongerThanItsLimitIsKeptAndReportedOnOk)
{
    LimitedDialog dialog;
    script.Then([&](QDialog* window) {
        auto* edit = findControl<Edit>(window, kName);
        EXPECT_EQ(edit->GetWindowText(), "0123456789");
        // The text is already longer than 5 characters, so the key is refused but nothing is cut
        // away.
        test::Type(edit, "x");
        EXPECT_EQ(edit->GetWindowText(), "0123456789");
        boxes.Expect("Please enter no more than 5 characters.", IDOK);
        test::Click(window, IDOK);
        EXPECT_TRUE(window->isVisible());
        // Typing over the selection replaces the long text, and from there the limit applies: of
        // eight characters the first five stay.
        edit->selectAll();
        test::Type(edit, "abcdefgh");
        EXPECT_EQ(edit->GetWindowText(), "abcde");
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.name, "abcde");
    EXPECT_TRUE(boxes.AllUsed());
}

// Every kind of edit field: the program's long text stays whole and may shrink, typing never
// makes a text longer than its limit (or than the longer text it replaces).
TEST_F(DialogTest, LimitsCutOnlyTyping)
{
    Edit edit;
    ComboBox combo(ComboBox::Style::DropDown, false);
    MultiLineEdit multi;
    // Gives three unrelated widget classes one set of calls, so that the same sequence can run on
    // each.
    struct Field {
        const char* name;
        QWidget* widget;
        std::function<void(std::string_view)> set;
        std::function<std::string()> get;
        std::function<void(int)> limit;
    };
    const Field fields[] = {
        {"edit", &edit, [&](std::string_view t) { edit.SetWindowText(t); },
         [&] { return edit.GetWindowText(); }, [&](int n) { edit.LimitText(n); }},
        {"combo", &combo, [&](std::string_view t) { combo.SetWindowText(t); },
         [&] { return combo.GetWindowText(); }, [&](int n) { combo.LimitText(n); }},
        {"multi-line", &multi, [&](std::string_view t) { multi.SetWindowText(t); },
         [&] { return multi.GetWindowText(); }, [&](int n) { multi.LimitText(n); }},
    };
    for (const Field& field : fields) {
        field.widget->show();
        field.limit(5);
        field.set("0123456789");
        EXPECT_EQ(field.get(), "0123456789") << field.name;
        // Puts the cursor at the end, so that the Backspace below removes the final 9 and not some
        // other character.
        QTest::keyClick(field.widget, Qt::Key_End);
        test::Type(field.widget, "x");
        EXPECT_EQ(field.get(), "0123456789") << field.name;
        QTest::keyClick(field.widget, Qt::Key_Backspace);
        // Nine characters are left, still more than 5. Deleting was allowed, but the freed place
        // can't be typed into again.
        test::Type(field.widget, "y");
        EXPECT_EQ(field.get(), "012345678") << field.name;
        field.set("");
        test::Type(field.widget, "abcdefg");
        EXPECT_EQ(field.get(), "abcde") << field.name;
    }
}

// Radio groups follow the group-start rule: a radio with the group style begins a group and
// the radios after it join it, whatever stands between them.
TEST_F(DialogTest, RadioGroupsRunFromOneGroupStartToTheNext)
{
    // The text ids lie between the radio ids, so a radio's place in its group differs from its
    // distance in ids.
    enum : int { kTypical = 1101, kTypicalText, kCompact, kCompactText, kCustom, kLocal, kRemote };
    class SetupDialog : public Dialog {
    public:
        SetupDialog()
            : Dialog([](QWidget* dialog) {
                  DialogBuilder b(dialog, "Setup Type");
                  b.Radio(kTypical, "&Typical", true);
                  b.Text(kTypicalText, "The program with its most common options.");
                  b.Radio(kCompact, "C&ompact");
                  b.Text(kCompactText, "The program alone.");
                  DialogBuilder row = b.Row();
                  // Sits in a nested row and has no group style, so it still belongs to the group
                  // that kTypical began.
                  row.Radio(kCustom, "C&ustom");
                  // Local starts a second group, so a choice in this box leaves the setup type
                  // alone and the other way round.
                  DialogBuilder where = b.Group("Folder");
                  where.Radio(kLocal, "&Local", true);
                  where.Radio(kRemote, "&Remote");
                  b.OkCancel();
              })
        {
        }
        void DoDataExchange(DataExchange* dx) override
        {
            // Named by the first radio of each group. Only radios are counted, so type 2 is
            // kCustom although its id is four above kTypical.
            DDX_Radio(dx, kTypical, type);
            DDX_Radio(dx, kLocal, where);
        }
        int type = 2;
        int where = 0;
    };
    SetupDialog dialog;
    script.Then([](QDialog* window) {
        EXPECT_TRUE(findControl<RadioButton>(window, kCustom)->isChecked());
        EXPECT_TRUE(findControl<RadioButton>(window, kLocal)->isChecked());
        // Clears kCustom although a text and a row stand between the two radios, and leaves the
        // folder choice as it was.
        test::Click(window, kCompact);
        EXPECT_FALSE(findControl<RadioButton>(window, kCustom)->isChecked());
        EXPECT_TRUE(findControl<RadioButton>(window, kLocal)->isChecked());
        test::Click(window, kRemote);
        EXPECT_TRUE(findControl<RadioButton>(window, kCompact)->isChecked());
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.type, 1);
    EXPECT_EQ(dialog.where, 1);
}

TEST_F(DialogTest, MissingTemplateFailsTheRun)
{
    // No dialog template goes with this id, so the window can't be created and DoModal gives -1 at
    // once, with no script queued.
    Dialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
}

// A dialog or sheet opened on a window is a window of its own: lookups by id from either side
// stay within their own window.
TEST(ControlLookupTest, StopsAtChildWindows)
{
    // A plain test without the fixture, so it has to bring up the Qt application itself before
    // making widgets.
    zl::test::qtApp();
    QWidget dialog;
    auto* group = new QWidget(&dialog);
    auto* port = new QWidget(group);
    setControlId(port, kPort);
    // A QDialog is a top-level window even when it has a parent, and that makes it a border for
    // the search; a plain child widget such as the group is searched through.
    auto* sheet = new QDialog(&dialog);
    auto* page = new QWidget(sheet);
    auto* retries = new QWidget(page);
    setControlId(retries, 1032);
    auto* pagePort = new QWidget(page);
    // The same id on purpose as in the outer dialog: each search must find the one in its own
    // window.
    setControlId(pagePort, kPort);

    EXPECT_EQ(findControl(&dialog, kPort), port) << "found through a group";
    EXPECT_EQ(findControl(&dialog, 1032), nullptr) << "found in the sheet";
    EXPECT_EQ(findControl(sheet, kPort), pagePort);
    // The control exists but is no QDialog, so the typed lookup answers null.
    EXPECT_EQ(findControl<QDialog>(&dialog, kPort), nullptr) << "type not checked";
}

}  // namespace
}  // namespace zl::ui
