// The window's menus and keys: what each command's rule enables, keys that stay with an edit
// field or the session log, the view modes' marks, the site Properties' reconnect question,
// Find over the cached tree, and the menus a container gets.

#include "browser/app/command_ids.h"
#include "browser/app/view_base.h"
#include "browser/listing/listing_parser.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/main_comm_log.h"
#include "browser/ui/site_ids.h"
#include "browser/ui/small_dialog_ids.h"
#include "framework/app/accel_table.h"
#include "framework/bars/dc_tool_bar.h"
#include "framework/odlist/list_view_codes.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/spin.h"
#include "tests/framework/olebase/test_container.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace zl::test {
namespace {

using namespace browser;

// Takes the place of a menu item in an update pass. Whichever rule answers the command writes its
// verdict into the two flags, which a test reads afterwards; menu text is dropped.
class Probe : public ui::CmdUI {
public:
    explicit Probe(unsigned id) : CmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    // Check and radio marks land in the same flag, so a test need not know which kind of mark a
    // rule sets. A check state other than 0 counts as marked.
    void SetCheck(int check) override { checked = check != 0; }
    void SetRadio(bool on) override { checked = on; }
    void SetText(std::string_view) override {}
    bool enabled = true;  // as a menu item that no handler disables
    bool checked = false;
};

// Asks the frame about one command with a fresh probe, so no verdict carries over from an earlier
// question. A probe that nothing touches comes back enabled and unmarked.
Probe Update(ui::CFrameWnd& frame, unsigned id)
{
    Probe probe(id);
    frame.RouteUpdate(probe);
    return probe;
}

// A site shown with a cached tree: "/" holds a.txt and b.txt and the folders pub and docs,
// and "/pub" holds notes.txt.
void ShowCachedSite(HaulmarkRun& run)
{
    run.Doc()->m_settings.hostName = "127.0.0.1";
    ViewBase& view = run.Frame()->m_wndView;
    const std::string host = "127.0.0.1";
    view.OnConnectState(true, &host);
    DList* tree = view.GetTree();
    run.Doc()->CreateListingParser();
    ListingParser& parser = *run.Doc()->GetParser();
    // Feeds one folder's listing to the parser as if a server had sent it, storing the entries
    // under that folder's tree item. The folder must already be in the tree; for an unknown path
    // the check fails and nothing is parsed.
    const auto list = [&](const char* path, const std::string& text) {
        const TreeItem item = tree->FindPath(path);
        ASSERT_NE(item, 0u) << path;
        parser.Begin(tree->Store(), *view.GetFileList(), item);
        parser.ProcessData(text, true);
        parser.End();
        // Rows left from this folder must not mix with the next one's. The file list is filled
        // again by ShowFolder at the end.
        view.GetFileList()->DeleteAll();
    };
    // Both prefixes follow the Unix long listing, where a leading "-" is a file and "d" a folder.
    // They end in a blank so that a name can be appended directly.
    const std::string line = "-rw-r--r--   1 owner    group   12 Jan  1 12:00 ";
    const std::string folder = "drwxr-xr-x   2 owner    group    0 Jan  1 12:00 ";
    // The root has to come first: its listing creates the "pub" item that the second call looks
    // up.
    list("/", line + "a.txt\r\n" + line + "b.txt\r\n" + folder + "pub\r\n" + folder + "docs\r\n");
    list("/pub", line + "notes.txt\r\n");
    // Leaves the root on show, not the folder listed last. The tests below count on finding a.txt,
    // b.txt, pub and docs in the file list.
    view.ShowFolder(tree->FindPath("/"), true);
}

TEST(MenuCommandsTest, EachRuleEnablesItsCommands)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ui::CFrameWnd& frame = *run.Frame();
    // Checked twice, disabled before the site is shown and enabled after, so that the site alone
    // makes the difference.
    const unsigned siteCommands[] = {
        ui::ID_FILE_CLOSE,      ui::ID_FILE_SAVE,    ui::ID_FILE_SAVE_AS, ID_SITE_PROPERTIES,
        ui::ID_EDIT_SELECT_ALL, ID_INVERT_SELECTION, ui::ID_EDIT_FIND,    ui::ID_EDIT_REPEAT,
        ID_CHANGE_FOLDER,       ID_FILES_NEW_FOLDER, ID_SYSTEM_COMMAND};
    // Checked while there is no site, the state in which a rule that wrongly wanted one would show
    // up.
    const unsigned always[] = {ID_OPTIONS,           ID_VIEW_DETAILS,  ID_VIEW_BY_DATE,
                               ID_VIEW_AUTO_ARRANGE, ui::ID_APP_ABOUT, ui::ID_HELP_INDEX,
                               ui::ID_APP_EXIT};
    // Checked with a site shown, so that a missing site cannot be what disables them. Print
    // belongs here only while the log lacks the focus; the key test below finds it enabled once
    // the log has it.
    const unsigned never[] = {ID_PRINT_SETUP_ITEM, ID_PRINT_PREVIEW_ITEM, ID_PASTE_SPECIAL,
                              ID_VIEW_LINE_UP,     ID_VIEW_SESSION_LOG,   ID_OFFICE_COMPATIBLE,
                              ui::ID_EDIT_CUT,     ui::ID_FILE_PRINT};
    for (unsigned id : siteCommands)
        EXPECT_FALSE(Update(frame, id).enabled) << id << " without a site";
    for (unsigned id : always)
        EXPECT_TRUE(Update(frame, id).enabled) << id;
    EXPECT_FALSE(Update(frame, ID_STOP).enabled);

