/*
 * Drives the folder tree and the file list side by side in one window, as a user or a parser
 * would, and checks what they show and report. The Panes fixture builds the window, attaches a
 * recording Pane that answers their notifications, and gives both views a Fallback sink for drops
 * they do not take. Folders and files come from a saved listing parsed into both views, or from
 * nodes built by hand and copied into the list by Show. The drop target is also tried alone, with
 * a sink that takes or refuses.
 */
#include "browser/listing/listing_parser_for_host.h"
#include "browser/panes/dl_view.h"
#include "browser/panes/fl_view.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/services/screenshot.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zl::browser;
using namespace zl::fw;

// The splitter pane's place: records the notifications and answers the selection veto.
class Pane : public zl::ui::Window {
public:
    // The code tells which structure header really is, so the casts hold just behind these checks.
    // Setting *result to 1 refuses a pending selection change, but for dropped files it means that
    // an upload was queued. A drop is recorded before it is answered, so refused drops count in
    // drops too.
    bool OnNotify(zl::ui::NMHDR& header, std::intptr_t* result) override
    {
        codes.push_back(header.code);
        if (header.code == TVN_SELCHANGING || header.code == TVN_SELCHANGED)
            actions.push_back(static_cast<NMTREEVIEW&>(header).action);
        if (header.code == TVN_SELCHANGING && refuse)
            *result = 1;
        if (header.code == PANE_DROPFILES) {
            drops.push_back(static_cast<PaneDropNotify&>(header).files);
            *result = queueUploads ? 1 : 0;
        }
        return true;
    }
    std::vector<int> codes;
    std::vector<unsigned> actions;
    std::vector<std::vector<std::string>> drops;
    bool refuse = false;
    bool queueUploads = true;
};

// The document's place as the fallback sink.
class Fallback : public DropSink {
public:
    unsigned DragOver(QWidget*, const QMimeData*, unsigned, QPoint) override
    {
        ++drags;
        return DROPEFFECT_NONE;
    }
    bool Drop(QWidget*, const QMimeData*, unsigned, QPoint) override
    {
        ++drops;
        return false;
    }
    bool BlocksDrops() const override { return blocking; }
    int drags = 0;
    int drops = 0;
    bool blocking = false;
};

// Builds drag data holding one local file URL, as a file manager offers it. The caller owns it and
// must keep it alive while the events or calls use it.
std::unique_ptr<QMimeData> DesktopFiles()
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile("/tmp/a.txt")});
    return data;
}

struct Panes : ::testing::Test {
    Panes()
    {
        zl::test::qtApp();
        // The offscreen platform names no icon theme and no place for themes; a desktop's
        // platform names both.
        if (QIcon::themeName().isEmpty()) {
            QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
            QIcon::setThemeName("Adwaita");
        }
        // Set before the views are made, because a new list view takes its type and sort column
        // from the stored settings.
        zl::appContext().SetRegistryKey("Zephline\\Haulmark\\CurrentVersion");
        window = std::make_unique<QWidget>();
        window->resize(640, 300);
        pane.Attach(window.get());
        // The layout makes both views children of the window, which then deletes them; treeView
        // and listView are plain pointers that own nothing.
        auto* layout = new QHBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        treeView = new DLView;
        listView = new FLView;
        layout->addWidget(treeView, 3);
        layout->addWidget(listView, 7);
        tree().SetFallbackSink(&fallback);
        list().SetFallbackSink(&fallback);
        window->show();
    }

    DList& tree() { return treeView->Tree(); }
    // Goes through listView at each call, so it follows when a test deletes the view and puts a
    // new one in its place.
    FList& list() { return listView->List(); }

