/*
 * Exercises the transfer summary window on real files in a temporary folder: listing, renaming,
 * deleting, the row menu and the remembered window place. Files are made first and then handed to
 * AddFile; the tests act through the list's model, commands and mouse events, and compare the rows
 * with what is on disk. Message boxes and popup menus are faked, with their answers queued before
 * the action that opens them. The fixture sets the trash folder and the registry key before it
 * creates the window, so deletions and stored positions use the test's own settings.
 */
#include "framework/notify/summary_wnd.h"

#include "platform/app/app_context.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>

namespace zl::fw {
namespace {

class SummaryWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        ASSERT_TRUE(folder.isValid());
        // The trash lives in the test's folder, on the same file system as the files.
        ASSERT_TRUE(QDir(folder.path()).mkpath("data"));
        qputenv("XDG_DATA_HOME", folder.filePath("data").toUtf8());
        appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
        main = std::make_unique<QWidget>();
        main->setGeometry(100, 100, 400, 300);
        main->show();
        app = std::make_unique<ui::WinApp>("Test");
        app->SetMainWnd(main.get());
        window = new CSummaryWnd;
        ASSERT_TRUE(window->Create());
    }
    // The window goes first, while the application and main window still exist. A test may have
    // deleted it already; the QPointer is then null, and deleting null does nothing. The
    // application follows before the main window it points at is destroyed with the fixture.
    void TearDown() override
    {
        delete window.data();
        app.reset();
    }

    // Writes a file of exactly size bytes and returns its full path. A subfolder in the name must
    // already exist, because opening a file does not create folders.
    std::string File(const QString& name, qint64 size)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return path.toStdString();
    }
    // A label edit as the user ends it.
    void EndEdit(int row, const QString& text)
    {
        // Writing to the model with EditRole is how an item view's editor commits its text, so the
        // rename code runs without an editor being opened.
        QAbstractItemView* view = window->List().ReportView();
        view->model()->setData(view->model()->index(row, 0), text, Qt::EditRole);
    }

    QTemporaryDir folder;
    std::unique_ptr<QWidget> main;
    std::unique_ptr<ui::WinApp> app;
    QPointer<CSummaryWnd> window;
};

TEST(SummarySize, KilobytesRoundedUpInSixtyFourBits)
{
    // The locale is fixed so that the digit grouping does not depend on the machine. 1025 bytes
    // need a second kilobyte, and 5LL << 30 is 5,368,709,120 bytes, too large for 32 bits, which
    // divided by 1024 gives 5,242,880.
    const CLocaleInfo locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::pair<std::int64_t, const char*> rows[] = {
        {0, "0KB"}, {1, "1KB"}, {1024, "1KB"}, {1025, "2KB"}, {5LL << 30, "5,242,880KB"}};
    for (const auto& [size, text] : rows)
        EXPECT_EQ(CSummaryWnd::SizeText(locale, size), text) << size;
}

TEST_F(SummaryWndTest, ListsExistingFilesWithTheirColumns)
{
    const std::string report = File("report.txt", 1025);
    window->AddFile(report);
    window->AddFile(File("archive.tar.gz", 300000));
    window->AddFile(File("readme", 0));
    // No such file was created, so this call adds no row: four calls, three rows.
    window->AddFile(folder.filePath("gone.txt").toStdString());
    CListCtrlEx& list = window->List();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(0, CSummaryWnd::kName), "report");
    EXPECT_EQ(list.GetItemText(0, CSummaryWnd::kFolder), folder.path().toStdString());
    EXPECT_EQ(list.GetItemText(0, CSummaryWnd::kSize), "2KB");
    EXPECT_FALSE(list.GetItemText(0, CSummaryWnd::kType).empty());
    EXPECT_FALSE(list.GetItemText(0, CSummaryWnd::kCreated).empty());
    // Only the last extension is taken off, so archive.tar.gz is listed as archive.tar; RowPath
    // still returns the complete path.
    EXPECT_EQ(list.GetItemText(1, CSummaryWnd::kName), "archive.tar");
    EXPECT_EQ(window->RowPath(0), report);
    EXPECT_EQ(window->windowTitle(), "Transfer Summary");
    window->resize(700, 200);
    list.SetStateBits(1, LVIS_SELECTED | LVIS_FOCUSED);
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    EXPECT_FALSE(ui::SaveShot(window, "transfer-summary").empty());

    // A file that went is dropped at the next refresh; the others stay.
    QFile::remove(QString::fromStdString(report));
    window->RefreshItems();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, CSummaryWnd::kName), "archive.tar");
}

