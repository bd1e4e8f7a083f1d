// The program against pyftpdlib on 127.0.0.1: a site in the main window, file URLs downloaded
// in the background window, site files saved and opened again, and the main window's place.

#include "browser/app/bk_trn_dlg.h"
#include "browser/app/status_words.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/transfer_dlg.h"
#include "engine/item_details.h"
#include "framework/bars/ws_status_bar.h"
#include "framework/registry/registry_key.h"
#include "platform/app/profile_binary.h"
#include "platform/event/message_pump.h"
#include "platform/storage/compound_file.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/app/file_bytes.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/scripted_ftp_server.h"
#include "tests/fixtures/spin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <array>
#include <cstring>

namespace zl::test {
namespace {

using browser::BkTrnDlg;
using browser::CFtpDoc;

// Gives each test a server with a text file at the top and one file in each of two folders, and an
// empty download folder of its own. The server listens on a port that each test asks for, so no
// address is fixed.
class HaulmarkTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.Start(&error)) << error.toStdString();
        WriteFile(server.Root() + "/readme.txt", "Welcome\r\n");
        // The pattern changes from byte to byte, so a block that is lost, repeated or shifted
        // shows in the comparison.
        WriteFile(server.Root() + "/pub/data.bin", Pattern(300000));
        WriteFile(server.Root() + "/docs/guide.txt", "guide\n");
        ASSERT_TRUE(downloads.isValid());
    }

    // Ends in a slash, so that tests can append a file or folder name to it directly.
    [[nodiscard]] std::string SiteUrl() const
    {
        return "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/";
    }
    // The download folder goes into the suite's settings before the window is made.
    [[nodiscard]] std::function<void()> UseDownloads() const
    {
        // The folder is copied into the function, which Start runs after InitApplication and
        // before InitInstance.
        const std::string folder = downloads.path().toStdString();
        return [folder] {
            fw::CRegistryKey(reg::HKEY_CURRENT_USER, fw::CRegistryKey::General)
                .SetString("DownloadPath", folder);
        };
    }
    // True once the log-on is done, no request is left and the list has at least one name. An
    // empty folder would thus never count as listed, which is why each folder the tests visit
    // holds a file.
    static bool SiteListed(HaulmarkRun& run)
    {
        CFtpDoc* doc = run.Doc();
        return doc != nullptr && doc->Session().IsConnected() &&
               doc->Session().GetGroupCount() == 0 && !run.ListNames().empty();
    }

    PyFtpServer server;
    QTemporaryDir downloads;
};

TEST_F(HaulmarkTest, SiteUrlLogsOnAndShowsTreeListAndLog)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl()));
    browser::CMainFrame* frame = run.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));

    browser::DList* tree = frame->m_wndView.GetTree();
    const browser::FolderTree& store = tree->Store();
    // Item 0 stands for no item throughout the tree.
    ASSERT_NE(store.Root(), 0u);
    // The root shows the host, and the server's top folder "/" is its child.
    EXPECT_EQ(store.Text(store.Root()), "127.0.0.1");
    const browser::TreeItem top = store.FirstChild(store.Root());
    ASSERT_NE(top, 0u);
    EXPECT_EQ(store.Text(top), "/");
    EXPECT_EQ(tree->GetSelectedItem(), top);
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"docs", "pub", "readme.txt"}));
    const std::string log = run.LogText();
    EXPECT_NE(log.find("USER anonymous"), std::string::npos) << log;
    // 226 is the FTP reply that ends a data transfer, here the one that carried the listing.
    EXPECT_NE(log.find("226"), std::string::npos) << log;
    EXPECT_EQ(run.Doc()->m_settings.hostName, "127.0.0.1");
    frame->resize(900, 600);
    ui::SaveShot(frame, "main-window");

    // A folder chosen in the tree is listed into the file list.
    const browser::TreeItem pub = store.FindChild(top, "pub");
    ASSERT_NE(pub, 0u);
    tree->SelectItem(pub);
    // Both conditions are needed: the name shows that the new folder is in the list, and
    // SiteListed that the session has finished with it.
    ASSERT_TRUE(SpinUntil([&] {
        return run.ListNames() == std::vector<std::string>{"data.bin"} && SiteListed(run);
    }));
}