    ShowCachedSite(run);
    for (unsigned id : siteCommands)
        EXPECT_TRUE(Update(frame, id).enabled) << id << " with a site";
    for (unsigned id : never)
        EXPECT_FALSE(Update(frame, id).enabled) << id;
    // Nothing runs in the engine: nothing to stop.
    EXPECT_FALSE(Update(frame, ID_STOP).enabled);

    // A folder alone is no file to retrieve, but can be deleted; a file can be retrieved.
    FList* list = run.Frame()->m_wndView.GetFileList();
    // Makes the named row the whole selection by clearing the old one first. A name that is not in
    // the list leaves nothing selected, which the checks expecting an enabled command would then
    // reveal.
    const auto select = [list](const std::string& name) {
        list->SelectAllItems(false);
        for (int i = 0; i < list->GetItemCount(); ++i) {
            if (list->ItemText(i, FList::kName) == name)
                list->SetItemState(i, fw::LVIS_SELECTED, fw::LVIS_SELECTED);
        }
    };
    EXPECT_FALSE(Update(frame, ID_FILES_RETRIEVE).enabled) << "nothing selected";
    EXPECT_FALSE(Update(frame, ui::ID_EDIT_CLEAR).enabled) << "nothing selected";
    EXPECT_FALSE(Update(frame, ID_FILES_PROPERTIES).enabled) << "nothing selected";
    select("pub");
    // Retrieve stays off just as with no selection, so the two checks after this one are what
    // prove that the folder really was selected.
    EXPECT_FALSE(Update(frame, ID_FILES_RETRIEVE).enabled);
    EXPECT_TRUE(Update(frame, ui::ID_EDIT_CLEAR).enabled);
    EXPECT_TRUE(Update(frame, ID_FILES_PROPERTIES).enabled);
    select("a.txt");
    EXPECT_TRUE(Update(frame, ID_FILES_RETRIEVE).enabled);
}