struct RenameRow {
    const char* name;
    const char* folder;  // below the test's folder; "" for the folder itself
    const char* file;
    const char* typed;
    const char* onDisk;  // "" when refused
    const char* label;
};

void PrintTo(const RenameRow& row, std::ostream* out)
{
    *out << row.name;
}

// The parameter comes in through WithParamInterface because SummaryWndTest is already a
// testing::Test; TestWithParam would bring in that base a second time.
class SummaryRename : public SummaryWndTest, public testing::WithParamInterface<RenameRow> {};

TEST_P(SummaryRename, RenamesOnDiskOrChangesNothing)
{
    const RenameRow& row = GetParam();
    const QString sub = *row.folder == '\0' ? QString() : QString(row.folder) + "/";
    if (!sub.isEmpty()) {
        ASSERT_TRUE(QDir(folder.path()).mkpath(row.folder));
    }
    const std::string path = File(sub + row.file, 10);
    // An occupied name for the refusal case. It holds 3 bytes and the renamed file 10, so a size
    // of 3 afterwards shows that it was not overwritten.
    File("taken.txt", 3);
    window->AddFile(path);
    // Kept from before the edit, since a refused rename must bring the old label back.
    const std::string label = window->List().GetItemText(0, CSummaryWnd::kName);
    EndEdit(0, row.typed);
    const QString renamed = folder.filePath(sub + row.onDisk);
    if (*row.onDisk == '\0') {
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
        EXPECT_EQ(window->RowPath(0), path);
        EXPECT_EQ(window->List().GetItemText(0, CSummaryWnd::kName), label);
        EXPECT_EQ(QFile(folder.filePath("taken.txt")).size(), 3);
    } else {
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
        EXPECT_TRUE(QFile::exists(renamed));
        EXPECT_EQ(window->RowPath(0), renamed.toStdString());
        EXPECT_EQ(window->List().GetItemText(0, CSummaryWnd::kName), row.label);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SummaryRename,
    testing::Values(
        RenameRow{"KeepsTheExtension", "", "report.txt", "summary", "summary.txt", "summary"},
        RenameRow{"ExtensionOfTheNameNotTheFolder", "site.d", "readme", "notes", "notes", "notes"},
        RenameRow{"NewExtensionForAFileWithout", "", "readme", "readme.doc", "readme.doc",
                  "readme"},
        RenameRow{"RefusesASlash", "", "report.txt", "a/b", "", ""},
        RenameRow{"RefusesTheParent", "", "readme", "..", "", ""},
        RenameRow{"RefusesAnEmptyName", "", "report.txt", "", "", ""},
        RenameRow{"RefusesAnExistingName", "", "report.txt", "taken", "", ""}),
    [](const testing::TestParamInfo<RenameRow>& info) { return std::string(info.param.name); });

TEST_F(SummaryWndTest, ANewExtensionBringsItsType)
{
    window->AddFile(File("readme", 10));
    EndEdit(0, "readme.html");
    std::string typeName;
    int image = -1;
    // The expected text is looked up in a separate cache, because the description of an HTML file
    // depends on the system the test runs on.
    CFileTypeCache types;
    types.GetTypeInfo(folder.filePath("readme.html").toStdString(), typeName, image);
    EXPECT_EQ(window->List().GetItemText(0, CSummaryWnd::kType), typeName);
}

TEST_F(SummaryWndTest, DeleteAsksFirstAndMovesToTheTrash)
{
    const std::string first = File("one.txt", 1);
    const std::string second = File("two.txt", 1);
    window->AddFile(first);
    window->AddFile(second);
    CListCtrlEx& list = window->List();
    list.SetStateBits(1, LVIS_SELECTED);
    test::FakeMessageBoxes boxes;
    // After No, the file and both rows stay, and so does the selection: the second command below
    // asks about two.txt again without selecting it anew.
    boxes.Expect("\"two.txt\"", ui::IDNO);
    window->OnCommand(0, CSummaryWnd::ID_SUMMARY_DELETE);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(second)));
    EXPECT_EQ(list.GetItemCount(), 2);

    boxes.Expect("\"two.txt\"", ui::IDYES);
    window->OnCommand(0, CSummaryWnd::ID_SUMMARY_DELETE);
    EXPECT_TRUE(boxes.AllUsed());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(second)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(first)));
    // Trash/files below XDG_DATA_HOME is where the freedesktop trash keeps deleted files; finding
    // it there shows that it was moved and not erased.
    EXPECT_TRUE(QFile::exists(folder.filePath("data/Trash/files/two.txt")));
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(window->RowPath(0), first);
}