TEST_F(HaulmarkTest, AKeyboardSelectionWaitsItsDelayAndANewerOneReplacesIt)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl()));
    ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
    // Long enough that the delay cannot run out during the test, so the keyboard's listing can
    // only wait or be replaced.
    run.Doc()->m_settings.keyboardSelectDelay = 60000;
    browser::DList* tree = run.Frame()->m_wndView.GetTree();
    const browser::TreeItem top = tree->GetSelectedItem();
    // The key moves to the next visible row, so both levels must be open for "docs" to come after
    // "/".
    tree->Expand(tree->GetRootItem());
    tree->Expand(top);
    tree->setFocus();
    // Down from "/" goes to "docs": its listing waits for the delay.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(tree, &down);
    ASSERT_EQ(tree->Store().Text(tree->GetSelectedItem()), "docs");
    // A condition that is never true just lets the event loop run for the given time, in which a
    // listing sent too early would show.
    SpinUntil([] { return false; }, 300);
    // The waiting listing already counts as a request group of the session, and the list is empty
    // meanwhile.
    EXPECT_EQ(run.Doc()->Session().GetGroupCount(), 1);
    EXPECT_TRUE(run.ListNames().empty());
    // A selection by the program goes at once and takes the waiting one's place.
    tree->SelectItem(tree->Store().FindChild(top, "pub"));
    ASSERT_TRUE(SpinUntil([&] {
        return SiteListed(run) && run.ListNames() == std::vector<std::string>{"data.bin"};
    }));
    // The replaced request must never have reached the server.
    EXPECT_EQ(run.LogText().find("CWD /docs"), std::string::npos);
}

// A cached folder of more files than the list takes between two turns of the message pump:
// what the pump runs meanwhile closes the window, or clears the tree under the fill.
class BigFolderTest : public HaulmarkTest {
protected:
    // With the base fixture's two folders and one file, "/" holds 153 names, enough for the fill
    // to be interrupted half-way.
    void SetUp() override
    {
        HaulmarkTest::SetUp();
        for (int i = 0; i < 150; ++i)
            WriteFile(server.Root() + QString("/file%1.txt").arg(i), "x");
    }
    // Logged on with "/" listed, then "pub" chosen, so that "/" is a cached folder.
    void InPub(HaulmarkRun& run)
    {
        // Leaves the session idle in "/pub" with one name in the list. A longer list later on can
        // therefore only come from "/" being filled again.
        ASSERT_TRUE(run.Start(SiteUrl()));
        ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
        browser::DList* tree = run.Frame()->m_wndView.GetTree();
        tree->SelectItem(tree->FindPath("/pub"));
        ASSERT_TRUE(SpinUntil([&] {
            return SiteListed(run) && run.ListNames() == std::vector<std::string>{"data.bin"};
        }));
    }
};

TEST_F(BigFolderTest, TheWindowClosedWhileThePwdReplyFillsTheListLeavesTheSessionToEnd)
{
    HaulmarkRun run;
    InPub(run);
    // Closing the frame asks whether to save the document; the answer is No, so that no file
    // dialog follows.
    run.boxes.Expect("Save changes", ui::IDNO);
    // The pointer turns null by itself when the frame is deleted, which the test waits for below.
    const QPointer<browser::CMainFrame> frame = run.Frame();
    bool closed = false;
    // The change of folder ends with PWD, whose reply shows "/" from the cache.
    // A turn of the pump with part of the folder in the list closes the window.
    QTimer closer;
    // More than 10 names means that "/" is being filled, since "/pub" has only one. The flag keeps
    // later turns from closing the window a second time.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!closed && frame && run.ListNames().size() > 10) {
            closed = true;
            frame->close();
        }
    });
    // An interval of 0 fires on every turn of the event loop, so the first turn with enough rows
    // is caught.
    closer.start(0);
    const std::string root = "/";
    ASSERT_TRUE(run.Doc()->Session().ChangeDir(&root, 0));
    // A closed window is not enough: the frame must be gone as well, so the session had to end by
    // itself and release it.
    ASSERT_TRUE(SpinUntil([&] { return closed && frame.isNull(); }));
    // Runs what is still queued, so that a late event for the deleted window would show inside
    // this test.
    SpinQueued();
}

