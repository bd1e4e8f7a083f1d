/*
 * Runs property sheets modally and checks when pages load, save, refuse to be left and enable
 * Apply. Two page classes serve as probes: one derives from the window-less page base, the other
 * from the window page base, and both count their data exchanges. Since DoModal blocks until the
 * window closes, a test queues its clicks in the modal script first, and the script has to end by
 * closing the sheet. The results are then read from the page objects, which outlive the window.
 */
#include "framework/propsht/prop_sheet.h"
#include "framework/propsht/prop_sheet_page.h"
#include "framework/propsht/prop_sheet_page_lite.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

namespace zl::fw {
namespace {

using namespace zl::ui;

enum : int {
    kRetries = 1032,
    kRetriesSpin = 1132,
    kSaveDirs = 1048,
    kAscii = 1008,
    kOption = 1017,
    kBrowse = 1025,
    kDefault = 1026,
    kHost = 1040
};

void BuildTransferPage(QWidget* page)
{
    DialogBuilder b(page, "Site");
    b.UpDownEdit(kRetries, kRetriesSpin, "Login Retries:")->SetRange(0, 32767);
    b.Check(kSaveDirs, "Save Directory Information");
    DialogBuilder group = b.Group("Transfer Type");
    // The radio ids lie three apart, 1008, 1011 and 1014. DDX_Radio is given the first of them and
    // exchanges the choice for the whole group as one int.
    group.Radios({{kAscii, "Ascii"}, {kAscii + 3, "Binary"}, {kAscii + 6, "Local"}});
    group.Combo(kOption, ComboBox::Style::DropDown, false, "Option:");
    DialogBuilder row = b.Row();
    row.Button(kBrowse, "&Browse...");
    // The last argument makes this the page's own default button, which the Enter test needs as a
    // rival to the sheet's OK.
    row.Button(kDefault, "&Defaults", true);
    row.Stretch();
    b.Stretch();
}

void BuildFirewallPage(QWidget* page)
{
    DialogBuilder b(page, "Firewall");
    b.Edit(kHost, "Name:");
    b.Stretch();
}

// A window-less page: its fields live in the page object.
class TransferPage : public CPropSheetPageLite {
public:
    TransferPage() : CPropSheetPageLite(BuildTransferPage, 161) {}
    void DoDataExchange(DataExchange* dx) override
    {
        CPropSheetPageLite::DoDataExchange(dx);
        // Slot 0 counts loads into the controls and slot 1 counts saves back into the fields, so
        // exchanges[1] tells whether OK reached this page.
        ++exchanges[dx->Saving() ? 1 : 0];
        DDX_Text(dx, kRetries, retries);
        DDX_Check(dx, kSaveDirs, saveDirs);
        DDX_Radio(dx, kAscii, type);
    }
    void OnCommand(unsigned code, unsigned id) override
    {
        // Clicks alone are recorded, and before the base class handles them. Other notifications,
        // such as text changes, go straight on to the base.
        if (code == BN_CLICKED)
            commands.push_back(id);
        CPropSheetPageLite::OnCommand(code, id);
    }
    zl::fw::Leave OnKillActive() override
    {
        // Answers from the flag alone and does not call the base class, so leaving this page never
        // validates its fields.
        return refuseToLeave ? zl::fw::Leave::Stay : zl::fw::Leave::Allow;
    }
    unsigned retries = 3;
    bool saveDirs = false;
    int type = 1;
    bool refuseToLeave = false;
    int exchanges[2] = {0, 0};
    std::vector<unsigned> commands;
};

class FirewallPage : public CPropSheetPage {
public:
    FirewallPage() : CPropSheetPage(BuildFirewallPage, 162) {}
    void DoDataExchange(DataExchange* dx) override
    {
        CPropSheetPage::DoDataExchange(dx);
        DDX_Text(dx, kHost, host);
        // Loading also passes through here, so the count is limited to the saving direction.
        if (dx->Saving())
            ++saves;
    }
    std::string host = "proxy";
    int saves = 0;
};

class SheetTest : public testing::Test {
protected:
    // Qt widgets need an application object, so it is made before any test body opens a sheet.
    void SetUp() override { zl::test::qtApp(); }
    static QPushButton* Button(QDialog* sheet, int id)
    {
        return findControl<QPushButton>(sheet, id);
    }
    static QTabWidget* Tabs(QDialog* sheet) { return sheet->findChild<QTabWidget*>(); }
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
};

TEST_F(SheetTest, OkReachesOnlyPagesThatWereShown)
{
    TransferPage transfer;
    FirewallPage firewall;
    CPropSheet sheet(1017);
    ASSERT_TRUE(sheet.AddPage(&transfer));
    ASSERT_TRUE(sheet.AddPage(&firewall));
    // Must be queued before DoModal, which returns only after this click has closed the window.
    script.Then([](QDialog* window) { zl::test::Click(window, IDOK); });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(transfer.exchanges[1], 1);
    // The second tab was never opened, so the page has nothing to save and its fields keep their
    // values.
    EXPECT_EQ(firewall.saves, 0);
    // OK marks the sheet as changed although no field was edited; after Cancel the flag stays
    // false.
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_EQ(sheet.m_hWnd, nullptr);
}

TEST_F(SheetTest, CancelSavesNothing)
{
    TransferPage transfer;
    CPropSheet sheet(1017);
    sheet.AddPage(&transfer);
    script.Then([](QDialog* window) { zl::test::Click(window, IDCANCEL); });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_FALSE(sheet.IsChanged());
    EXPECT_EQ(transfer.exchanges[1], 0);
}

TEST_F(SheetTest, TwentyFirstPageIsRefused)
{
    std::vector<std::unique_ptr<FirewallPage>> pages;
    CPropSheet sheet(0);
    // The limit is 20 pages: i from 0 to 19 is accepted, and the last round, i = 20, is refused.
    for (int i = 0; i < 21; ++i) {
        pages.push_back(std::make_unique<FirewallPage>());
        EXPECT_EQ(sheet.AddPage(pages.back().get()), i < 20) << i;
    }
    EXPECT_EQ(pages.back()->m_pSheet, &sheet);  // set even when refused
    // The cast names the page kind, because AddPage takes both window pages and window-less ones.
    EXPECT_FALSE(sheet.AddPage(static_cast<CPropSheetPage*>(nullptr)));
    // Neither the refused page nor the null one may leave an entry behind.
    EXPECT_EQ(sheet.m_pages.size(), 20U);
}

TEST_F(SheetTest, PageThatRefusesToBeLeftKeepsTheSheet)
{
    TransferPage transfer;
    transfer.refuseToLeave = true;
    FirewallPage firewall;
    CPropSheet sheet(0);
    sheet.AddPage(&transfer);
    sheet.AddPage(&firewall);
    script.Then([&](QDialog* window) {
        // The refusal takes effect within the call: the tab is back at 0 by the next line.
        Tabs(window)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(window)->currentIndex(), 0);
        // OK asks the current page as well, so a page that refuses to be left also keeps the sheet
        // from closing.
        zl::test::Click(window, IDOK);
        EXPECT_TRUE(window->isVisible());
        transfer.refuseToLeave = false;
        Tabs(window)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(window)->currentIndex(), 1);
        zl::test::Click(window, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    // One save, because the second tab had been opened by the time OK was accepted.
    EXPECT_EQ(firewall.saves, 1);
}

// A window page and a window-less page mean the same by their answer.
TEST_F(SheetTest, BothKindsOfPageStayWhenTheyAnswerStay)
{
    class StayingFirewall : public FirewallPage {
    public:
        // Both questions share one answer, so a single assignment later frees the tab switch and
        // Cancel together.
        zl::fw::Leave OnKillActive() override { return answer; }
        zl::fw::Leave OnQueryCancel() override { return answer; }
        zl::fw::Leave answer = zl::fw::Leave::Stay;
    };
    StayingFirewall firewall;
    TransferPage transfer;
    CPropSheet sheet(0);
    sheet.AddPage(&firewall);
    sheet.AddPage(&transfer);
    script.Then([&](QDialog* window) {
        Tabs(window)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(window)->currentIndex(), 0);
        // Cancel is held back by OnQueryCancel here, not by OnKillActive.
        zl::test::Click(window, IDCANCEL);
        EXPECT_TRUE(window->isVisible());
        firewall.answer = zl::fw::Leave::Allow;
        Tabs(window)->setCurrentIndex(1);
        EXPECT_EQ(Tabs(window)->currentIndex(), 1);
        // Now the window-less page is the one that stays: the switch back to tab 0 is undone and
        // tab 1 remains current.
        transfer.refuseToLeave = true;
        Tabs(window)->setCurrentIndex(0);
        EXPECT_EQ(Tabs(window)->currentIndex(), 1);
        // Cancel closes the sheet although refuseToLeave is still set, because that flag answers
        // OnKillActive and not the cancel question.
        zl::test::Click(window, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

// Enter in a page's field presses the sheet's OK, not the page's own default button, which
// is drawn as a plain one.
TEST_F(SheetTest, EnterInAPagePressesTheSheetsDefault)
{
    TransferPage transfer;
    CPropSheet sheet(0);
    sheet.AddPage(&transfer);
    script.Then([](QDialog* window) {
        EXPECT_TRUE(Button(window, IDOK)->isDefault());
        EXPECT_FALSE(Button(window, kDefault)->isDefault());
        QWidget* retries = findControl<QWidget>(window, kRetries);
        retries->setFocus();
        QTest::keyClick(retries, Qt::Key_Return);
        // If Enter did not close the sheet, Cancel does, so a failure shows up as a 0 from DoModal
        // instead of a modal loop that never ends.
        if (window->isVisible())
            zl::test::Click(window, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    // No click may have reached the page: an entry for kDefault would mean that Enter pressed the
    // page's button.
    EXPECT_TRUE(transfer.commands.empty());
}

// A field that fails on OK is reported and the sheet stays open on its page, also when
// another page is the current one.
TEST_F(SheetTest, ValidationFailureKeepsTheSheetOnThatPage)
{
    TransferPage transfer;
    FirewallPage firewall;
    CPropSheet sheet(0);
    sheet.AddPage(&transfer);
    sheet.AddPage(&firewall);
    script.Then([&](QDialog* window) {
        findControl<Edit>(window, kRetries)->SetWindowText("many");
        // The switch succeeds with the bad text still in the field, since this page's OnKillActive
        // looks at its flag alone. The text is therefore first checked on OK, with the other page
        // in front.
        Tabs(window)->setCurrentIndex(1);
        boxes.Expect("positive integer", IDOK);
        zl::test::Click(window, IDOK);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(Tabs(window)->currentIndex(), 0);
        // The up-down control holding the edit takes the focus for it.
        auto* retries = findControl<Edit>(window, kRetries);
        EXPECT_TRUE(window->focusWidget() == retries ||
                    window->focusWidget() == retries->parentWidget());
        // The sheet is still usable after the failure: with the text corrected, the same OK saves
        // 7 and closes.
        findControl<Edit>(window, kRetries)->SetWindowText("7");
        zl::test::Click(window, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(transfer.retries, 7U);
}

// Apply follows the user's changes: typing, check boxes, radio buttons and typing into a
// combo box's edit; neither kind of push button, nor what the program sets.
TEST_F(SheetTest, UserChangesEnableApply)
{
    struct Case {
        const char* what;
        std::function<void(QDialog*)> act;
        bool enables;
    };
    // Each row acts on an untouched sheet. Setting an edit's text from the program counts as a
    // change, while SetCheck on a check box does not; the two push buttons send clicks but alter
    // no data.
    const std::vector<Case> cases = {
        {"program sets text",
         [](QDialog* w) { findControl<Edit>(w, kRetries)->SetWindowText("9"); }, true},
        {"typing", [](QDialog* w) { zl::test::Type(findControl<Edit>(w, kRetries), "1"); }, true},
        {"check box", [](QDialog* w) { zl::test::Click(w, kSaveDirs); }, true},
        {"radio", [](QDialog* w) { zl::test::Click(w, kAscii + 6); }, true},
        {"combo edit", [](QDialog* w) { zl::test::Type(findControl<ComboBox>(w, kOption), "N"); },
         true},
        {"push button", [](QDialog* w) { zl::test::Click(w, kBrowse); }, false},
        {"default push button", [](QDialog* w) { zl::test::Click(w, kDefault); }, false},
        {"program checks", [](QDialog* w) { findControl<CheckBox>(w, kSaveDirs)->SetCheck(1); },
         false},
    };
    for (const Case& c : cases) {
        // Page and sheet are made anew for each row, because Apply has to start disabled and would
        // otherwise stay enabled from the row before.
        TransferPage transfer;
        CPropSheet sheet(0);
        sheet.AddPage(&transfer);
        script.Then([&](QDialog* window) {
            EXPECT_FALSE(Button(window, ID_APPLY_NOW)->isEnabled()) << c.what;
            c.act(window);
            EXPECT_EQ(Button(window, ID_APPLY_NOW)->isEnabled(), c.enables) << c.what;
            zl::test::Click(window, IDCANCEL);
        });
        sheet.DoModal();
    }
}

// Each page object hears its own controls only, also two live pages of one class.
TEST_F(SheetTest, TwoPagesOfOneClassKeepTheirOwnCommands)
{
    TransferPage first;
    TransferPage second;
    CPropSheet sheet(0);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    script.Then([&](QDialog* window) {
        Tabs(window)->setCurrentIndex(1);
        // Both pages hold controls with the same ids, so the click is looked up inside the current
        // tab's page; a search from the window could find the first page's check box.
        QWidget* page = window->findChild<QTabWidget*>()->currentWidget();
        // Drops whatever was recorded while the sheet opened, so that the check below sees this
        // click alone.
        first.commands.clear();
        zl::test::Click(page, kSaveDirs);
        EXPECT_TRUE(first.commands.empty());
        EXPECT_EQ(second.commands, (std::vector<unsigned>{kSaveDirs}));
        zl::test::Click(window, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_TRUE(second.saveDirs);
    EXPECT_FALSE(first.saveDirs);
}

TEST_F(SheetTest, SavesAPicture)
{
    // The folder is set only if the environment names none, so a caller's own choice is kept.
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    TransferPage transfer;
    FirewallPage firewall;
    CPropSheet sheet(0);
    sheet.AddPage(&transfer);
    sheet.AddPage(&firewall);
    script.Then([](QDialog* window) {
        window->setWindowTitle("Options");
        EXPECT_FALSE(SaveShot(window, "property-sheet").empty());
        zl::test::Click(window, IDCANCEL);
    });
    sheet.DoModal();
}

}  // namespace
}  // namespace zl::fw
