// What the user does with the panes, against pyftpdlib on 127.0.0.1 as its writing user:
// retrieving and deleting the selection, uploads dropped on folders, the list's mouse and
// keyboard, the context menus, and the close that waits for transfers.

#include "browser/app/command_ids.h"
#include "browser/app/view_base.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/menu.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/app/file_bytes.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/spin.h"
#include "tests/fixtures/vsftpd_server.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTreeView>
#include <QUrl>

#include <sys/stat.h>

#include <set>

namespace zl::test {
namespace {

using browser::CFtpDoc;
using browser::DList;
using browser::FList;
using browser::ViewBase;

// Moves on by one character after each hit, so overlapping matches count too: "aa" is found twice
// in "aaa". The tests run it over the session log; a trailing space in the part, as in "RETR ",
// ties the match to a command that has an argument.
int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Packs the paths as file URLs, the form in which a desktop hands over dragged files. The paths
// aren't checked, so a test can name a file that doesn't exist. The caller owns the data and
// passes a bare pointer to DragOver and Drop, so it must keep the object until both have returned.
std::unique_ptr<QMimeData> DesktopFiles(const std::vector<QString>& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.push_back(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

// Connected, and no group left in the session's queue. Waits mostly join this with the effect they
// expect, such as a file or a row, because an empty queue alone doesn't show that the work was
// done.
bool Idle(HaulmarkRun& run)
{
    return run.Doc()->Session().IsConnected() && run.Doc()->Session().GetGroupCount() == 0;
}
ViewBase& View(HaulmarkRun& run)
{
    return run.Frame()->m_wndView;
}
FList& List(HaulmarkRun& run)
{
    return *View(run).GetFileList();
}
DList& Tree(HaulmarkRun& run)
{
    return *View(run).GetTree();
}
// Selects exactly the list items named.
void Select(HaulmarkRun& run, const std::set<std::string>& names)
{
    FList& list = List(run);
    // The mask limits the change to the selected bit, so the focused item stays as it is. Items
    // not named are deselected, which makes an empty set clear the selection; a name that isn't in
    // the list is passed over silently.
    for (int i = 0; i < list.GetItemCount(); ++i)
        list.SetItemState(i, names.count(list.GetItemText(i, FList::kName)) ? fw::LVIS_SELECTED : 0,
                          fw::LVIS_SELECTED);
}
// Searches the rows as they stand now, so an index must be looked up again after a sort or a new
// listing. The -1 for an absent name is what the waits test with "< 0" to see that an item has
// gone.
int Row(HaulmarkRun& run, const std::string& name)
{
    for (int i = 0; i < List(run).GetItemCount(); ++i) {
        if (List(run).GetItemText(i, FList::kName) == name)
            return i;
    }
    return -1;
}
// The list in its Details view, laid out, and the centre of a row in its viewport.
QPoint RowPoint(HaulmarkRun& run, int row)
{
    FList& list = List(run);
    // The switch is made only when the list is in another view. Events and a grab of the frame
    // follow it, since rendering forces the pending layout; without that the row's rectangle could
    // still be that of the old view.
    if (list.GetStyle() != fw::LVS_OWNERDRAWFIXED) {
        list.SetView(fw::LVS_OWNERDRAWFIXED);
        QApplication::processEvents();
        (void)run.Frame()->grab();
    }
    // GetItemRect answers in the list's coordinates while mouse and drop events carry the
    // viewport's. mapFrom needs the list to be an ancestor of the viewport. The row must exist, so
    // a -1 from Row mustn't get here.
    return list.ReportView()->viewport()->mapFrom(&list, list.GetItemRect(row).center());
}

// googletest builds a new fixture for each test, so each has its own server, files and folders and
// may delete what it likes. The HaulmarkRun is a local of the test body and so is gone before the
// server and the folders are.
class PaneOperationsTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server. The files are written under the server's root after this.
        ASSERT_TRUE(server.Start(&error)) << error.toStdString();
        WriteFile(server.Root() + "/readme.txt", "Welcome\r\n");
        // The sizes matter as well as the names: 300000 bytes here against 6 in notes.txt puts the
        // two in opposite orders by size and by name, which the sorting test uses.
        WriteFile(server.Root() + "/pub/data.bin", Pattern(300000));
        WriteFile(server.Root() + "/pub/notes.txt", "notes\n");
        WriteFile(server.Root() + "/docs/guide.txt", "guide\n");
        QDir().mkpath(server.Root() + "/empty");
        ASSERT_TRUE(downloads.isValid() && local.isValid());
    }

    // The writing user's site, with the download folder and the overwrite question set, and
    // no Save As for each file.
    void Open(HaulmarkRun& run, const std::string& folder = "/")
    {
        const std::string path = downloads.path().toStdString();
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        // The lambda holds its own copy of the path and writes the settings through the registry
        // key.
        ASSERT_TRUE(
            run.Start("ftp://" + std::string(PyFtpServer::kUser) + ":" + PyFtpServer::kPassword +
                          "@127.0.0.1:" + std::to_string(server.Port()) + folder,
                      [path] {
                          fw::CRegistryKey key(reg::HKEY_CURRENT_USER, fw::CRegistryKey::General);
                          key.SetString("DownloadPath", path);
                          key.SetDWORD("ConfirmFileOverwrite", 1);
                      }));
        // This one is set on the document itself, after Start, and not through the registry key.
        run.Doc()->m_settings.promptForFileName = false;
        // Both halves are needed: the queue may be empty while the list has no names yet, and the
        // tests look up rows as soon as this returns.
        ASSERT_TRUE(SpinUntil([&] { return Idle(run) && !run.ListNames().empty(); }));
    }

    PyFtpServer server;
    QTemporaryDir downloads;
    QTemporaryDir local;
};

TEST(LocalNamesTest, ANameFromTheServerGivesOnlyItsLastComponent)
{
    const std::string longName(255, 'n');
    struct Case {
        std::string remote;
        std::string folder;
        std::string expected;  // "" when no usable name is left
    };
    // Both kinds of slash part a name: "..\\..\\c.txt" leaves "c.txt". A folder that already ends
    // in a slash gets no second one. "..", "." and "x/", whose last component is empty, leave no
    // usable name, while the 255 characters of the long name are kept whole.
    const Case cases[] = {
        {"../a.txt", "/dl", "/dl/a.txt"},
        {"a/b", "/dl", "/dl/b"},
        {"..\\..\\c.txt", "/dl/", "/dl/c.txt"},
        {"..", "/dl", ""},
        {"x/", "/dl", ""},
        {".", "", ""},
        {"a.txt", "", "a.txt"},
        {longName, "/dl", "/dl/" + longName},
    };
    for (const Case& c : cases) {
        // BuildLocalNames rewrites the list in place. The first entry is good in every case, so
        // the result depends on the second alone, and the first shows that a bad neighbour doesn't
        // spoil it.
        engine::ItemList list{"first.txt", c.remote};
        EXPECT_EQ(ViewBase::BuildLocalNames(&list, c.folder), !c.expected.empty()) << c.remote;
        EXPECT_EQ(*list.GetAt(0), c.folder.empty() ? "first.txt" : "/dl/first.txt");
        // An unusable name stays in the list as an empty string and isn't taken out, so the
        // entries keep their positions.
        ASSERT_NE(list.GetAt(1), nullptr);
        EXPECT_EQ(*list.GetAt(1), c.expected) << c.remote;
    }
    EXPECT_FALSE(ViewBase::BuildLocalNames(nullptr, "/dl"));
}

TEST_F(PaneOperationsTest, RetrieveBringsTheSelectedFilesAndReplacesOnlyWhenTheUserAgrees)
{
    HaulmarkRun run;
    Open(run, "/pub/");
    FakePopupMenus menus;
    // An older notes.txt is kept when the user says No; folders in the selection are ignored.
    WriteFile(downloads.path() + "/notes.txt", "older\n");
    // The answer is laid down before the menu is shown, because the question comes up while the
    // command is being carried out.
    run.boxes.Expect("notes.txt already exists", ui::IDNO);
    Select(run, {"data.bin", "notes.txt"});
    menus.Expect(browser::ID_FILES_RETRIEVE);
    View(run).ShowListMenu(QPoint(10, 10));
    // The file can exist while its bytes are still arriving; waiting for the idle session as well
    // makes sure the whole of it is there to compare.
    ASSERT_TRUE(
        SpinUntil([&] { return Idle(run) && QFile::exists(downloads.path() + "/data.bin"); }));
    EXPECT_EQ(ReadFile(downloads.path() + "/data.bin"), Pattern(300000));
    EXPECT_EQ(ReadFile(downloads.path() + "/notes.txt"), "older\n");
    // Two files were selected but one RETR was sent: the No is settled before the server is asked
    // for notes.txt, not by throwing away what it sent.
    EXPECT_EQ(Occurrences(run.LogText(), "RETR "), 1) << run.LogText();
    EXPECT_TRUE(run.boxes.AllUsed());
}

TEST_F(PaneOperationsTest, ARetrieveActsOnTheShownFolderWhereverTheSessionStands)
{
    HaulmarkRun run;
    Open(run, "/pub/");
    // The session stands in /docs (a same-named file there), while the list shows /pub.
    WriteFile(server.Root() + "/docs/data.bin", "the wrong file");
    const std::string docs = "/docs";
    // Moves the session alone. The assertion on ShownFolder below confirms that list and session
    // really stand in different folders before the retrieve.
    run.Doc()->Session().ChangeDir(&docs, 0);
    ASSERT_TRUE(
        SpinUntil([&] { return Idle(run) && *run.Doc()->Session().GetCurrentFolder() == docs; }));
    View(run).ShowFolder(Tree(run).FindPath("/pub"), false);
    ASSERT_EQ(View(run).ShownFolder(), std::optional<std::string>("/pub"));
    Select(run, {"data.bin"});
    View(run).RetrieveSelected();
    ASSERT_TRUE(
        SpinUntil([&] { return Idle(run) && QFile::exists(downloads.path() + "/data.bin"); }));
    // Both folders hold a data.bin, so its mere arrival proves nothing. The bytes tell /pub's copy
    // from the one in /docs.
    EXPECT_EQ(ReadFile(downloads.path() + "/data.bin"), Pattern(300000));
}

TEST_F(PaneOperationsTest, DeleteAsksFirstThenRemovesFoldersAndFilesAndListsOnce)
{
    HaulmarkRun run;
    // Written before Open, so that the first listing already has it and it can be selected.
    WriteFile(server.Root() + "/gone.txt", "x");
    Open(run);
    FakePopupMenus menus;
    // No: nothing goes to the server.
    Select(run, {"readme.txt"});
    run.boxes.Expect("Are you sure you want to remove this item?", ui::IDNO);
    menus.Expect(ui::ID_EDIT_CLEAR);
    View(run).ShowListMenu(QPoint(10, 10));
    // Lets the queued events run, so that a command sent in spite of the No would have reached the
    // log before it is counted.
    SpinQueued();
    EXPECT_EQ(Occurrences(run.LogText(), "DELE"), 0);

    // A folder and two files: one question with the count, then RMD, DELE, and one listing.
    Select(run, {"empty", "readme.txt", "gone.txt"});
    run.boxes.Expect("Are you sure you want to remove these 3 items?", ui::IDYES);
    // Opening the site has already logged a listing. Counting from this offset leaves it out, so
    // the single LIST below belongs to the deletion.
    const std::size_t before = run.LogText().size();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(List(run).ActiveView(), &del);
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && Row(run, "readme.txt") < 0; }));
    const std::string log = run.LogText().substr(before);
    // find gives npos, the largest value, when the text is absent, so a missing RMD fails here as
    // well as a late one. The count that follows covers a missing DELE.
    EXPECT_LT(log.find("RMD empty"), log.find("DELE"));
    EXPECT_EQ(Occurrences(log, "DELE "), 2) << log;
    EXPECT_EQ(Occurrences(log, "LIST"), 1) << log;
    EXPECT_FALSE(QFile::exists(server.Root() + "/readme.txt"));
    EXPECT_FALSE(QDir(server.Root() + "/empty").exists());
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"docs", "pub"}));
    // The folder has to leave the tree as well as the list; 0 is the answer for no such child.
    EXPECT_EQ(Tree(run).FindChild(Tree(run).FindPath("/"), "empty"), 0u);
    EXPECT_TRUE(run.boxes.AllUsed());
}