TEST_F(BigFolderTest, TheTreeClearedWhileAChosenFolderFillsIsNotUsedAfter)
{
    HaulmarkRun run;
    InPub(run);
    browser::DList* tree = run.Frame()->m_wndView.GetTree();
    bool cleared = false;
    // Waits for the next turn of the event loop, which comes while SelectItem below is filling the
    // list.
    QTimer::singleShot(0, [&] {
        run.Frame()->m_wndView.ClearTree();
        cleared = true;
    });
    tree->SelectItem(tree->FindPath("/"));
    // Already true when SelectItem returns, which proves that the tree was cleared in the middle
    // of the call and not after it.
    EXPECT_TRUE(cleared);
    // The rest of the fill must not have brought items back into the cleared tree.
    EXPECT_EQ(tree->GetRootItem(), 0u);
    SpinQueued();
    // No request may be left behind for the folder that disappeared.
    EXPECT_EQ(run.Doc()->Session().GetGroupCount(), 0);
}

// The status bar says in words what the session does; its progress shows only while a file
// comes, never Qt's busy bar.
TEST_F(HaulmarkTest, TheStatusBarTellsWhatRunsAndShowsProgressOnlyDuringATransfer)
{
    PyFtpServer slow;
    // The limit stretches the transfer, so that the progress can be seen while it is still
    // running.
    slow.SetRateLimit(200000);
    QString error;
    ASSERT_TRUE(slow.Start(&error)) << error.toStdString();
    WriteFile(slow.Root() + "/big.bin", Pattern(1500000));
    HaulmarkRun run;
    ASSERT_TRUE(run.Start("ftp://127.0.0.1:" + std::to_string(slow.Port()) + "/"));
    fw::CWSStatusBar* status = run.Frame()->m_wndStatusBar;
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
    // A fixed size keeps the screenshots comparable.
    run.Frame()->resize(800, 500);
    SpinQueued();
    EXPECT_EQ(status->GetMessageText(), "Connected to 127.0.0.1");
    EXPECT_TRUE(status->Progress()->isHidden());
    ui::SaveShot(run.Frame(), "idle");

    browser::ViewBase& view = run.Frame()->m_wndView;
    auto* dialog = new browser::TransferDlg(&view, browser::TransferDlg::kReceivingCaption);
    engine::ItemList remote(1);
    engine::ItemList local(1);
    // As the file list hands its entries over: with the listed size.
    auto details = std::make_shared<engine::ItemDetails>();
    // The listed size is what gives the progress bar an end to count towards.
    details->size = 1500000;
    details->sizeText = "1500000";
    remote.SetAt(0, "/big.bin", details);
    local.SetAt(0, (downloads.path() + "/big.bin").toStdString(), details);
    // The request context ties the dialog to the transfer, and its request form goes to Retrieve
    // along with the two lists. Entry 0 of the remote list belongs to entry 0 of the local one.
    browser::RequestContext* record = view.MakeTransferRequest(dialog, nullptr, nullptr, nullptr,
                                                               false);
    ASSERT_TRUE(
        run.Doc()->Session().Retrieve(std::move(remote), std::move(local), record->AsRequest(), 0));
    // A value above 0 means that bytes have arrived, so the checks that follow look at a transfer
    // under way.
    ASSERT_TRUE(SpinUntil([&] { return status->Progress()->value() > 0; }))
        << status->GetMessageText() << "\n"
        << run.LogText();
    EXPECT_FALSE(status->Progress()->isHidden());
    // Qt draws its busy bar when minimum and maximum are both 0, so a maximum above 0 rules it
    // out.
    EXPECT_GT(status->Progress()->maximum(), 0);
    EXPECT_NE(status->GetMessageText().find("Transferring"), std::string::npos)
        << status->GetMessageText();
    ui::SaveShot(run.Frame(), "transfer");
    // The throttled file needs far longer than a listing, hence the longer wait.
    ASSERT_TRUE(SpinUntil([&] { return run.Doc()->Session().GetGroupCount() == 0; }, 30000));
    // The bar goes away and the text returns to what it was before the transfer.
    EXPECT_TRUE(status->Progress()->isHidden());
    EXPECT_EQ(status->GetMessageText(), "Connected to 127.0.0.1");
}