    // A folder's cached listing into the list, as the pane shows a folder.
    void Show(TreeItem folder)
    {
        list().DeleteAll();
        const FolderTree& store = tree().Store();
        // Indexed by the tree's image number: 0 listed, 1 link, 2 not listed, 3 restored, 4
        // refused. The order of the entries must follow those numbers. An image outside 0 to 4
        // counts as a listed folder.
        static constexpr ListItemKind kByImage[] = {
            ListItemKind::ListedFolder, ListItemKind::LinkFolder, ListItemKind::UnlistedFolder,
            ListItemKind::RestoredFolder, ListItemKind::RefusedFolder};
        for (TreeItem child = store.FirstChild(folder); child; child = store.NextSibling(child)) {
            const FolderNode* node = store.NodeOf(child);
            const int image = store.Image(child);
            list().AddItem(image >= 0 && image < 5 ? kByImage[image] : ListItemKind::ListedFolder,
                           store.Text(child),
                           node ? std::optional<std::string_view>(node->sizeText) : std::nullopt,
                           node ? node->size : 0,
                           node && node->dateText ? std::optional<std::string_view>(*node->dateText)
                                                  : std::nullopt,
                           std::nullopt);
        }
        for (const FileEntry& entry : tree().GetFolderNode(folder)->fileEntries)
            list().AddItem(ListItemKind::File, entry.Name(), entry.SizeText(), entry.Size(),
                           entry.DateText(), entry.RawLine());
        list().SortByColumn(list().SortColumn());
    }

    // A saved listing of the test data, parsed into the tree below /pub and shown.
    TreeItem ListFixture(const char* file = "unix.txt",
                         zl::engine::HostType hostType = zl::engine::HostType::Unix)
    {
        std::ifstream in(std::string(ZEPHLINE_LISTING_FIXTURES) + "/" + file, std::ios::binary);
        const std::string listing{std::istreambuf_iterator<char>(in), {}};
        // Adds the host as the root, which FindPath needs to start from. Nothing else here inserts
        // "/pub", so FindPath adds the folders on the way itself.
        tree().InsertFolder(0, "ftp.example.org", nullptr);
        const TreeItem folder = tree().FindPath("/pub");
        auto parser = MakeListingParser(hostType);
        parser->Begin(tree().Store(), list(), folder);
        (void)parser->ProcessData(listing, true);
        parser->End();
        // The parser gave the list its rows in listing order, so they are sorted once it is done.
        list().SortByColumn(list().SortColumn());
        return folder;
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < list().GetItemCount(); ++i)
            names.push_back(list().GetItemText(i, FList::kName));
        return names;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window and its views go while the pane and the fallback sink they point to still exist.
    Pane pane;
    Fallback fallback;
    std::unique_ptr<QWidget> window;
    DLView* treeView = nullptr;
    FLView* listView = nullptr;
};

TEST_F(Panes, TheTreeBesideTheListOnARealListing)
{
    const TreeItem pub = ListFixture();
    tree().Expand(tree().GetRootItem());
    tree().Expand(tree().Store().Parent(pub));
    tree().Expand(pub);
    tree().SelectItem(pub);
    // This style selects the report view, the one with columns. The events are then processed so
    // that the layout is done before the picture is taken.
    list().SetView(LVS_OWNERDRAWFIXED);
    QApplication::processEvents();
    EXPECT_GT(list().GetItemCount(), 5);
    EXPECT_NE(tree().FindChild(pub, "src"), 0u);
    zl::ui::SaveShot(window.get(), "tree_beside_list");
}