TEST(MenuCommandsTest, KeysRunOnlyEnabledCommandsAndLeaveEditKeysToEditFieldsAndTheLog)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CMainFrame& frame = *run.Frame();
    int deletes = 0;
    // Counts how often the command arrives at the document, so that a key which stops on the way
    // can be told from one that gets through.
    run.Doc()->OnCommandId(ui::ID_EDIT_CLEAR, [&] { ++deletes; });
    const QKeySequence del(Qt::Key_Delete);
    const QKeySequence selectAll(Qt::CTRL | Qt::Key_A);

    // Select All's rule wants a site: the key does nothing without one.
    EXPECT_FALSE(frame.TranslateAccelerator(ui::ID_EDIT_SELECT_ALL, selectAll));
    ShowCachedSite(run);
    FList* list = frame.m_wndView.GetFileList();
    ASSERT_NE(list, nullptr);
    list->setFocus();
    // The result tells whether the frame took the key. The selection is compared as well, since a
    // taken key alone would not show that the command reached the list.
    EXPECT_TRUE(frame.TranslateAccelerator(ui::ID_EDIT_SELECT_ALL, selectAll));
    EXPECT_EQ(list->GetSelectedCount(), list->GetItemCount());
    EXPECT_TRUE(frame.TranslateAccelerator(ui::ID_EDIT_CLEAR, del));
    EXPECT_EQ(deletes, 1);

    // An edit field keeps its keys.
    frame.show();
    frame.activateWindow();
    // Qt reports a focus widget only for the active window, so the frame must be active before the
    // field's focus can be checked.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    auto* field = new QLineEdit(&frame);
    field->show();
    field->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), field);
    // Starts from an empty selection, so that a Select All slipping through to the list would show
    // as a count above 0.
    list->SelectAllItems(false);
    EXPECT_FALSE(frame.TranslateAccelerator(ui::ID_EDIT_SELECT_ALL, selectAll));
    EXPECT_FALSE(frame.TranslateAccelerator(ui::ID_EDIT_CLEAR, del));
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_EQ(deletes, 1);
    // The frame is the field's parent and would delete it later. Deleting it now takes it off the
    // frame's children and frees the focus for the log.
    delete field;

    // The session log takes Copy and Select All for its own text, and Delete never reaches
    // the files behind it.
    MainCommLog* log = frame.m_wndSplitter.GetLog();
    ASSERT_NE(log, nullptr);
    // Gives the log something to select; the Copy check at the end depends on there being a
    // selection.
    log->AddText("230 Logged on\r\n");
    log->setFocus();
    // The checks that follow mean something only if commands start at the log, so this is settled
    // first.
    ASSERT_EQ(frame.GetFocusTarget(), static_cast<ui::CommandTarget*>(log));
    EXPECT_FALSE(frame.TranslateAccelerator(ui::ID_EDIT_CLEAR, del));
    EXPECT_EQ(deletes, 1);
    // Here the key is taken, unlike in the edit field, yet the list's count stays 0: the log's own
    // rule ran in place of the document's.
    EXPECT_TRUE(frame.TranslateAccelerator(ui::ID_EDIT_SELECT_ALL, selectAll));
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_TRUE(Update(frame, ui::ID_EDIT_COPY).enabled) << "the log's selection can be copied";
    EXPECT_TRUE(Update(frame, ui::ID_FILE_PRINT).enabled) << "the log prints";
}

TEST(MenuCommandsTest, TheViewModeMarkFollowsTheList)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ui::CFrameWnd& frame = *run.Frame();
    const unsigned modes[] = {ID_VIEW_LARGE_ICONS, ID_VIEW_SMALL_ICONS, ID_VIEW_LIST,
                              ID_VIEW_DETAILS};
    // Every choice is checked against all four items, 16 checks in total, so a mark left behind on
    // the previous mode fails as surely as one missing from the new mode.
    for (unsigned chosen : modes) {
        ASSERT_TRUE(frame.RouteCommand(chosen));
        for (unsigned id : modes)
            EXPECT_EQ(Update(frame, id).checked, id == chosen)
                << "chose " << chosen << ", mark on " << id;
    }
    // This mark is read from the menu bar's own action and not through a probe. The command is
    // routed rather than triggered on the action, so the action's own toggling cannot account for
    // the mark.
    ASSERT_TRUE(frame.RouteCommand(ID_VIEW_AUTO_ARRANGE));
    QAction* autoArrange = nullptr;
    for (QAction* action : frame.menuBar()->findChildren<QAction*>()) {
        if (ui::CommandIdOf(action) == ID_VIEW_AUTO_ARRANGE)
            autoArrange = action;
    }
    ASSERT_NE(autoArrange, nullptr);
    EXPECT_TRUE(autoArrange->isChecked());
    // Routing the same command again must take the mark off: it is a toggle, unlike the four modes
    // above.
    ASSERT_TRUE(frame.RouteCommand(ID_VIEW_AUTO_ARRANGE));
    EXPECT_FALSE(autoArrange->isChecked());
}