// The states in words; a close during the log-on is a failed log-on.
TEST(StatusWordsTest, EachStateInWords)
{
    using engine::SessionStatus;
    // The second argument is the state before. It matters for Disconnected, which reads
    // differently after LoggingOn than after Connected.
    EXPECT_EQ(browser::StatusWords(SessionStatus::Connecting, SessionStatus::Disconnected, "h"),
              "Connecting to h...");
    EXPECT_EQ(browser::StatusWords(SessionStatus::LoggingOn, SessionStatus::Connecting, "h"),
              "Logging on to h...");
    EXPECT_EQ(browser::StatusWords(SessionStatus::Connected, SessionStatus::LoggingOn, "h"),
              "Connected to h");
    EXPECT_EQ(browser::StatusWords(SessionStatus::Disconnected, SessionStatus::LoggingOn, "h"),
              "Could not log on to h");
    EXPECT_EQ(browser::StatusWords(SessionStatus::Disconnected, SessionStatus::Connected, "h"),
              "Not connected");
    // A state without words of its own gives no text, which differs from giving an empty one.
    EXPECT_EQ(browser::StatusWords(SessionStatus::CommandSent, SessionStatus::Connected, "h"),
              std::nullopt);
}

TEST_F(HaulmarkTest, FolderUrlOpensThatFolder)
{
    HaulmarkRun run;
    // The slash at the end makes it a folder shown in the window; the same address with a file
    // name after it would be downloaded instead.
    ASSERT_TRUE(run.Start(SiteUrl() + "pub/"));
    EXPECT_TRUE(run.Frame()->isVisible());
    ASSERT_TRUE(SpinUntil([&] {
        return SiteListed(run) && run.ListNames() == std::vector<std::string>{"data.bin"};
    }));
    browser::DList* tree = run.Frame()->m_wndView.GetTree();
    std::string path;
    // The tree's path has no slash at the end, unlike the address that was opened.
    ASSERT_TRUE(tree->GetPath(tree->GetSelectedItem(), path));
    EXPECT_EQ(path, "/pub");
}

TEST_F(HaulmarkTest, FileUrlDownloadsByteForByteAndQuits)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl() + "pub/data.bin", UseDownloads()));
    // A file address turns the start into a background one, so the main window exists but is never
    // shown.
    EXPECT_EQ(run.App().m_nCmdShow, ui::SW_HIDE);
    ASSERT_NE(run.Frame(), nullptr);
    EXPECT_FALSE(run.Frame()->isVisible());
    // The transfer window is registered before Start returns, so the count can be checked without
    // spinning.
    EXPECT_EQ(run.Doc()->TransferCount(), 1u);
    // After a successful download the program asks to quit by itself, with no button pressed.
    ASSERT_TRUE(SpinUntil([] { return IsQuitPending(); }));
    EXPECT_EQ(ReadFile(downloads.path() + "/data.bin"), Pattern(300000));
    EXPECT_EQ(run.Doc()->TransferCount(), 0u);
    // The main window's own session never started.
    EXPECT_FALSE(run.Doc()->Session().IsConnected());
}