TEST_F(PaneOperationsTest, DeleteInTheTreeRemovesTheChosenFolderNeverTheTop)
{
    HaulmarkRun run;
    Open(run);
    DList& tree = Tree(run);
    // The top folder: no question, nothing sent.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&tree, &del);
    const browser::TreeItem empty = tree.FindChild(tree.FindPath("/"), "empty");
    ASSERT_NE(empty, 0u);
    ASSERT_TRUE(tree.SelectItem(empty));
    // Selecting a folder can start a listing, so the session is left to settle before Delete is
    // pressed on it.
    ASSERT_TRUE(SpinUntil([&] { return Idle(run); }));
    run.boxes.Expect("Are you sure you want to remove this item?", ui::IDYES);
    QApplication::sendEvent(&tree, &del);
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && !QDir(server.Root() + "/empty").exists(); }));
    // This counts over the whole log, so an RMD caused by the first key press, on the top folder,
    // would make it two.
    EXPECT_EQ(Occurrences(run.LogText(), "RMD"), 1) << run.LogText();
    // The folder vanishes from the server's disk before the tree need have caught up, hence a
    // second wait for the tree.
    ASSERT_TRUE(SpinUntil([&] { return tree.FindChild(tree.FindPath("/"), "empty") == 0; }))
        << run.LogText();
    EXPECT_EQ(View(run).ShownFolder(), std::optional<std::string>("/"));
}

