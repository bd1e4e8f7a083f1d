#include "browser/ui/new_site_dlg.h"

#include "browser/history/history.h"
#include "browser/ui/recent_sites.h"
#include "browser/ui/site_ids.h"
#include "tests/browser/ui/browser_ui_test.h"

#include "platform/ui/controls/win_codes.h"

namespace zl::browser {
namespace {

using namespace site_ids;
using namespace test;
using zl::test::Click;
using zl::ui::IDCANCEL;
using zl::ui::IDOK;

class NewSiteDlgTest : public BrowserUiTest {
protected:
    // The dialog is gone when this returns, so a test that needs it to live longer builds its own.
    int Run()
    {
        NewSiteDlg dialog(nullptr, &result);
        return dialog.DoModal();
    }

    // Works in both directions: a test may fill it so that the dialog opens on that record, and OK
    // puts the new site here. If it starts null, it is still null after Cancel.
    std::unique_ptr<engine::SiteSettings> result;
};

TEST_F(NewSiteDlgTest, FreshDialogOffersAnonymousAndRecordsTheNewSite)
{
    script.Then([](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "New Site");
        EXPECT_TRUE(items(window, kHostName).empty()) << "first use";
        EXPECT_TRUE(checked(window, kAnonymous));
        EXPECT_EQ(text(window, kUserName), "anonymous");
        EXPECT_EQ(text(window, kPassword), kEmail);
        EXPECT_EQ(passwordChar(window, kPassword), 0) << "an e-mail address shows in clear";
        EXPECT_FALSE(enabled(window, kRemember));
        EXPECT_FALSE(enabled(window, kWizard));
        EXPECT_EQ(text(window, kPort), "21");
        EXPECT_EQ(text(window, kHostType), "Auto detect");
        setText(window, kHostName, "ftp.example.org");
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->hostName, "ftp.example.org");
    // No step typed a description, so the dialog has to supply one itself, here "Example" for
    // ftp.example.org.
    EXPECT_EQ(result->description, "Example");
    EXPECT_TRUE(result->anonymous);
    EXPECT_EQ(RecentSiteHost(1), "ftp.example.org");
    EXPECT_EQ(RecentSiteHost(2), std::nullopt);
}

// A recent site brings its own fields, its transfer settings and its own password once the
// store gives it, never the password or login of a site picked before it.
TEST_F(NewSiteDlgTest, PickingARecentSiteBringsItsFieldsAndNoEarlierPassword)
{
    engine::SiteSettings first;
    first.hostName = "a.example";
    first.anonymous = false;
    first.userName = "ua";
    first.rememberPassword = true;
    first.password.text = "pa";
    first.transferType = engine::SitePart::transferAscii;
    ASSERT_TRUE(first.SaveToProfile(kRecentLists, RecentSiteEntry(1)));
    engine::SiteSettings second;
    second.hostName = "b.example";
    second.port = 2121;
    second.hostType = engine::HostType::Vms;
    second.initialFolder = "/pub";
    second.anonymous = false;
    second.userName = "ub";
    ASSERT_TRUE(second.SaveToProfile(kRecentLists, RecentSiteEntry(2)));
    ASSERT_EQ(store->secrets.size(), 1U) << "the remembered password went to the store";

    script.Then([this](QDialog* window) {
        EXPECT_EQ(items(window, kHostName), (std::vector<std::string>{"a.example", "b.example"}));
        EXPECT_EQ(store->lookups, 0) << "listing the recent sites asked the store";
        choose(window, kHostName, 0);
        EXPECT_EQ(text(window, kUserName), "ua");
        EXPECT_EQ(text(window, kPassword), "") << "not known yet";
        store->Answer();
        EXPECT_EQ(text(window, kPassword), "pa") << "the store's answer is shown";
        EXPECT_TRUE(checked(window, kRemember));

        Click(window, kAnonymous);  // keeps ua and pa for a switch back
        choose(window, kHostName, 1);
        EXPECT_FALSE(checked(window, kAnonymous));
        EXPECT_EQ(text(window, kHostName), "b.example");
        EXPECT_EQ(text(window, kPort), "2121");
        EXPECT_EQ(text(window, kHostType), "VMS MultiNet");
        EXPECT_EQ(text(window, kInitialFolder), "/pub");
        EXPECT_EQ(text(window, kUserName), "ub");
        EXPECT_EQ(text(window, kPassword), "");
        Click(window, kAnonymous);
        Click(window, kAnonymous);
        EXPECT_EQ(text(window, kUserName), "ub");
        EXPECT_NE(text(window, kPassword), "pa");
        setText(window, kPassword, "");
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->hostName, "b.example");
    EXPECT_EQ(result->password.text, "");
    EXPECT_EQ(result->transferType, engine::SitePart::transferBinary) << "b's own transfer type";
    EXPECT_EQ(RecentSiteHost(1), "b.example");
    EXPECT_EQ(RecentSiteHost(2), "a.example");
    EXPECT_EQ(RecentSiteHost(3), std::nullopt);
}

// The store may answer after the dialog's window, or the whole dialog, has gone.
TEST_F(NewSiteDlgTest, PasswordArrivingAfterTheDialogEndedIsDropped)
{
    engine::SiteSettings site;
    site.hostName = "h";
    site.anonymous = false;
    site.userName = "u";
    site.rememberPassword = true;
    site.password.text = "pw";
    ASSERT_TRUE(site.SaveToProfile(kRecentLists, RecentSiteEntry(1)));
    for (const bool objectGone : {false, true}) {
        script.Then([](QDialog* window) {
            choose(window, kHostName, 0);
            Click(window, IDCANCEL);
        });
        auto dialog = std::make_unique<NewSiteDlg>(nullptr, &result);
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
        if (objectGone)
            dialog.reset();
        ASSERT_EQ(store->Pending(), 1U);
        store->Answer();
        EXPECT_EQ(result, nullptr);
    }
}

TEST_F(NewSiteDlgTest, EmptyHostOrBadEntriesKeepTheDialogOpenAndCancelLeavesNoResult)
{
    script.Then([this](QDialog* window) {
        boxes.Expect("No site selected!", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());

        setText(window, kHostName, "h");
        // Port numbers run from 1 to 65535, so these are one too large, zero, one that is not a
        // number and a negative one. Each must bring the focus back to the port field.
        for (const char* port : {"70000", "0", "x1", "-21"}) {
            setText(window, kPort, port);
            boxes.Expect("Please enter", IDOK);
            Click(window, IDOK);
            ASSERT_TRUE(window->isVisible()) << port;
            EXPECT_EQ(window->focusWidget(), control(window, kPort));
        }
        // A valid port again, so that the folder is the only entry left to refuse.
        setText(window, kPort, "21");
        // An FTP command ends at CR LF, so a folder holding one could carry DELE x along as a
        // second command.
        setText(window, kInitialFolder, "/pub\r\nDELE x");
        boxes.Expect("single line", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        Click(window, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(boxes.AllUsed());
    // One for the empty host, four for the ports and one for the folder make six.
    EXPECT_EQ(boxes.shown.size(), 6U) << "each failure reported once";
    EXPECT_EQ(RecentSiteHost(1), std::nullopt);
}

// A new site that does not remember its password leaves alone the one a site file remembers
// for the same host, port and user.
TEST_F(NewSiteDlgTest, OkWithoutRememberKeepsASiteFilesPassword)
{
    engine::SiteSettings file;
    file.hostName = "h";
    file.userName = "u";
    // The secret goes straight into the store under the key for h and u with the default port, the
    // same key the site entered below leads to.
    const auto key = zl::test::FakePasswordStore::EntryOf(file.SiteSecretKey());
    store->secrets[key] = "kept";
    script.Then([](QDialog* window) {
        setText(window, kHostName, "h");
        Click(window, kAnonymous);
        setText(window, kUserName, "u");
        EXPECT_TRUE(enabled(window, kRemember));
        EXPECT_FALSE(checked(window, kRemember));
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->anonymous);
    EXPECT_EQ(store->secrets[key], "kept");
}

// A record with "Anonymous FTP" set keeps its own named login for when the box is cleared.
TEST_F(NewSiteDlgTest, AnonymousSwitchOnLoadAndBothWays)
{
    result = std::make_unique<engine::SiteSettings>();
    result->hostName = "h";
    result->anonymous = true;
    result->userName = "named";
    result->password.text = "secret";
    result->anonymousPassword = "guest@example.org";
    script.Then([](QDialog* window) {
        EXPECT_EQ(text(window, kHostName), "h");
        EXPECT_EQ(text(window, kUserName), "anonymous");
        EXPECT_EQ(text(window, kPassword), "guest@example.org");
        Click(window, kAnonymous);
        EXPECT_EQ(text(window, kUserName), "named");
        EXPECT_EQ(text(window, kPassword), "secret");
        EXPECT_EQ(passwordChar(window, kPassword), '*');
        EXPECT_TRUE(enabled(window, kRemember));
        setText(window, kUserName, "typed");
        Click(window, kAnonymous);
        EXPECT_EQ(text(window, kUserName), "anonymous");
        EXPECT_EQ(text(window, kPassword), kEmail);
        EXPECT_FALSE(enabled(window, kRemember));
        Click(window, kAnonymous);
        EXPECT_EQ(text(window, kUserName), "typed");
        Click(window, kAnonymous);
        // Typing a user name switches to a named login and keeps what was typed.
        auto* user = zl::ui::findControl<zl::ui::Edit>(window, kUserName);
        user->setFocus();
        user->selectAll();
        zl::test::Type(user, "me");
        EXPECT_FALSE(checked(window, kAnonymous));
        EXPECT_EQ(text(window, kUserName), "me");
        Click(window, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->anonymous);
    EXPECT_EQ(result->userName, "me");
}

TEST_F(NewSiteDlgTest, AdvancedSheetEditsTheNewSitesTransferSettings)
{
    // Both steps are queued up front: the click on kAdvanced opens the sheet, the second step
    // works on it, and the first goes on to its own OK after the sheet has closed.
    script.Then([](QDialog* window) {
        setText(window, kHostName, "h");
        Click(window, kAdvanced);
        EXPECT_EQ(text(window, kHostName), "h");
        Click(window, IDOK);
    });
    script.Then([](QDialog* sheet) {
        EXPECT_EQ(sheet->windowTitle(), "Advanced Options");
        EXPECT_EQ(zl::ui::findControl(sheet, kHostName), nullptr) << "the dialog's controls";
        Click(sheet, kAscii);
        Click(sheet, IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->transferType, engine::SitePart::transferAscii);
    // The script chose only kAscii, so this option has to come with that choice.
    EXPECT_EQ(result->typeOption, "N - Non-print");
}

}  // namespace
}  // namespace zl::browser