TEST_F(HaulmarkTest, AFolderNamedByTheUrlIsUsedOnlyWhenTheUserAgrees)
{
    QTemporaryDir elsewhere;
    HaulmarkRun run;
    // The question must name the folder, and the answer is No.
    run.boxes.Expect(elsewhere.path().toStdString(), ui::IDNO);
    // The part after the exclamation mark is the folder that the address proposes for the
    // download.
    ASSERT_TRUE(
        run.Start(SiteUrl() + "readme.txt!" + elsewhere.path().toStdString(), UseDownloads()));
    ASSERT_TRUE(SpinUntil([] { return IsQuitPending(); }));
    // After the refusal the file still comes, but into the folder from the settings.
    EXPECT_EQ(ReadFile(downloads.path() + "/readme.txt"), "Welcome\r\n");
    // Hidden files are listed too, so a partial or temporary file in the refused folder would also
    // show.
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(HaulmarkTest, MissingFileLeavesTheWindowToCloseAndClosingQuits)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl() + "pub/missing.bin", UseDownloads()));
    BkTrnDlg* window = nullptr;
    // The window is looked up again on each turn, because it may not be there at first.
    ASSERT_TRUE(SpinUntil([&] {
        window = run.Doc()->TransferWindow(0);
        return window != nullptr && window->IsFinished();
    }));
    QWidget* cancel = window->GetDlgItem(ui::IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    // After the failure the Cancel button has nothing left to cancel and reads "Close", under the
    // same id.
    EXPECT_EQ(ui::GetWindowText(cancel), "Close");
    // A failed download keeps the program running until the user has seen it and closed the
    // window.
    EXPECT_FALSE(IsQuitPending());
    ui::SaveShot(window->GetSafeHwnd(), "failed-download");
    Click(window->GetSafeHwnd(), ui::IDCANCEL);
    ASSERT_TRUE(SpinUntil([] { return IsQuitPending(); }));
    EXPECT_FALSE(QFile::exists(downloads.path() + "/missing.bin"));
}

TEST_F(HaulmarkTest, CancelMidTransferFailsAndLeavesNoFileUnderTheName)
{
    PyFtpServer slow;
    // Slow enough that the click on Cancel comes while the file is still on its way.
    slow.SetRateLimit(100000);
    QString error;
    ASSERT_TRUE(slow.Start(&error)) << error.toStdString();
    WriteFile(slow.Root() + "/big.bin", Pattern(2000000));
    HaulmarkRun run;
    ASSERT_TRUE(
        run.Start("ftp://127.0.0.1:" + std::to_string(slow.Port()) + "/big.bin", UseDownloads()));
    BkTrnDlg* window = nullptr;
    // Waits for the file transfer itself, not just for the window: a click during the log-on would
    // test another path.
    ASSERT_TRUE(SpinUntil([&] {
        window = run.Doc()->TransferWindow(0);
        return window != nullptr && window->Session().IsFileTransferRunning();
    }));
    Click(window->GetSafeHwnd(), ui::IDCANCEL);
    ASSERT_TRUE(SpinUntil([&] { return window->IsFinished(); }));
    // The first click stops the transfer but leaves the window open, so the program does not quit
    // yet.
    EXPECT_FALSE(IsQuitPending());
    EXPECT_FALSE(QFile::exists(downloads.path() + "/big.bin"));
    // Neither the file nor a hidden partial one may stay behind in the download folder.
    EXPECT_TRUE(QDir(downloads.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(HaulmarkTest, SiteFileSavedAndOpenedAgainGivesTheSameBytesAndView)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/site.ftp";
    // Kept outside the block, so that the second run can be compared with the first after that one
    // has ended.
    std::vector<std::uint8_t> saved;
    {
        HaulmarkRun run;
        ASSERT_TRUE(run.Start(SiteUrl()));
        ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
        ASSERT_TRUE(run.Doc()->OnSaveDocument(path));
        const std::optional<CompoundFile> file = ReadCompoundFile(path);
        ASSERT_TRUE(file.has_value());
        // The document's stream is compared and not the whole file, because the container around
        // it may differ between two saves.
        saved = file->contents;
        // Without the folder tree the file ends after the site part.
        run.Doc()->m_settings.saveDirectoryInfo = false;
        ASSERT_TRUE(run.Doc()->OnSaveDocument(path + ".bare"));
        const std::optional<CompoundFile> bare = ReadCompoundFile(path + ".bare");
        ASSERT_TRUE(bare.has_value());
        // The file without the tree must be more than 20 bytes shorter: if the full one had 500,
        // this one could have 479 at most.
        EXPECT_LT(bare->contents.size() + 20, saved.size());
    }
    HaulmarkRun run;
    // As the desktop hands a site file over.
    ASSERT_TRUE(
        run.Start(QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString()));
    ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"docs", "pub", "readme.txt"}));
    const std::string again = folder.path().toStdString() + "/again.ftp";
    ASSERT_TRUE(run.Doc()->OnSaveDocument(again));
    // Equal bytes mean that the settings and the folder tree both survived saving, opening and
    // listing again.
    EXPECT_EQ(ReadCompoundFile(again)->contents, saved);
}