TEST_F(PaneOperationsTest, AMixedDropOnATreeFolderSendsFilesThenFoldersAndNeverOpensAPipe)
{
    HaulmarkRun run;
    Open(run);
    WriteFile(local.path() + "/one.txt", "one\n");
    WriteFile(local.path() + "/two.bin", Pattern(5000, 3));
    WriteFile(local.path() + "/tree/inner.txt", "inner\n");
    const QString pipe = local.path() + "/pipe";
    // Opening a pipe to read blocks until something opens it to write, and nothing does here, so a
    // program that opened it would hang.
    ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
    // The folder comes first and the files are split by a missing path and the pipe. Files going
    // ahead of the folder is therefore the program's own order, not that of the drop, and two.bin
    // shows that the bad entries don't end the work.
    const auto data = DesktopFiles({local.path() + "/tree", local.path() + "/one.txt",
                                    local.path() + "/missing.txt", pipe,
                                    local.path() + "/two.bin"});

    DList& tree = Tree(run);
    // Both levels must be open for /docs to have a row, and the events and the grab lay it out,
    // before its rectangle is asked for.
    tree.Expand(tree.GetRootItem());
    tree.Expand(tree.FindPath("/"));
    QApplication::processEvents();
    (void)run.Frame()->grab();
    const browser::TreeItem docs = tree.FindPath("/docs");
    const QPoint at = tree.viewport()->mapFrom(&tree, tree.ItemRect(docs).center());
    EXPECT_EQ(tree.DragOver(tree.viewport(), data.get(), 0, at), browser::DROPEFFECT_COPY);
    EXPECT_TRUE(tree.Drop(tree.viewport(), data.get(), browser::DROPEFFECT_COPY, at));

    // inner.txt lies in the dropped folder and folders go after files, so once it has arrived and
    // the session is idle the plain files are there too.
    ASSERT_TRUE(SpinUntil(
        [&] { return Idle(run) && QFile::exists(server.Root() + "/docs/tree/inner.txt"); }));
    EXPECT_EQ(ReadFile(server.Root() + "/docs/one.txt"), "one\n");
    EXPECT_EQ(ReadFile(server.Root() + "/docs/two.bin"), Pattern(5000, 3));
    EXPECT_EQ(ReadFile(server.Root() + "/docs/tree/inner.txt"), "inner\n");
    EXPECT_FALSE(QFile::exists(server.Root() + "/docs/pipe"));
    EXPECT_FALSE(QFile::exists(server.Root() + "/docs/missing.txt"));
    const std::string log = run.LogText();
    EXPECT_LT(log.find("STOR one.txt"), log.find("MKD tree")) << log;
    EXPECT_LT(log.find("STOR two.bin"), log.find("MKD tree")) << log;
    // The sources stay where they were.
    EXPECT_TRUE(QFile::exists(local.path() + "/one.txt"));
}