TEST(MenuCommandsTest, OnlyAChangeOfWhatTheSessionLoggedOnWithIsCritical)
{
    // The base is a named log-on. That is why the user's password counts as critical in the table
    // while the anonymous password does not.
    engine::SiteSettings before(false);
    before.SetDefaults();
    before.hostName = "ftp.example.org";
    before.anonymous = false;
    before.userName = "u";
    before.password.text = "p";
    struct Case {
        const char* what;
        std::function<void(engine::SiteSettings&)> change;
        bool critical;
    };
    const Case cases[] = {
        {"port", [](engine::SiteSettings& s) { s.port = 2121; }, true},
        {"host", [](engine::SiteSettings& s) { s.hostName = "other"; }, true},
        {"anonymous flip", [](engine::SiteSettings& s) { s.anonymous = true; }, true},
        {"named password", [](engine::SiteSettings& s) { s.password.text = "q"; }, true},
        {"anonymous password while named",
         [](engine::SiteSettings& s) { s.anonymousPassword = "x"; }, false},
        {"description", [](engine::SiteSettings& s) { s.description = "mine"; }, false},
        {"initial folder", [](engine::SiteSettings& s) { s.initialFolder = "/pub"; }, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an untouched copy, so exactly one setting differs and the verdict
        // can be put down to it.
        engine::SiteSettings after = before;
        c.change(after);
        EXPECT_EQ(IsCriticalSiteChange(before, after), c.critical) << c.what;
    }
}

TEST(MenuCommandsTest, SitePropertiesAsksToReconnectOnlyForACriticalChange)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ShowCachedSite(run);
    ModalScript script;
    // Queues the answer to a sheet that is not open yet. It has to be queued before
    // OnSiteProperties, which returns only once the sheet is closed. The id and text are captured
    // by value because the step runs after this lambda has returned.
    const auto edit = [&](int id, const char* text) {
        script.Then([id, text](QDialog* sheet) {
            ui::SetWindowText(ui::findControl<QWidget>(sheet, id), text);
            Click(sheet, ui::IDOK);
        });
    };
    // A changed description marks the site modified, and asks nothing.
    run.Doc()->SetModified(0);
    edit(site_ids::kDescription, "Mine");
    run.Doc()->OnSiteProperties();
    EXPECT_TRUE(run.Doc()->IsModified());
    EXPECT_TRUE(run.boxes.shown.empty());

    // A changed port asks; No keeps the session and the cached tree.
    edit(site_ids::kPort, "2121");
    run.boxes.Expect("Critical values changed", ui::IDNO);
    run.Doc()->OnSiteProperties();
    EXPECT_TRUE(run.boxes.AllUsed());
    // No declines the reconnect, not the edit: the new port is stored even though the session goes
    // on as it was.
    EXPECT_EQ(run.Doc()->m_settings.port, 2121);
    EXPECT_NE(run.Frame()->m_wndView.GetTree()->FindPath("/pub"), 0u);

    // A log-on prompt answered while the sheet is up is no change of the user's.
    script.Then([&run](QDialog* sheet) {
        // Written straight into the document's settings while the sheet is open, as the prompt
        // would do. Comparing the edited settings with the wrong snapshot would take this for a
        // critical change and ask.
        run.Doc()->m_settings.anonymousPassword = "typed@prompt";
        ui::SetWindowText(ui::findControl<QWidget>(sheet, site_ids::kDescription), "Again");
        Click(sheet, ui::IDOK);
    });
    // The port question is already among the boxes shown, so the test compares counts instead of
    // expecting none.
    const std::size_t boxes = run.boxes.shown.size();
    run.Doc()->OnSiteProperties();
    EXPECT_EQ(run.boxes.shown.size(), boxes);
    // Proves that all three queued steps ran, and so that the sheet really opened each time.
    EXPECT_TRUE(script.AllUsed());
}

// The sheet's page titles, in order.
QStringList PageTitles(QDialog* sheet)
{
    // A sheet without tabs yields an empty list, which then fails the caller's comparison instead
    // of crashing.
    QStringList titles;
    if (auto* tabs = sheet->findChild<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
    }
    return titles;
}