TEST_F(HaulmarkTest, OpeningAnotherSiteFileKeepsNoPassword)
{
    QTemporaryDir folder;
    const std::string first = folder.path().toStdString() + "/first.ftp";
    const std::string second = folder.path().toStdString() + "/second.ftp";
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CFtpDoc* doc = run.Doc();
    ASSERT_NE(doc, nullptr);
    doc->m_settings.hostName = "127.0.0.1";
    doc->m_settings.port = static_cast<std::int32_t>(server.Port());
    doc->m_settings.anonymous = false;
    doc->m_settings.userName = PyFtpServer::kUser;
    doc->m_settings.password.text = PyFtpServer::kPassword;
    // The second file is saved first and without the password, although the document holds one at
    // that moment.
    doc->m_settings.rememberPassword = false;
    ASSERT_TRUE(doc->OnSaveDocument(second));
    // From here on the document holds the password and is set to remember it, which is the state
    // that must not leak into the next file opened.
    doc->m_settings.rememberPassword = true;
    ASSERT_TRUE(doc->OnSaveDocument(first));
    // A file that holds a password is its owner's alone.
    if (doc->m_settings.ArchiveHoldsPassword()) {
        // The mask keeps the read bits of group and others, and neither may be set.
        EXPECT_EQ(QFile::permissions(QString::fromStdString(first)) &
                      (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions());
    }

    ASSERT_TRUE(run.Doc()->OnOpenDocument(second));
    EXPECT_EQ(run.Doc()->m_settings.userName, PyFtpServer::kUser);
    // The user name comes from the opened file. The password must be empty and not the one still
    // in memory from before.
    EXPECT_EQ(run.Doc()->m_settings.password.text, "");
}

TEST_F(HaulmarkTest, ASiteFileWithoutItsTreePieceOpensWithoutATree)
{
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/site.ftp";
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CFtpDoc* doc = run.Doc();
    doc->m_settings.hostName = "127.0.0.1";
    doc->m_settings.port = static_cast<std::int32_t>(server.Port());
    // The setting asks for the tree, so its absence from the file comes from the hidden window
    // alone.
    ASSERT_TRUE(doc->m_settings.saveDirectoryInfo);
    // Saved while the window is hidden, the file ends after the site part.
    run.Frame()->hide();
    ASSERT_TRUE(doc->OnSaveDocument(path));
    run.Frame()->show();
    // Opening must cope with a file that ends early and then fetch the listing from the server.
    ASSERT_TRUE(doc->OnOpenDocument(path));
    ASSERT_TRUE(SpinUntil([&] { return SiteListed(run); }));
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"docs", "pub", "readme.txt"}));
}

TEST_F(HaulmarkTest, EmptyCommandLineShowsAnEmptyWindowAndConnectsNothing)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ASSERT_NE(run.Frame(), nullptr);
    EXPECT_TRUE(run.Frame()->isVisible());
    EXPECT_TRUE(run.Doc()->m_settings.hostName.empty());
    // Without an address no request is even queued, so nothing can connect later.
    EXPECT_EQ(run.Doc()->Session().GetGroupCount(), 0);
    EXPECT_TRUE(run.ListNames().empty());
}

