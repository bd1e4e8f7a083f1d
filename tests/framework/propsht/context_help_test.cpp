/*
 * Sends right clicks, context-menu keys and F1 to a small help dialog and checks which control the
 * resulting help request names. The fixture builds the dialog before the test body runs, and two
 * fakes stand in for the popup menu and the help service. A test first tells the menu fake what to
 * answer, then delivers an event, then reads what the fakes recorded. Delivery is synchronous, so
 * the records are complete as soon as the sending call returns.
 */
#include "framework/helpdialog/help_dialog.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/services/help_service.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

namespace zl::fw {
namespace {

using namespace zl::ui;

constexpr int kGroup = 1060;
constexpr int kInside = 1061;
constexpr int kBelow = 1062;

void BuildHelpDialog(QWidget* dialog)
{
    DialogBuilder b(dialog, "Help");
    DialogBuilder group = b.Group("Login", kGroup);
    // Disabled on purpose: the test for this control sends its click to the dialog window, so the
    // control has to be found from the position alone.
    group.Check(kInside, "Anonymous FTP")->setEnabled(false);
    b.Edit(kBelow, "User:");
    b.OkCancel();
}

class ContextHelpTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        ASSERT_TRUE(dialog.Create());
    }
    // Gives screen coordinates because RightClick converts from global to the receiver's own
    // coordinates.
    QPoint CentreOf(int id)
    {
        QWidget* control = dialog.GetDlgItem(id);
        return control->mapToGlobal(control->rect().center());
    }
    void RightClick(QWidget* receiver, QPoint global, QContextMenuEvent::Reason reason)
    {
        // The event carries the same point twice, local to the receiver and global, and the
        // receiver need not be the widget under the point.
        QContextMenuEvent event(reason, receiver->mapFromGlobal(global), global);
        QApplication::sendEvent(receiver, &event);
    }
    CHelpDialog dialog{BuildHelpDialog, nullptr};
    zl::test::FakePopupMenus popups;
    zl::test::RecordingHelp help;
};

// The window itself gets the click over a disabled control inside a group box: the control
// wins over the group box, and its topic is asked for (none: the no-topic path).
TEST_F(ContextHelpTest, ControlInsideAGroupBoxWinsOverTheGroupBox)
{
    popups.Expect(CContextHelp::ID_WHATS_THIS);
    RightClick(dialog.GetSafeHwnd(), CentreOf(kInside), QContextMenuEvent::Mouse);
    ASSERT_EQ(popups.shownItems.size(), 1U);
    EXPECT_EQ(popups.shownItems[0], (std::vector<std::string>{"&What's This?"}));
    ASSERT_EQ(help.requests.size(), 1U);
    EXPECT_EQ(help.requests[0].controlId, kInside);
    EXPECT_EQ(help.requests[0].command, HELP_WM_HELP);
    EXPECT_EQ(help.requests[0].topic, 0U);
}

TEST_F(ContextHelpTest, KeyboardMenuOpensAtTheControlCentre)
{
    // An answer of 0 stands for a menu closed without a choice, which is why no help request may
    // follow.
    popups.Expect(0);
    RightClick(dialog.GetDlgItem(kGroup), CentreOf(kGroup), QContextMenuEvent::Keyboard);
    ASSERT_EQ(popups.positions.size(), 1U);
    // The expected point comes from the control's size, not from the event. For a width of 100,
    // width() / 2 is 50, while the rect().center() sent by CentreOf gives 49.
    EXPECT_EQ(popups.positions[0], dialog.GetDlgItem(kGroup)->mapToGlobal(
                                       QPoint(dialog.GetDlgItem(kGroup)->width() / 2,
                                              dialog.GetDlgItem(kGroup)->height() / 2)));
    EXPECT_TRUE(help.requests.empty());
}

// Shift+F10 is the keyboard's context menu, as the Menu key is: the menu at the control and
// then its help.
TEST_F(ContextHelpTest, ShiftF10OpensTheMenuAndItsHelp)
{
    popups.Expect(CContextHelp::ID_WHATS_THIS);
    QWidget* group = dialog.GetDlgItem(kGroup);
    QTest::keyClick(group, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(popups.positions.size(), 1U);
    EXPECT_EQ(popups.positions[0],
              group->mapToGlobal(QPoint(group->width() / 2, group->height() / 2)));
    ASSERT_EQ(help.requests.size(), 1U);
    EXPECT_EQ(help.requests[0].controlId, kGroup);
    EXPECT_EQ(help.requests[0].command, HELP_WM_HELP);
}

TEST_F(ContextHelpTest, NoControlUnderTheMouseShowsNoMenu)
{
    // One pixel in from the dialog's corner lies in the margin, outside the group box and the
    // edit.
    const QPoint corner = dialog.GetSafeHwnd()->mapToGlobal(QPoint(1, 1));
    RightClick(dialog.GetSafeHwnd(), corner, QContextMenuEvent::Mouse);
    EXPECT_TRUE(popups.shownItems.empty());
}

TEST_F(ContextHelpTest, F1AsksForTheFocusedControl)
{
    QWidget* edit = dialog.GetDlgItem(kBelow);
    QTest::keyClick(edit, Qt::Key_F1);
    ASSERT_EQ(help.requests.size(), 1U);
    EXPECT_EQ(help.requests[0].controlId, kBelow);
}

}  // namespace
}  // namespace zl::fw