TEST(MenuCommandsTest, OptionsShowsTheSitePageOnlyWithASiteAndItsToolbarsPageHidesABar)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CMainFrame& frame = *run.Frame();
    ModalScript script;
    QStringList titles;
    // The step runs inside the RouteCommand call below, so the titles captured by reference are
    // filled in by the time that call returns.
    script.Then([&](QDialog* sheet) {
        titles = PageTitles(sheet);
        Click(sheet, ui::IDCANCEL);
    });
    ASSERT_TRUE(frame.RouteCommand(ID_OPTIONS));
    EXPECT_EQ(titles, QStringList({"Firewall", "General", "Toolbars"}));

    ShowCachedSite(run);
    // Clears the mark so that the last check can tell whether OK on an unchanged site page sets
    // it.
    run.Doc()->SetModified(0);
    ASSERT_GT(frame.m_toolBars.GetCount(), 0);
    script.Then([&](QDialog* sheet) {
        titles = PageTitles(sheet);
        // With the site page in front the order is Site 0, Firewall 1, General 2, Toolbars 3.
        // Without a site, Toolbars would be page 2.
        sheet->findChild<QTabWidget*>()->setCurrentIndex(3);
        ui::SaveShot(sheet, "toolbars");
        auto* bars = sheet->findChild<QListWidget*>();
        ASSERT_NE(bars, nullptr);
        ASSERT_GT(bars->count(), 0);
        bars->item(0)->setCheckState(Qt::Unchecked);
        Click(sheet, ui::IDOK);
    });
    ASSERT_TRUE(frame.RouteCommand(ID_OPTIONS));
    EXPECT_EQ(titles, QStringList({"Site", "Firewall", "General", "Toolbars"}));
    // The first row of the page stands for toolbar 0. isHidden tells about the bar itself, whereas
    // isVisible would also be false whenever the frame is not on screen.
    EXPECT_TRUE(frame.m_toolBars.GetToolBar(0)->isHidden());
    EXPECT_FALSE(run.Doc()->IsModified()) << "no site page changed";
}

TEST(MenuCommandsTest, F1AsksForTheWindowsHelpAndShiftF1ForTheButtonClicked)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CMainFrame& frame = *run.Frame();
    frame.show();
    ASSERT_TRUE(frame.RouteCommand(ui::ID_HELP));
    ASSERT_EQ(run.help.requests.size(), 1u);
    EXPECT_EQ(run.help.requests.back().command, ui::HELP_FINDER);

    // This only arms the help mode: no request is made until a button is clicked, and the count
    // goes from 1 to 2 after the click.
    ASSERT_TRUE(frame.RouteCommand(ui::ID_CONTEXT_HELP));
    QToolButton* stop = nullptr;
    // The button is found through the command of its default action, the same id that the help
    // request must carry.
    for (QToolButton* button : frame.findChildren<QToolButton*>()) {
        if (ui::CommandIdOf(button->defaultAction()) == ID_STOP)
            stop = button;
    }
    ASSERT_NE(stop, nullptr);
    QTest::mouseClick(stop, Qt::LeftButton);
    ASSERT_EQ(run.help.requests.size(), 2u);
    EXPECT_EQ(run.help.requests.back().command, ui::HELP_CONTEXTPOPUP);
    EXPECT_EQ(run.help.requests.back().data, 0x10000u + ID_STOP);
}