TEST_F(Panes, SortingPutsFoldersFirstAndComparesSizesAsNumbers)
{
    const TreeItem root = tree().InsertFolder(0, "h", nullptr);
    const TreeItem top = tree().InsertFolder(root, "/", std::make_unique<FolderNode>());
    auto folder = [&](const char* name, std::int64_t size) {
        auto node = std::make_unique<FolderNode>();
        node->sizeText = std::to_string(size);
        node->size = size;
        node->kind = FolderNodeKind::Listed;
        tree().InsertFolder(top, name, std::move(node));
    };
    folder("zeta", 1);
    folder("Alpha", 9);
    tree().InsertFolder(top, "beta", nullptr);  // no node: an unknown size
    FileEntryList& files = tree().GetFolderNode(top)->fileEntries;
    // The last argument of Append is a writer: it gets a fixed room for the size text, fills it
    // and returns the length used. copy stops at the room's end. A negative size stands for a file
    // without one and writes an empty text.
    auto file = [&](const char* name, std::int64_t size) {
        const std::string line = name;
        using Room = std::span<char, FileEntryList::kSizeTextRoom>;
        files.Append(line, line, std::nullopt, size, [&](Room room) {
            const std::string text = size < 0 ? "" : std::to_string(size) + "B";
            return text.copy(room.data(), room.size());
        });
    };
    file("b.txt", 5'000'000'000);
    file("a.txt", 900);
    file("C.txt", 900);
    file("empty", -1);
    Show(top);
    // Names compare by byte value, so the capital in "C.txt" puts it before "a.txt". Folders stay
    // ahead of files whatever their names.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "beta", "zeta", "C.txt", "a.txt", "b.txt",
                                                 "empty"}));
    list().SortByColumn(FList::kSize);
    // Show passes size 0 for "beta", which has no node, so it precedes 1 and 9; "empty" has -1 and
    // leads the files. As text, "5000000000B" would stand before "900B"; as numbers 900 comes
    // first. The two files of 900 keep their name order.
    EXPECT_EQ(Names(), (std::vector<std::string>{"beta", "zeta", "Alpha", "empty", "C.txt", "a.txt",
                                                 "b.txt"}));

    // An unknown size and an empty one show differently; no date shows "<none>".
    const int beta = 0;
    EXPECT_EQ(list().GetItemText(beta, FList::kSize), "<Unknown>");
    EXPECT_EQ(list().GetItemText(3, FList::kSize), "");
    EXPECT_EQ(list().GetItemText(3, FList::kInformation), "<none>");
    // A type the desktop's MIME database knows gets its name there.
    EXPECT_NE(list().GetItemText(4, FList::kType), "TXT File");
    // The type of "C.txt" depends on the desktop, so the check above just rules out the name made
    // from the extension. A file without an extension gets the bare "File".
    EXPECT_EQ(list().GetItemText(3, FList::kType), "File");
}

TEST_F(Panes, SelectedItemsComeLastDisplayedFirstIntoTheirLists)
{
    ListFixture();
    const std::vector<std::string> names = Names();
    ASSERT_GE(names.size(), 6u);
    // Two folders (src, docs) and three files.
    for (int item : {0, 1, 3, 4, 5})
        list().SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    std::unique_ptr<zl::engine::ItemList> files;
    // A null pointer leaves that kind of item out, here the folders. With true as the last
    // argument each name comes with its ItemDetails, which the std::get below relies on.
    ASSERT_TRUE(list().GetSelectedItems(nullptr, &files, true));
    ASSERT_EQ(files->GetCount(), 3);
    const zl::engine::ItemData* data = nullptr;
    // The list is built from the bottom row up: index 0 is row 5 and index 2 is row 3.
    EXPECT_EQ(*files->GetAt(0, &data), names[5]);
    EXPECT_EQ(*files->GetAt(2), names[3]);
    const auto& details = std::get<std::shared_ptr<zl::engine::ItemDetails>>(*data);
    EXPECT_EQ(details->sizeText, list().GetItemText(5, FList::kSize));

    std::unique_ptr<zl::engine::ItemList> folders;
    ASSERT_TRUE(list().GetSelectedItems(&folders, nullptr, false));
    EXPECT_EQ(folders->GetCount(), 2);

    list().SelectAll();
    list().InvertSelection();
    EXPECT_EQ(list().GetNextItem(-1, LVNI_SELECTED), -1);
    // With nothing selected the call returns false and also empties both pointers, which still
    // held the lists of the calls above.
    EXPECT_FALSE(list().GetSelectedItems(&folders, &files, false));
    EXPECT_FALSE(folders);
    EXPECT_FALSE(files);
}

TEST_F(Panes, ListTypeKeepsTheViewTheArrangementAndTheSortColumn)
{
    EXPECT_EQ(list().GetStyle() & LVS_TYPEMASK, LVS_ICON);  // none stored: large icons
    EXPECT_EQ(list().SortColumn(), FList::kName);
    list().SetView(LVS_SMALLICON);
    list().ModifyStyle(0, LVS_AUTOARRANGE);
    list().SortByColumn(FList::kSize);
    // Deleting the view is what stores its settings, so the value can be read right after it.
    delete listView;
    EXPECT_EQ(zl::appContext().GetProfileInt("Settings", "ListType", 0), 13u);
    // The deleted view took its place in the layout with it, so the new one gets the window as its
    // parent directly. Its look can come from the stored settings alone.
    listView = new FLView(window.get());
    // The mask includes LVS_OWNERDRAWFIXED, so a leftover report flag would fail the comparison as
    // well as a wrong view type.
    EXPECT_EQ(list().GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED), LVS_SMALLICON);
    EXPECT_TRUE(list().GetStyle() & LVS_AUTOARRANGE);
    EXPECT_TRUE(list().GetStyle() & LVS_SHOWSELALWAYS);
    EXPECT_EQ(list().SortColumn(), FList::kSize);
}