TEST_F(PaneOperationsTest, DropsOnAListFolderAndOnEmptySpaceGoToThatFolderAndTheShownOne)
{
    HaulmarkRun run;
    Open(run);
    WriteFile(local.path() + "/into.txt", "into\n");
    WriteFile(local.path() + "/here.txt", "here\n");
    FList& list = List(run);
    QWidget* viewport = list.ReportView()->viewport();
    // RowPoint may change the view, so it is called before the viewport's height is used for the
    // point below the rows.
    const QPoint onDocs = RowPoint(run, Row(run, "docs"));
    // Below the last row: the document takes it for the shown folder.
    const auto here = DesktopFiles({local.path() + "/here.txt"});
    const QPoint below(onDocs.x(), viewport->height() - 2);
    EXPECT_EQ(list.DragOver(viewport, here.get(), 0, below), browser::DROPEFFECT_COPY);
    EXPECT_TRUE(list.Drop(viewport, here.get(), browser::DROPEFFECT_COPY, below));
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && Row(run, "here.txt") >= 0; }));
    EXPECT_EQ(ReadFile(server.Root() + "/here.txt"), "here\n");

    // On a folder of the list: into that folder, which the list then shows.
    const auto into = DesktopFiles({local.path() + "/into.txt"});
    // "docs" still sorts ahead of the new here.txt, so the point measured before the first drop
    // still falls on its row.
    EXPECT_EQ(list.DragOver(viewport, into.get(), 0, onDocs), browser::DROPEFFECT_COPY);
    EXPECT_TRUE(list.Drop(viewport, into.get(), browser::DROPEFFECT_COPY, onDocs));
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && Row(run, "into.txt") >= 0; }));
    EXPECT_EQ(ReadFile(server.Root() + "/docs/into.txt"), "into\n");

    // Text is offered the copy cursor and then refused; the site's own drag takes nothing.
    QMimeData text;
    text.setText("hello");
    EXPECT_EQ(list.DragOver(viewport, &text, 0, below), browser::DROPEFFECT_COPY);
    EXPECT_FALSE(list.Drop(viewport, &text, browser::DROPEFFECT_COPY, below));
    // The data is the same that was taken at this spot before, so the refusal can come only from
    // the flag. Hovering and dropping are tested apart, as each must refuse by itself.
    run.Doc()->m_bBlockDrops = true;
    EXPECT_EQ(list.DragOver(viewport, here.get(), 0, below), browser::DROPEFFECT_NONE);
    EXPECT_FALSE(list.Drop(viewport, here.get(), browser::DROPEFFECT_COPY, below));
    run.Doc()->m_bBlockDrops = false;
}

