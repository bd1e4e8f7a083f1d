#include "engine/prompts/dialog_login_prompt.h"
#include "engine/prompts/login_dlg.h"
#include "engine/prompts/password_dlg.h"
#include "engine/prompts/prompt_ids.h"
#include "engine/site_settings.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/fake_password_store.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>
#include <QDialog>

namespace zl::engine {
namespace {

using namespace prompt_ids;
using zl::ui::findControl;

zl::ui::Edit* edit(QDialog* window, int id)
{
    return findControl<zl::ui::Edit>(window, id);
}

// The id must belong to a control in this window, because the lookup result is dereferenced
// directly.
bool enabled(QDialog* window, int id)
{
    return findControl<QWidget>(window, id)->isEnabled();
}

class PromptsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs an application object before any widget is created, so this comes first.
        zl::test::qtApp();
        zl::test::FakePasswordStore::Install(false);
        settings.anonymousPassword = "me@example.org";
    }
    // Clears the process-wide store so that the fake does not carry over into other tests.
    void TearDown() override { zl::SetPasswordStore(nullptr); }

    SiteSettings settings;
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
};

TEST_F(PromptsTest, LoginDialogSwitchesModesAndKeepsWhatWasTyped)
{
    script.Then([](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "Quillon FTP");
        EXPECT_EQ(findControl<zl::ui::StaticText>(window, kLoginPrompt)->GetWindowText(),
                  "Login for h.");
        EXPECT_EQ(edit(window, kUserName)->GetWindowText(), "anonymous");
        EXPECT_EQ(edit(window, kPassword)->GetWindowText(), "me@example.org");
        EXPECT_EQ(edit(window, kPassword)->GetPasswordChar(), 0) << "shown in clear";
        EXPECT_FALSE(enabled(window, kRemember));

        zl::test::Click(window, kAnonymous);  // to a named log-on
        EXPECT_EQ(edit(window, kUserName)->GetWindowText(), "");
        EXPECT_EQ(edit(window, kPassword)->GetPasswordChar(), '*');
        EXPECT_TRUE(enabled(window, kRemember));
        edit(window, kUserName)->SetWindowText("u");
        edit(window, kPassword)->SetWindowText("p");

        zl::test::Click(window, kAnonymous);  // back, and forth again
        EXPECT_EQ(edit(window, kUserName)->GetWindowText(), "anonymous");
        zl::test::Click(window, kAnonymous);
        EXPECT_EQ(edit(window, kUserName)->GetWindowText(), "u");
        EXPECT_EQ(edit(window, kPassword)->GetWindowText(), "p");
        zl::test::Click(window, kRemember);
        zl::test::Click(window, zl::ui::IDOK);
    });
    DialogLoginPrompt prompt;
    ASSERT_TRUE(prompt.AskLogin(settings, "Login for h."));
    EXPECT_FALSE(settings.anonymous);
    EXPECT_EQ(settings.userName, "u");
    EXPECT_EQ(settings.password.text, "p");
    EXPECT_TRUE(settings.rememberPassword);
    EXPECT_EQ(settings.anonymousUser, "anonymous");
}

TEST_F(PromptsTest, PasswordDialogInFirewallModeAndCancel)
{
    script.Then([](QDialog* window) {
        EXPECT_EQ(findControl<zl::ui::StaticText>(window, kPasswordPrompt)->GetWindowText(),
                  "Please enter a password for fu on fw.");
        EXPECT_EQ(edit(window, kPassword)->GetPasswordChar(), '*');
        edit(window, kPassword)->SetWindowText("fp");
        zl::test::Click(window, kRemember);
        zl::test::Click(window, zl::ui::IDOK);
    });
    DialogLoginPrompt prompt;
    ASSERT_TRUE(prompt.AskPassword(settings, true, "Please enter a password for fu on fw."));
    EXPECT_EQ(settings.firewallPassword.text, "fp");
    EXPECT_TRUE(settings.firewallRememberPassword);
    EXPECT_EQ(settings.password.text, "");

    script.Then([](QDialog* window) {
        edit(window, kPassword)->SetWindowText("typed");
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_FALSE(prompt.AskPassword(settings, false, "x"));
    EXPECT_EQ(settings.password.text, "");
}

// A line break in a field is refused where it is typed: the dialog says so and stays open.
TEST_F(PromptsTest, LineBreakIsRefusedInThePrompt)
{
    settings.anonymous = false;
    script.Then([&](QDialog* window) {
        // In FTP a line break ends a command, so the text after it could be read as a separate
        // DELE command.
        edit(window, kUserName)->setText("u\r\nDELE x");
        // Registered before the click, since the message appears while the click is being handled.
        boxes.Expect("A user name or password cannot hold a line break.", zl::ui::IDOK);
        zl::test::Click(window, zl::ui::IDOK);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->focusWidget(), edit(window, kUserName));
        // The refused OK left the dialog open, so the script has to close it for AskLogin to
        // return.
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    DialogLoginPrompt prompt;
    EXPECT_FALSE(prompt.AskLogin(settings, "Login for h."));
    // Exactly one box: cancelling raises no second complaint, although the field still holds the
    // break.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

}  // namespace
}  // namespace zl::engine