TEST(ConnectionClosedTest, AServerThatHangsUpDuringTheLogOnAsksNothing)
{
    // The server greets, waits for the user name and then hangs up without a reply, so the
    // connection ends in the middle of the log-on.
    ScriptedFtpServer server({ScriptedFtpServer::Send("220 ready\r\n"),
                              ScriptedFtpServer::Expect("USER anonymous"),
                              ScriptedFtpServer::Close()});
    HaulmarkRun run;
    // Any question would be an unexpected message box.
    ASSERT_TRUE(run.Start("ftp://127.0.0.1:" + std::to_string(server.Port()) + "/"));
    // Both sides must be done: the server with its script, and the session with its request.
    ASSERT_TRUE(SpinUntil(
        [&] { return server.ScriptDone() && run.Doc()->Session().GetGroupCount() == 0; }));
    EXPECT_FALSE(run.Doc()->Session().IsConnected());
    // A failed log-on leaves no host in the tree.
    EXPECT_EQ(run.Frame()->m_wndView.GetTree()->GetRootItem(), 0u);
    // The text names the failed log-on and not just a lost connection.
    EXPECT_EQ(run.Frame()->m_wndStatusBar->GetMessageText(), "Could not log on to 127.0.0.1");
    EXPECT_TRUE(server.Finish().empty());
}

// Shares the user never changed come back as they were, start after start.
TEST(MainFrameTest, TheSplittersKeepTheirPlaceOverThreeStarts)
{
    // Written for the first start only, before the window is made; the later starts read what the
    // one before them saved.
    const auto shares = [] {
        appContext().WriteProfileInt("Settings", "XSplit", 29);
        appContext().WriteProfileInt("Settings", "YSplit", 73);
    };
    // One start could hide a loss of a single per cent, which repeated starts add up. For example,
    // 73 per cent of 401 pixels is 292 whole pixels, and cutting the fraction on the way back
    // would give 72.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        {
            // The block ends the run, and with it the program saves its settings, before the
            // values are read.
            HaulmarkRun run;
            ASSERT_TRUE(run.Start("", start == 0 ? shares : std::function<void()>()));
            SpinQueued();
        }
        EXPECT_EQ(appContext().GetProfileInt("Settings", "XSplit", 0), 29u);
        EXPECT_EQ(appContext().GetProfileInt("Settings", "YSplit", 0), 73u);
    }
}

TEST(MainFrameTest, GeometryIsSavedAndRestored)
{
    QRect saved;
    int expectedYSplit = 0;
    {
        HaulmarkRun run;
        ASSERT_TRUE(run.Start(""));
        run.Frame()->setGeometry(40, 50, 640, 480);
        // Moves the splitter to a place that differs from the start, so the value saved later has
        // to come from the window.
        run.Frame()->m_wndSplitter.SetRowInfo(0, 300, 0);
        run.Frame()->m_wndSplitter.RecalcLayout();
        saved = run.Frame()->geometry();
        int row = 0;
        int minimum = 0;
        ASSERT_TRUE(run.Frame()->m_wndSplitter.GetRowInfo(0, row, minimum));
        const int height = run.Frame()->m_wndSplitter.height();
        // The expected share is rounded to the nearest per cent by adding half the height: a row
        // of 300 in 430 gives 30215 / 430, which is 70, where plain division would give 69. It is
        // worked out here because the window is gone after the block.
        expectedYSplit = (row * 100 + height / 2) / height;
    }
    // A saved rectangle is 16 bytes long, and the value must fill the buffer exactly.
    std::array<std::uint8_t, 16> bytes{};
    std::uint32_t size = 16;
    ASSERT_TRUE(GetProfileBinaryStatic("Settings", "AppWin", bytes.data(), &size));
    EXPECT_EQ(size, 16u);
    const std::optional<QRect> restored = browser::CMainFrame::SavedRect();
    ASSERT_TRUE(restored.has_value());
    // Only the size is compared, since the window system may place the window elsewhere.
    EXPECT_EQ(restored->size(), saved.size());
    const int ySplit = static_cast<int>(appContext().GetProfileInt("Settings", "YSplit", 0));
    EXPECT_EQ(ySplit, expectedYSplit);
    // The upper pane was made the larger one, so a share of 50 or less would mean that the move
    // was lost.
    EXPECT_GT(ySplit, 50);

    // A value shorter than a rectangle is not one.
    const std::uint8_t shortValue[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    WriteProfileBinaryStatic("Settings", "AppWin", shortValue, 8);
    // SavedRect must check the length and return nothing, so that 8 bytes are not read as half a
    // rectangle.
    EXPECT_FALSE(browser::CMainFrame::SavedRect().has_value());
}

}  // namespace
}  // namespace zl::test