TEST_F(PaneOperationsTest, DoubleClickOpensAFolderOrRetrievesAFileAndAColumnClickSorts)
{
    HaulmarkRun run;
    Open(run);
    FList& list = List(run);
    QWidget* viewport = list.ReportView()->viewport();
    auto doubleClick = [&](const std::string& name) {
        // The row is looked up at each call, since the sorting in between changes the order.
        // RowPoint goes before the event is built because it may switch the view.
        const QPoint at = RowPoint(run, Row(run, name));
        Select(run, {name});
        QMouseEvent event(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    doubleClick("pub");
    ASSERT_TRUE(SpinUntil([&] {
        return Idle(run) && run.ListNames() == std::vector<std::string>{"data.bin", "notes.txt"};
    }));
    EXPECT_EQ(Tree(run).GetSelectedItem(), Tree(run).FindPath("/pub"));

    // By size, smallest first, then by name again.
    emit list.ReportView()->header()->sectionClicked(FList::kSize);
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"notes.txt", "data.bin"}));
    EXPECT_EQ(list.SortColumn(), FList::kSize);
    emit list.ReportView()->header()->sectionClicked(FList::kName);
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"data.bin", "notes.txt"}));

    doubleClick("notes.txt");
    ASSERT_TRUE(
        SpinUntil([&] { return Idle(run) && QFile::exists(downloads.path() + "/notes.txt"); }));
    EXPECT_EQ(ReadFile(downloads.path() + "/notes.txt"), "notes\n");
}