TEST_F(Panes, DesktopFilesDropOnFoldersOnly)
{
    const TreeItem pub = ListFixture();
    list().SetView(LVS_OWNERDRAWFIXED);
    // The rows need their final places before GetItemRect is asked; handling the events and
    // grabbing the window brings the layout up to date.
    QApplication::processEvents();
    (void)window->grab();
    QWidget* viewport = list().ReportView()->viewport();
    // Row rectangles are in the list's coordinates, while a drag over the viewport reports points
    // in the viewport's own, so the centre is converted.
    auto rowPoint = [&](int item) {
        return viewport->mapFrom(&list(), list().GetItemRect(item).center());
    };
    const auto files = DesktopFiles();
    // Over a file: no highlight, the document's sink answers.
    const int fileItem = list().GetItemCount() - 1;
    // Folders sort first, so the last row is a file. The list passes the drag on and returns the
    // fallback's answer.
    EXPECT_EQ(list().DragOver(viewport, files.get(), 0, rowPoint(fileItem)), DROPEFFECT_NONE);
    EXPECT_EQ(list().DropHighlight(), -1);
    EXPECT_EQ(fallback.drags, 1);
    // Over a folder: highlighted, a copy, and one notification on the drop.
    EXPECT_EQ(list().DragOver(viewport, files.get(), 0, rowPoint(0)), DROPEFFECT_COPY);
    EXPECT_EQ(list().DropHighlight(), 0);
    EXPECT_EQ(list().GetItemState(0, LVIS_DROPHILITED), LVIS_DROPHILITED);
    EXPECT_TRUE(list().Drop(viewport, files.get(), DROPEFFECT_COPY, rowPoint(0)));
    EXPECT_EQ(list().DropHighlight(), -1);
    ASSERT_EQ(pane.drops.size(), 1u);
    EXPECT_EQ(pane.drops[0], std::vector<std::string>{"/tmp/a.txt"});

    // The tree: the root goes to the document, a folder gives the notification.
    tree().Expand(tree().GetRootItem());
    QApplication::processEvents();
    QWidget* treePort = tree().viewport();
    auto centre = [&](TreeItem item) {
        return treePort->mapFrom(&tree(), tree().ItemRect(item).center());
    };
    const QPoint onRoot = centre(tree().GetRootItem());
    const QPoint onTop = centre(tree().Store().Parent(pub));
    // The root stands for the host, not a folder, so the pane hears nothing, and the false
    // returned is the fallback's own answer.
    EXPECT_FALSE(tree().Drop(treePort, files.get(), DROPEFFECT_COPY, onRoot));
    EXPECT_EQ(fallback.drops, 1);
    // A drop only queues an upload: a copy, never a move, and taken only when one was queued.
    EXPECT_EQ(tree().DragOver(treePort, files.get(), 0, onTop), DROPEFFECT_COPY);
    EXPECT_TRUE(tree().Drop(treePort, files.get(), DROPEFFECT_COPY, onTop));
    EXPECT_EQ(tree().DropHighlight(), 0u);
    EXPECT_EQ(pane.drops.size(), 2u);
    pane.queueUploads = false;
    EXPECT_FALSE(tree().Drop(treePort, files.get(), DROPEFFECT_COPY, onTop));
    EXPECT_FALSE(list().Drop(viewport, files.get(), DROPEFFECT_COPY, rowPoint(0)));
    // Both refused drops reached the pane, which records them before it answers: two taken and two
    // refused make four.
    EXPECT_EQ(pane.drops.size(), 4u);

    // While the site's own drag runs, its folders take nothing either.
    fallback.blocking = true;
    // With blocking set, the views refuse without asking the pane, so the count of four must not
    // grow.
    EXPECT_EQ(tree().DragOver(treePort, files.get(), 0, onTop), DROPEFFECT_NONE);
    EXPECT_EQ(tree().DropHighlight(), 0u);
    EXPECT_FALSE(tree().Drop(treePort, files.get(), DROPEFFECT_COPY, onTop));
    EXPECT_EQ(list().DragOver(viewport, files.get(), 0, rowPoint(0)), DROPEFFECT_NONE);
    EXPECT_EQ(list().DropHighlight(), -1);
    EXPECT_FALSE(list().Drop(viewport, files.get(), DROPEFFECT_COPY, rowPoint(0)));
    EXPECT_EQ(pane.drops.size(), 4u);
}