TEST(MenuCommandsTest, FindNextGoesOnFromTheItemFoundAndSaysWhenNothingIsLeft)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ShowCachedSite(run);
    CFtpDoc& doc = *run.Doc();
    ViewBase& view = run.Frame()->m_wndView;
    DList* tree = view.GetTree();
    FList* list = view.GetFileList();
    // Gives the name of the first selected row, or an empty string when there is none, so that a
    // search which selects nothing fails the comparison cleanly.
    const auto selectedName = [list] {
        const int item = list->GetNextItem(-1, fw::LVNI_SELECTED);
        return item < 0 ? std::string() : std::string(list->ItemText(item, FList::kName));
    };

    doc.m_strFindText = "nothing-like-it";
    run.boxes.Expect("Finished searching for the string.", ui::IDOK);
    // Remembered so that a failed search can be shown to leave the user in the same folder.
    const TreeItem before = view.CurrentItem();
    doc.OnFindNext();
    EXPECT_TRUE(run.boxes.AllUsed());
    EXPECT_EQ(view.CurrentItem(), before);

    // Two matches in the folder shown, then one in /pub, then round to the first again.
    doc.m_strFindText = ".TXT";
    doc.OnFindNext();
    EXPECT_EQ(selectedName(), "a.txt");
    doc.OnFindNext();
    EXPECT_EQ(selectedName(), "b.txt");
    doc.OnFindNext();
    EXPECT_EQ(view.CurrentItem(), tree->FindPath("/pub"));
    EXPECT_EQ(selectedName(), "notes.txt");
    doc.OnFindNext();
    EXPECT_EQ(view.CurrentItem(), tree->FindPath("/"));
    EXPECT_EQ(selectedName(), "a.txt");

    // The only match, found again, is nothing new.
    doc.m_strFindText = "notes";
    doc.OnFindNext();
    EXPECT_EQ(selectedName(), "notes.txt");
    run.boxes.Expect("Finished searching", ui::IDOK);
    doc.OnFindNext();
    EXPECT_TRUE(run.boxes.AllUsed());
    EXPECT_EQ(view.CurrentItem(), tree->FindPath("/pub"));
}

// Runs the window against a live local FTP server. The members' order matters: they are destroyed
// in reverse, so the server is still there while the window and its session go down.
class MenuCommandsServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.Start(&error)) << error.toStdString();
        // The named user may write.
        ASSERT_TRUE(run.Start("ftp://" + std::string(PyFtpServer::kUser) + ":" +
                              std::string(PyFtpServer::kPassword) +
                              "@127.0.0.1:" + std::to_string(server.Port()) + "/"));
        // Being idle is not enough, as it could also hold before the log-on has begun, so the wait
        // asks for a connection too. Tests then start with an empty queue.
        ASSERT_TRUE(SpinUntil([this] { return Idle() && run.Doc()->Session().IsConnected(); }));
    }
    // True when the session has no command groups left, the sign that work started by a menu
    // command has run its course.
    [[nodiscard]] bool Idle() const { return run.Doc()->Session().GetGroupCount() == 0; }

    PyFtpServer server;
    HaulmarkRun run;
    ModalScript script;
};

TEST_F(MenuCommandsServerTest, NewFolderMakesEachMissingFolderOfATypedPath)
{
    script.Then([](QDialog* dialog) {
        ui::SetWindowText(ui::findControl<QWidget>(dialog, small_dialog_ids::kDirName), "a/b");
        Click(dialog, ui::IDOK);
    });
    // The command only starts the work. The wait below spins until the queue is empty and the
    // folder exists.
    ASSERT_TRUE(run.Frame()->RouteCommand(ID_FILES_NEW_FOLDER));
    // Checked on the server's own disk, not in the window's tree. Neither "a" nor "a/b" was
    // created by the test, so the inner folder can exist only if both were made.
    const QString made = server.Root() + "/a/b";
    EXPECT_TRUE(SpinUntil([&] { return Idle() && QFileInfo(made).isDir(); })) << run.LogText();
}

TEST_F(MenuCommandsServerTest, ChangeFolderGoesToTheTypedFolderAndShowsIt)
{
    // Made directly on the server's disk, behind the window's back, so the folder has to be
    // reached through the server.
    ASSERT_TRUE(QDir(server.Root()).mkpath("pub/inner"));
    script.Then([](QDialog* dialog) {
        ui::SetWindowText(ui::findControl<QWidget>(dialog, small_dialog_ids::kDirName), "pub");
        Click(dialog, ui::IDOK);
    });
    ASSERT_TRUE(run.Frame()->RouteCommand(ID_CHANGE_FOLDER));
    EXPECT_TRUE(SpinUntil([&] {
        // The user types the relative "pub" while the view reports the full "/pub". Comparing with
        // an optional keeps "no folder shown" a plain mismatch.
        return Idle() && run.Frame()->m_wndView.ShownFolder() == std::optional<std::string>("/pub");
    })) << run.LogText();
    // The name goes out to the server as it was typed.
    EXPECT_NE(run.LogText().find("CWD pub"), std::string::npos) << run.LogText();
}