// Shows each menu for a moment, so that it can be seen, and answers nothing.
class ShownMenus : public ui::PopupMenuService {
public:
    // Puts itself in as the menu service and keeps the one it replaces, which the destructor puts
    // back. Objects of this kind must therefore end in the reverse order of their making, as
    // locals do.
    ShownMenus() : m_previous(ui::SetPopupMenuService(this)) {}
    ~ShownMenus() override { ui::SetPopupMenuService(m_previous); }
    unsigned Choose(QMenu& menu, QPoint screenPos) override
    {
        // Separators become "-", so that a test can compare a whole menu, grouping included, with
        // one vector.
        std::vector<std::string> texts;
        for (const QAction* action : menu.actions())
            texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        shown.push_back(texts);
        positions.push_back(screenPos);
        menu.popup(screenPos);
        QApplication::processEvents();
        // The menu has already been added to shown, so a size of 1 means the first one. The
        // picture names are right only if the test asks for the menu of the files first.
        ui::SaveShot(&menu, shown.size() == 1 ? "files-menu" : "list-menu");
        menu.close();
        // No command is chosen, so showing a menu changes nothing in the list or on the server.
        return 0;
    }
    std::vector<std::vector<std::string>> shown;
    std::vector<QPoint> positions;

private:
    ui::PopupMenuService* m_previous;
};

TEST_F(PaneOperationsTest, TheListShowsFilesOrLViewAndTheKeyboardPlacesItAtTheFocusedItem)
{
    HaulmarkRun run;
    Open(run);
    ShownMenus menus;
    FList& list = List(run);
    const int readme = Row(run, "readme.txt");
    (void)RowPoint(run, readme);
    list.ActiveView()->setFocus();
    Select(run, {"readme.txt"});
    // Focus and selection are separate states. The selection decides which menu appears, the
    // focused item where the keyboard's menu is placed.
    list.SetItemState(readme, fw::LVIS_FOCUSED, fw::LVIS_FOCUSED);
    // Shift+F10 in the list, as the keyboard's user asks for the menu.
    QKeyEvent shiftF10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(list.ActiveView(), &shiftF10);
    ASSERT_EQ(menus.shown.size(), 1u);
    EXPECT_EQ(menus.shown[0], (std::vector<std::string>{"&Retrieve", "-", "&Copy", "&Paste", "-",
                                                        "&Delete", "-", "Properties"}));
    const QRect row(list.mapToGlobal(list.GetItemRect(readme).topLeft()),
                    list.GetItemRect(readme).size());
    // The rectangle is stretched by 2 pixels at the bottom, so a menu that opens just under the
    // row passes too.
    EXPECT_TRUE(row.adjusted(0, 0, 0, 2).contains(menus.positions[0]))
        << menus.positions[0].x() << "," << menus.positions[0].y();

    // A right click with nothing selected: the view's menu.
    Select(run, {});
    View(run).OnContextMenu(&list, list.mapToGlobal(QPoint(5, 5)));
    ASSERT_EQ(menus.shown.size(), 2u);
    EXPECT_EQ(menus.shown[1].front(), "Lar&ge Icons");
    EXPECT_EQ(menus.shown[1].back(), "&Paste\tCtrl+V");
    // The tree has none.
    View(run).OnContextMenu(&Tree(run), Tree(run).mapToGlobal(QPoint(5, 5)));
    // The count stays at 2, which shows that the click on the tree brought up no menu.
    EXPECT_EQ(menus.shown.size(), 2u);
}