// The drop target's side of a drop, as Qt delivers it while a drag runs.
class Target : public SinkDropTarget {
public:
    using SinkDropTarget::eventFilter;
};

// Records the effect each drop arrives with and answers with take, so one sink plays both the
// taking and the refusing side.
class Taker : public DropSink {
public:
    bool Drop(QWidget*, const QMimeData*, unsigned effect, QPoint) override
    {
        effects.push_back(effect);
        return take;
    }
    std::vector<unsigned> effects;
    bool take = true;
};

TEST(SinkDropTargetTest, ADropTakenIsACopyWhateverTheSourceProposed)
{
    zl::test::qtApp();
    QWidget window;
    Target target;
    Taker sink;
    target.Register(&window, &sink);
    const auto files = DesktopFiles();
    QDropEvent moved(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, files.get(), Qt::LeftButton,
                     Qt::NoModifier);
    // The source allows copy and move and proposes move, the case where the target has to change
    // the action.
    moved.setDropAction(Qt::MoveAction);
    EXPECT_TRUE(target.eventFilter(&window, &moved));
    EXPECT_TRUE(moved.isAccepted());
    // A source that is told its files were moved may delete its originals, though the drop did no
    // more than read them. The target therefore has to report a copy.
    EXPECT_EQ(moved.dropAction(), Qt::CopyAction);
    // Refused: the source is told nothing was taken.
    sink.take = false;
    // A new event is needed, as the first one is already accepted. The filter still returns true
    // here, because the event was handled; the refusal shows in isAccepted.
    QDropEvent refused(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, files.get(), Qt::LeftButton,
                       Qt::NoModifier);
    EXPECT_TRUE(target.eventFilter(&window, &refused));
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(sink.effects, (std::vector<unsigned>{DROPEFFECT_COPY, DROPEFFECT_COPY}));
}

TEST_F(Panes, TheOwnerCanRefuseATreeSelectionAndHearsHowItWasMade)
{
    const TreeItem pub = ListFixture();
    const TreeItem top = tree().Store().Parent(pub);
    tree().Expand(tree().GetRootItem());
    tree().Expand(top);
    tree().setFocus();
    EXPECT_TRUE(tree().SelectItem(top));
    // A selection made from code is reported as TVC_UNKNOWN, in contrast to the key press below.
    EXPECT_EQ(pane.actions.back(), TVC_UNKNOWN);

    pane.actions.clear();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&tree(), &down);
    EXPECT_EQ(tree().GetSelectedItem(), pub);
    // Two entries for one key press: one from TVN_SELCHANGING, which may be refused, and one from
    // TVN_SELCHANGED after it.
    EXPECT_EQ(pane.actions, (std::vector<unsigned>{TVC_BYKEYBOARD, TVC_BYKEYBOARD}));

    pane.refuse = true;
    EXPECT_FALSE(tree().SelectItem(tree().GetRootItem()));
    // Both the tree's own selected item and Qt's selection model must stay on "/pub"; if just one
    // of them went back, the view would highlight a different row from the one it reports.
    EXPECT_EQ(tree().GetSelectedItem(), pub);
    EXPECT_EQ(tree().selectionModel()->selectedIndexes().size(), 1);

    // Clearing the tree takes the selected item with it; the view shows nothing of it.
    pane.refuse = false;
    // The grab that follows paints the emptied tree, so a handle or index kept from before would
    // be used there.
    tree().DeleteAll();
    (void)window->grab();
    EXPECT_EQ(tree().GetSelectedItem(), 0u);
    EXPECT_EQ(tree().model()->rowCount(), 0);
}

}  // namespace