TEST_F(MenuCommandsServerTest, CloseAsksWhileATransferRunsThenEndsTheSessionBeforeTheSiteGoes)
{
    CFtpDoc& doc = *run.Doc();
    // Only the flag is set and no data moves, so the question comes up without having to time a
    // real transfer.
    doc.Session().SetFileTransferRunning(true);
    run.boxes.Expect("A transfer is running", ui::IDNO);
    doc.OnFileClose();
    EXPECT_EQ(doc.m_settings.hostName, "127.0.0.1");
    EXPECT_TRUE(doc.Session().IsConnected());

    // Two boxes follow each other: Yes lets the close go on, and the question about saving comes
    // only after that.
    run.boxes.Expect("A transfer is running", ui::IDYES);
    run.boxes.Expect("Save changes", ui::IDNO);
    doc.OnFileClose();
    // No real transfer exists that would clear the flag, so the test takes it back before waiting
    // for the session to end.
    doc.Session().SetFileTransferRunning(false);
    EXPECT_TRUE(run.boxes.AllUsed());
    // The site and the tree are gone as soon as the call returns, while the connection closes
    // later and has to be waited for. QUIT in the log shows that the session was ended by command
    // and not just dropped.
    EXPECT_TRUE(doc.m_settings.hostName.empty());
    EXPECT_EQ(run.Frame()->m_wndView.GetTree()->GetRootItem(), 0u);
    EXPECT_TRUE(SpinUntil([&] { return !doc.Session().IsConnected(); })) << run.LogText();
    EXPECT_NE(run.LogText().find("QUIT"), std::string::npos);
}

TEST(MenuCommandsTest, AContainerGetsUpdateAndSaveCopyAsInPlaceOfTheFileCommands)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ui::CFrameWnd& frame = *run.Frame();
    // Reads the first menu afresh on each call, because attaching or detaching a container changes
    // the frame's template.
    const auto fileIds = [&frame] {
        std::vector<unsigned> ids;
        for (const MenuItem& item : frame.GetMenuTemplate().front().popup)
            ids.push_back(item.id);
        return ids;
    };
    const auto has = [](const std::vector<unsigned>& ids, unsigned id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    // Returns 0 for a key without an entry, which matches none of the commands compared below.
    const auto keyFor = [&frame](const char* key) {
        for (const ACCEL& entry : frame.GetAccelEntries()) {
            if (entry.key == key)
                return entry.cmd;
        }
        return 0u;
    };
    EXPECT_TRUE(has(fileIds(), ui::ID_FILE_NEW));
    EXPECT_EQ(keyFor("Ctrl+S"), ui::ID_FILE_SAVE);

    fw::TestContainer container;
    run.Doc()->SetClientSite(&container, true);
    const std::vector<unsigned> ids = fileIds();
    for (unsigned gone : {ui::ID_FILE_NEW, ui::ID_FILE_OPEN, ui::ID_FILE_SAVE, ui::ID_FILE_SAVE_AS,
                          ui::ID_FILE_CLOSE})
        EXPECT_FALSE(has(ids, gone)) << gone;
    ASSERT_TRUE(has(ids, ui::ID_FILE_UPDATE));
    ASSERT_TRUE(has(ids, ui::ID_FILE_SAVE_COPY_AS));
    EXPECT_EQ(ids.front(), ui::ID_FILE_UPDATE);
    for (const MenuItem& item : frame.GetMenuTemplate().front().popup) {
        if (item.id == ui::ID_FILE_SAVE_COPY_AS) {
            EXPECT_EQ(item.text, "Save Copy &As...");
        }
    }
    // The key stays the same and changes its command, from Save to Update, along with the menu.
    EXPECT_EQ(keyFor("Ctrl+S"), ui::ID_FILE_UPDATE);
    // In place, the container's File menu stays: the program's menu starts with Edit.
    EXPECT_EQ(run.App().GetDocTemplate()->m_menuInPlace.front().text, "&Edit");

    // Detaching brings the program's own menu back. It also comes before the container is
    // destroyed, which happens ahead of the window since it was declared later.
    run.Doc()->SetClientSite(nullptr, false);
    EXPECT_TRUE(has(fileIds(), ui::ID_FILE_NEW));
}