TEST_F(PaneOperationsTest, ARefusedRetrieveWithdrawsNoOtherGroupAndCloseWaitsForTransfers)
{
    // A slow server: the listing of many/ takes seconds, and so does a send.
    PyFtpServer slow;
    slow.SetRateLimit(2000);
    QString error;
    ASSERT_TRUE(slow.Start(&error)) << error.toStdString();
    for (int i = 0; i < 60; ++i)
        WriteFile(slow.Root() + QString("/many/file%1.txt").arg(i), "x");
    WriteFile(local.path() + "/up.bin", Pattern(5000));
    HaulmarkRun run;
    ASSERT_TRUE(run.Start("ftp://" + std::string(PyFtpServer::kUser) + ":" +
                          PyFtpServer::kPassword + "@127.0.0.1:" + std::to_string(slow.Port()) +
                          "/"));
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && !run.ListNames().empty(); }));
    engine::CommBase& session = run.Doc()->Session();
    ViewBase& view = View(run);
    const std::size_t before = run.LogText().size();
    ASSERT_TRUE(Tree(run).SelectItem(Tree(run).FindPath("/many")));
    // Waits for the listing to begin, not to end. It is still running when the send is queued, and
    // that keeps the send waiting.
    ASSERT_TRUE(SpinUntil([&] { return run.LogText().find("LIST", before) != std::string::npos; }));

    // A send that waits behind the listing keeps the window.
    const std::string up = local.path().toStdString() + "/up.bin";
    // With no target folder the files go to the one being shown, here /many, where the uploaded
    // bytes are looked for later.
    ASSERT_TRUE(view.UploadDroppedFiles({up}, nullptr, false));
    // Makes sure the send hasn't started, so that the first refusal to close is owed to a transfer
    // that is only waiting.
    ASSERT_FALSE(session.IsFileTransferRunning());
    run.boxes.Expect("There are still transfers pending.\nPlease close them first.", ui::IDOK);
    run.Frame()->close();
    EXPECT_TRUE(run.Frame()->isVisible());

    // With the queue full, a retrieve is refused and the group that waits last stays.
    while (session.GetGroupCount() < engine::CommBase::kMaxGroups)
        ASSERT_TRUE(session.Site("HELP", false, engine::kNoRequest).queued);
    // Ids run round a cycle, so the last one given is one before the next. Adding the cycle first
    // keeps the value from going negative: a next id of 0 gives kGroupIdCycle - 1.
    const int lastWaiting = (session.GetNextGroupId() + engine::CommBase::kGroupIdCycle - 1) %
                            engine::CommBase::kGroupIdCycle;
    EXPECT_FALSE(view.Retrieve(
        nullptr, std::make_unique<engine::ItemList>(engine::ItemList{"small.txt"}), nullptr, 0));
    EXPECT_EQ(session.GetGroupCount(), engine::CommBase::kMaxGroups);
    // Taking the helpers out again, the send's group among them stays.
    const int running = session.GetCurrent()->GetGroupId();
    // The send was queued right after the listing that is now running, so its id is the next one,
    // wrapping to 0 at the end of the cycle.
    const int sendGroup = (running + 1) % engine::CommBase::kGroupIdCycle;
    // Succeeds only if that group is still in the queue, which shows that the refused retrieve
    // didn't withdraw a group it hadn't added.
    EXPECT_TRUE(session.RemoveGroup(lastWaiting));
    // Tries each id of the cycle except the running group, the send and the one after the send.
    // Results are ignored, since an id may belong to no group. Without this the helpers would have
    // to run on the slow server too.
    for (int id = 0; id < engine::CommBase::kGroupIdCycle; ++id) {
        if (id != running && id != sendGroup &&
            id != (sendGroup + 1) % engine::CommBase::kGroupIdCycle)
            session.RemoveGroup(id);
    }

    // And while the send runs, and while a retrieve runs.
    ASSERT_TRUE(SpinUntil([&] { return session.IsFileTransferRunning(); }, 30000));
    run.boxes.Expect("There are still transfers pending.", ui::IDOK);
    run.Frame()->close();
    EXPECT_TRUE(run.Frame()->isVisible());
    ASSERT_TRUE(SpinUntil([&] { return Idle(run); }, 30000));
    EXPECT_EQ(ReadFile(slow.Root() + "/many/up.bin"), Pattern(5000));
    // This test starts the program without the fixture's Open, so it sets the download folder and
    // turns off the file name prompt itself, before the retrieve needs them.
    run.Doc()->m_settings.downloadFolder = downloads.path().toStdString();
    run.Doc()->m_settings.promptForFileName = false;
    ASSERT_TRUE(view.RetrieveFile("up.bin"));
    // The close has to fall within the transfer. The server's rate limit makes 5000 bytes last
    // long enough for that.
    ASSERT_TRUE(SpinUntil([&] { return session.IsFileTransferRunning(); }, 30000));
    run.boxes.Expect("There are still transfers pending.", ui::IDOK);
    run.Frame()->close();
    EXPECT_TRUE(run.Frame()->isVisible());
    ASSERT_TRUE(SpinUntil([&] { return Idle(run); }, 30000));
    EXPECT_EQ(ReadFile(downloads.path() + "/up.bin"), Pattern(5000));
    EXPECT_TRUE(run.boxes.AllUsed());
}