TEST_F(SummaryWndTest, TheMenuComesUpOnARowOnly)
{
    window->AddFile(File("one.txt", 1));
    CListCtrlEx& list = window->List();
    test::FakePopupMenus menus;
    // The fake menu returns 0, no command, so only the opening of the menu and its items are
    // tested.
    menus.Expect(0);
    const QPoint onRow = list.GetItemRect(0).center();
    QMouseEvent release(QEvent::MouseButtonRelease, onRow, window->mapToGlobal(onRow),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
    ASSERT_EQ(menus.shownItems.size(), 1u);
    EXPECT_EQ(menus.shownItems[0], (std::vector<std::string>{"Open", "", "&Delete", "Rena&me"}));

    // Two pixels above the list's bottom edge, well below its single row. No second menu is
    // expected, so the number of menus shown must stay at 1.
    const QPoint below(onRow.x(), list.height() - 2);
    QMouseEvent nowhere(QEvent::MouseButtonRelease, below, window->mapToGlobal(below),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &nowhere);
    EXPECT_EQ(menus.shownItems.size(), 1u);
}

// The window closes while its menu is open: the chosen command goes nowhere.
TEST_F(SummaryWndTest, AWindowClosedWhileItsMenuIsOpenIsLeftAlone)
{
    window->AddFile(File("one.txt", 1));
    const QPoint onRow = window->List().GetItemRect(0).center();
    test::FakeMessageBoxes boxes;
    test::FakePopupMenus menus;
    // The callback deletes the window while the menu is open, and the menu then still returns the
    // delete command. Code that runs after the menu must notice that its window is gone before it
    // touches a member; an empty list of boxes shows that the delete question was never asked.
    menus.Expect(CSummaryWnd::ID_SUMMARY_DELETE, [this] { delete window.data(); });
    QMouseEvent release(QEvent::MouseButtonRelease, onRow, window->mapToGlobal(onRow),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &release);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SummaryWndTest, PlaceIsKeptRelativeToTheMainWindowAndOnTheDesktop)
{
    // The stored XPos is the distance from the main window's frame, 30, and not a screen
    // coordinate, so the summary follows when the main window is moved.
    window->move(main->frameGeometry().topLeft() + QPoint(30, 40));
    window->resize(500, 150);
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(appContext().GetProfileInt("SummaryWindow", "XPos", 0), 30u);
    EXPECT_EQ(appContext().GetProfileInt("SummaryWindow", "Width", 0), 500u);

    // Closed while the main window is minimised: the stored place stays.
    main->showMinimized();
    window = new CSummaryWnd;
    ASSERT_TRUE(window->Create());
    // The new window takes over the minimised state of the main window. Its position then means
    // nothing, so closing it must not replace the stored 30.
    EXPECT_TRUE(window->isMinimized());
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(appContext().GetProfileInt("SummaryWindow", "XPos", 0), 30u);

    // Far off the desktop: pulled back to within ten pixels of its edges.
    main->showNormal();
    appContext().WriteProfileInt("SummaryWindow", "XPos", 100000);
    appContext().WriteProfileInt("SummaryWindow", "YPos", 100000);
    // A stored height of 3 is too small to use and comes back as 200. The position is limited to
    // the desktop size less 10: on a desktop 800 pixels wide, 100000 would become 790.
    appContext().WriteProfileInt("SummaryWindow", "Height", 3);
    window = new CSummaryWnd;
    ASSERT_TRUE(window->Create());
    const QSize desktop = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(window->x(), desktop.width() - 10);
    EXPECT_EQ(window->y(), desktop.height() - 10);
    EXPECT_EQ(window->height(), 200);
}

}  // namespace
}  // namespace zl::fw