TEST(MenuCommandsTest, AccelTableHandsOutCopiesOfItsEntries)
{
    const ACCEL entries[] = {{"Ctrl+S", ui::ID_FILE_SAVE}, {"F5", ID_VIEW_REFRESH}};
    fw::CAccelTable table;
    ASSERT_TRUE(table.Create(entries, 2));
    int count = 0;
    // The array returned belongs to the caller, hence the owning pointer.
    std::unique_ptr<ACCEL[]> copy(table.GetEntries(&count));
    ASSERT_EQ(count, 2);
    // Changes the copy only. A second copy taken afterwards must still hold Save.
    copy[0].cmd = ui::ID_FILE_UPDATE;
    std::unique_ptr<ACCEL[]> again(table.GetEntries(&count));
    EXPECT_EQ(again[0].cmd, ui::ID_FILE_SAVE) << "the table keeps its own";
    table.Destroy();
    // An emptied table gives no array and sets the count back, here from 2 to 0, so a caller's old
    // count cannot outlive the entries.
    EXPECT_EQ(table.GetEntries(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST(MenuCommandsTest, HidingEveryBarLeavesTheWayBack)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CMainFrame& frame = *run.Frame();
    ASSERT_GT(frame.m_toolBars.GetCount(), 0);
    for (int i = 0; i < frame.m_toolBars.GetCount(); ++i)
        frame.m_toolBars.GetToolBar(i)->hide();
    // The bars' own menu offers the toggle too; the menu bar's brings them all back.
    std::unique_ptr<QMenu> menu(frame.createPopupMenu());
    ASSERT_NE(menu, nullptr);
    // The toggle is expected as the last entry. Its missing check mark reflects that all the bars
    // are hidden, and triggering it shows them again.
    EXPECT_EQ(ui::CommandIdOf(menu->actions().back()), ui::ID_VIEW_TOOLBAR);
    EXPECT_FALSE(menu->actions().back()->isChecked());
    menu->actions().back()->trigger();
    EXPECT_TRUE(frame.m_toolBars.AreBarsVisible());
}

TEST(MenuCommandsTest, EachMenuOfTheBarShot)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ShowCachedSite(run);
    run.App().AddToRecentFileList("/home/user/sites/ftp.example.org.ftp");
    // Added last, so it must be listed first.
    run.App().AddToRecentFileList("/home/user/sites/R&D.ftp");
    ui::CFrameWnd& frame = *run.Frame();
    frame.show();
    int index = 0;
    for (QAction* entry : frame.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        ASSERT_NE(menu, nullptr);
        // Unlike exec, popup returns at once, so the test can read and capture the open menu.
        menu->popup(frame.mapToGlobal(QPoint(0, 0)));
        EXPECT_FALSE(menu->actions().isEmpty());
        if (index == 0) {
            QStringList recent;
            for (const QAction* action : menu->actions()) {
                const unsigned id = ui::CommandIdOf(action);
                // Of the 16 ids kept for recent files only enabled entries are collected, so a
                // disabled placeholder would not count as a file.
                if (id >= ui::ID_FILE_MRU_FILE1 && id < ui::ID_FILE_MRU_FILE1 + 16 &&
                    action->isEnabled())
                    recent << action->text();
            }
            // The single "&" marks the number as the shortcut key. The one inside "R&D" is doubled
            // so that it shows as a character instead of becoming a second shortcut.
            EXPECT_EQ(recent, QStringList({"&1 /home/user/sites/R&&D.ftp",
                                           "&2 /home/user/sites/ftp.example.org.ftp"}));
        }
        // Numbers the pictures menu0 to menu4; the count checked at the end is the number of menus
        // on the bar.
        ui::SaveShot(menu, "menu" + std::to_string(index++));
        menu->hide();
    }
    EXPECT_EQ(index, 5);
}

}  // namespace
}  // namespace zl::test