// A plain TEST with its own server and folders, as the fixture would start the Python server. The
// address names no user, so writing depends on AllowWrites, which is called before Start.
TEST(PaneOperationsOnVsftpdTest, RetrieveDropAndDeleteInAWritableFolder)
{
    VsftpdServer server;
    server.AllowWrites();
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    WriteFile(server.Root() + "/pub/data.bin", Pattern(700000, 5));
    QTemporaryDir downloads;
    QTemporaryDir local;
    WriteFile(local.path() + "/sent.bin", Pattern(90000, 9));
    HaulmarkRun run;
    ASSERT_TRUE(run.Start("ftp://127.0.0.1:" + std::to_string(server.Port()) + "/pub/"));
    run.Doc()->m_settings.promptForFileName = false;
    const std::string folder = downloads.path().toStdString();
    fw::CRegistryKey(reg::HKEY_CURRENT_USER, fw::CRegistryKey::General)
        .SetString("DownloadPath", folder);
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && !run.ListNames().empty(); }));
    ViewBase& view = run.Frame()->m_wndView;

    Select(run, {"data.bin"});
    view.RetrieveSelected();
    ASSERT_TRUE(
        SpinUntil([&] { return Idle(run) && QFile::exists(downloads.path() + "/data.bin"); }));
    EXPECT_EQ(ReadFile(downloads.path() + "/data.bin"), Pattern(700000, 5));

    ASSERT_TRUE(view.UploadDroppedFiles({local.path().toStdString() + "/sent.bin"}, nullptr, true));
    // Waits for the row and not just for the file on disk, because the deletion that follows
    // selects sent.bin in the list.
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && Row(run, "sent.bin") >= 0; }));
    EXPECT_EQ(ReadFile(server.Root() + "/pub/sent.bin"), Pattern(90000, 9));

    Select(run, {"sent.bin"});
    run.boxes.Expect("Are you sure you want to remove this item?", ui::IDYES);
    view.DeleteSelected();
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && Row(run, "sent.bin") < 0; }));
    // The row going from the list isn't proof enough, so the server's disk is checked as well.
    EXPECT_FALSE(QFile::exists(server.Root() + "/pub/sent.bin"));
}

}  // namespace
}  // namespace zl::test
