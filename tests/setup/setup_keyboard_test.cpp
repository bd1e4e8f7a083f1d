// The setup wizard from the keyboard alone, as a user who types and presses Enter: each page
// takes the typing, and Enter goes on where the mouse would click Next, then Finish.

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "setup/setup_dir_page.h"
#include "setup/setup_resources.h"
#include "setup/summary_page.h"
#include "setup/user_info_page.h"
#include "setup/zeph_setup.h"
#include "tests/setup/wizard_test_support.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

namespace zl::setup {

namespace {

class SetupKeyboardTest : public WizardTest {
protected:
    static void Key(QDialog* window, Qt::Key key)
    {
        QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window, key);
    }
};

TEST_F(SetupKeyboardTest, EnterOnEveryPageInstalls)
{
    NoLaunches launches;
    script.Then([&](QDialog* window) {
        Key(window, Qt::Key_Return);
        ASSERT_NE(Shown<CUserInfoPage>(), nullptr);
        // The name field has the focus: typing goes there.
        ASSERT_EQ(zl::ui::controlId(window->focusWidget()), kIdcUserName);
        // A proposed name is replaced by what the user types.
        QTest::keyClick(window->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->focusWidget(), "Ada Lovelace");
        Key(window, Qt::Key_Return);
        auto* dir = Shown<CSetupDirPage>();
        ASSERT_NE(dir, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !dir->IsScanning(); }));
        for (int page = 0; page < 5 && Shown<CSummaryPage>() == nullptr; ++page)
            Key(window, Qt::Key_Return);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        Key(window, Qt::Key_Return);
        EXPECT_FALSE(window->isVisible());
    });
    boxes.Expect("Zephline was installed", zl::ui::IDOK);
    ASSERT_TRUE(ZephDoSetup(&sheet, 0, "zephline.inf"));
    EXPECT_FALSE(launches.started.empty());
    EXPECT_STREQ(setupInfo().userName, "Ada Lovelace");
}

}  // namespace

}  // namespace zl::setup
