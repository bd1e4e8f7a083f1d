// Drag-out, Copy and Paste against pyftpdlib on 127.0.0.1, with the desktop's clipboard and
// drop target played by fakes; and the document's status in place, and its combo bar.

#include "browser/app/ftp_doc.h"
#include "browser/app/status_block.h"
#include "browser/app/temp_file_data_source.h"
#include "browser/app/view_base.h"
#include "browser/panes/flist.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "tests/browser/app/file_bytes.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/browser/app/own_temp_folder.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/spin.h"
#include "tests/framework/olebase/test_container.h"
#include "tests/platform/ui/fakes/data_transfer_fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

namespace zl::test {
namespace {

using browser::CFtpDoc;
using browser::FList;
using browser::TempFileDataSource;

// Counts the places where the part begins, overlapping ones included, because each search resumes
// one character after the last hit: "aa" is found twice in "aaa". An empty log gives 0.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Stands in for a menu item or button during a command update and keeps only whether the document
// enabled it. It starts as disabled, so a handler that sets nothing reads as disabled.
class EnabledState : public ui::CmdUI {
public:
    using CmdUI::CmdUI;
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetRadio(bool) override {}
    void SetText(std::string_view) override {}
    bool enabled = false;
};

// Asks the document for the command's state as a menu would. An id the document does not handle
// fails the test here instead of passing for a disabled command.
bool Enabled(CFtpDoc& doc, unsigned id)
{
    EnabledState state(id);
    EXPECT_TRUE(doc.UpdateCommand(state));
    return state.enabled;
}

// Gives each test a server with two files in /pub and fakes for the clipboard and the drags. The
// fakes belong to the fixture, so they outlive the HaulmarkRun that a test makes in its body.
class ClipboardDragTest : public testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(server.Start(&error)) << error.toStdString();
        WriteFile(server.Root() + "/pub/one.txt", "first file\n");
        // The two files differ in content and length, so the tests can tell from the bytes alone
        // that both arrived.
        WriteFile(server.Root() + "/pub/two.bin", QByteArray(70000, '\x5a'));
        ASSERT_TRUE(local.isValid());
    }
    // Logs on by name and password with /pub/ as the folder. Tests call it before they select
    // anything, since the selection works on the listed rows.
    void Open(HaulmarkRun& run)
    {
        ASSERT_TRUE(run.Start("ftp://" + std::string(PyFtpServer::kUser) + ":" +
                              PyFtpServer::kPassword +
                              "@127.0.0.1:" + std::to_string(server.Port()) + "/pub/"));
        // An idle session alone is not enough: the two names must also be in the list, or
        // SelectAll would select too little.
        ASSERT_TRUE(SpinUntil([&] { return Idle(run) && run.ListNames().size() == 2; }));
    }
    // Connected with no request group left, which is how the tests know that a listing or a paste
    // has ended.
    static bool Idle(HaulmarkRun& run)
    {
        return run.Doc()->Session().IsConnected() && run.Doc()->Session().GetGroupCount() == 0;
    }
    static void SelectAll(HaulmarkRun& run)
    {
        FList& list = *run.Frame()->m_wndView.GetFileList();
        // The last argument is the mask: only the selected bit of each row is changed.
        for (int i = 0; i < list.GetItemCount(); ++i)
            list.SetItemState(i, fw::LVIS_SELECTED, fw::LVIS_SELECTED);
    }
    // Reading the URLs is what makes the document's drag data fetch its files, so a call to this
    // can run a whole transfer before it returns. For data that already has its files it only
    // reads the paths.
    static std::vector<QString> LocalFiles(const QMimeData& data)
    {
        std::vector<QString> files;
        for (const QUrl& url : data.urls())
            files.push_back(url.toLocalFile());
        return files;
    }

    // A clipboard kept here can hold data whose document is already gone, which one of the tests
    // relies on.
    FakeClipboard clipboard;
    FakeDrags drags;
    PyFtpServer server;
    QTemporaryDir local;
    // The private folders of the fetches.
    OwnTempFolder fetches;
};

TEST_F(ClipboardDragTest, ADragFetchesOnTheDropAndTheSiteRefusesItsOwnDrag)
{
    HaulmarkRun run;
    Open(run);
    SelectAll(run);
    CFtpDoc& doc = *run.Doc();
    // Keeps the drag's data after the target has returned, so that the test can ask for the files
    // late.
    drags.keepData = true;
    drags.target = [&](QMimeData& data) {
        // Over the site's own panes the drag is refused; while the button is down nothing
        // is fetched.
        EXPECT_EQ(doc.DragOver(nullptr, &data, 0, {}), browser::DROPEFFECT_NONE);
        // With the button reported as held, a request for the URLs must come back empty and start
        // no transfer. A target that merely looks at the data while the drag passes over it would
        // otherwise trigger the download.
        drags.buttonHeld = true;
        EXPECT_TRUE(data.urls().isEmpty());
        drags.buttonHeld = false;
        return Qt::CopyAction;
    };
    run.Frame()->m_wndView.BeginDragOut();
    EXPECT_EQ(drags.allowed, Qt::CopyAction | Qt::MoveAction);
    // The document must accept drops again once its own drag has returned.
    EXPECT_FALSE(doc.m_bBlockDrops);
    // Nothing has been fetched yet, although the target has already answered with a copy.
    EXPECT_EQ(Count(run.LogText(), "RETR "), 0);
    // As on X11, the target asks once the drag has returned.
    ASSERT_NE(drags.kept, nullptr);
    const std::vector<QString> dropped = LocalFiles(*drags.kept);
    // A second reading must give the same paths. The count of two RETR lines below shows that it
    // did not fetch the files again.
    EXPECT_EQ(LocalFiles(*drags.kept), dropped);
    // The data goes before the files are read, so the checks below also show that the files
    // outlive it.
    drags.kept.reset();
    EXPECT_TRUE(doc.m_bFetchIdle);
    ASSERT_EQ(dropped.size(), 2u);
    // A set is compared because the order of the dropped files is not part of what is promised.
    std::set<QByteArray> contents;
    for (const QString& path : dropped)
        contents.insert(ReadFile(path));
    EXPECT_EQ(contents, (std::set<QByteArray>{"first file\n", QByteArray(70000, '\x5a')}));
    EXPECT_EQ(Count(run.LogText(), "RETR "), 2) << run.LogText();
    // The target may still be copying: the files stay, and the log says where.
    EXPECT_NE(run.LogText().find("The dragged files stay in"), std::string::npos);
}

TEST_F(ClipboardDragTest, ATargetThatGivesUpWhileTheFilesComeLeavesThemWhereTheLogSays)
{
    HaulmarkRun run;
    Open(run);
    SelectAll(run);
    drags.keepData = true;
    drags.target = [](QMimeData&) { return Qt::CopyAction; };
    run.Frame()->m_wndView.BeginDragOut();
    ASSERT_NE(drags.kept, nullptr);
    // An X11 target that stops waiting for the files finishes the drop, and the drag's data
    // goes while the fetch still waits for them.
    QMimeData* data = drags.kept.release();
    // The timer fires at the first turn of the event loop, and that turn happens inside urls()
    // below, while the fetch waits for the server. The data is therefore deleted during its own
    // call. It was released from the fake first, so that it has one owner and is deleted once.
    QTimer::singleShot(0, [data] { delete data; });
    const QList<QUrl> urls = data->urls();
    // The call still has to return both paths, although the object it was made on is gone by now.
    ASSERT_EQ(urls.size(), 2);
    std::set<QByteArray> contents;
    for (const QUrl& url : urls)
        contents.insert(ReadFile(url.toLocalFile()));
    EXPECT_EQ(contents, (std::set<QByteArray>{"first file\n", QByteArray(70000, '\x5a')}));
    // The document must not be left believing that a fetch is still under way, or later fetches
    // could be held back.
    EXPECT_TRUE(run.Doc()->m_bFetchIdle);
    EXPECT_NE(run.LogText().find("The dragged files stay in"), std::string::npos);
}

TEST_F(ClipboardDragTest, CopyFetchesEveryFileBeforeTheClipboardIsSet)
{
    HaulmarkRun run;
    Open(run);
    SelectAll(run);
    CFtpDoc& doc = *run.Doc();
    EXPECT_TRUE(Enabled(doc, ui::ID_EDIT_COPY));
    // Filled at the moment the clipboard announces its change, which shows what another program
    // would find if it read the clipboard immediately.
    std::vector<QString> seenAtChange;
    QObject::connect(&clipboard, &ui::ClipboardService::Changed, [&] {
        if (clipboard.Data() != nullptr)
            seenAtChange = LocalFiles(*clipboard.Data());
    });
    const int before = clipboard.changes;
    doc.OnEditCopy();
    // One copy of two files sets the clipboard once, not once per file.
    ASSERT_EQ(clipboard.changes, before + 1);
    ASSERT_EQ(seenAtChange.size(), 2u);
    // The files must already be on disk, since whoever reads the clipboard may open them without
    // waiting.
    for (const QString& path : seenAtChange)
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    // File managers that read this format take the action from its first line, and "copy" keeps
    // them from moving the files.
    EXPECT_TRUE(clipboard.Data()->data(TempFileDataSource::kGnomeCopiedFiles).startsWith("copy\n"));
    // Reading it again fetches nothing more.
    EXPECT_EQ(LocalFiles(*clipboard.Data()), seenAtChange);
    EXPECT_EQ(Count(run.LogText(), "RETR "), 2);
    EXPECT_TRUE(doc.m_bFetchIdle);
}

TEST_F(ClipboardDragTest, ACopyThatFailsLeavesTheClipboardAlone)
{
    HaulmarkRun run;
    Open(run);
    SelectAll(run);
    // Removed after the listing, so the file is still selected in the list but its fetch fails.
    // The other file can still be fetched, which makes this a copy that fails in part.
    ASSERT_TRUE(QFile::remove(server.Root() + "/pub/two.bin"));
    // A known content, so that the test can tell an untouched clipboard from one that was emptied
    // or half filled.
    clipboard.SetFiles({"/kept"});
    const int before = clipboard.changes;
    run.Doc()->OnEditCopy();
    EXPECT_EQ(clipboard.changes, before);
    EXPECT_EQ(LocalFiles(*clipboard.Data()), std::vector<QString>{"/kept"});
    EXPECT_TRUE(run.Doc()->m_bFetchIdle);
}

TEST_F(ClipboardDragTest, PastingAFileManagersCopyTwiceSendsItTwice)
{
    HaulmarkRun run;
    Open(run);
    CFtpDoc& doc = *run.Doc();
    // With nothing on the clipboard there is nothing to paste.
    EXPECT_FALSE(Enabled(doc, ui::ID_EDIT_PASTE));
    const QString path = local.filePath("pasted.dat");
    WriteFile(path, QByteArray(50000, '\x33'));
    clipboard.SetFiles({path});
    EXPECT_TRUE(Enabled(doc, ui::ID_EDIT_PASTE));
    // Waiting for the session to fall idle keeps the two pastes apart. The second must send the
    // file again although the server already has the same one, hence the two STOR lines below.
    for (int i = 0; i < 2; ++i) {
        doc.OnEditPaste();
        ASSERT_TRUE(SpinUntil([&] { return Idle(run); }));
    }
    EXPECT_EQ(ReadFile(server.Root() + "/pub/pasted.dat"), QByteArray(50000, '\x33'));
    EXPECT_EQ(Count(run.LogText(), "STOR "), 2) << run.LogText();
    // Text is offered the copy cursor, but a drop of it is refused.
    QMimeData text;
    text.setText("hello");
    EXPECT_NE(doc.DragOver(nullptr, &text, 0, {}), browser::DROPEFFECT_NONE);
    EXPECT_FALSE(doc.Drop(nullptr, &text, browser::DROPEFFECT_COPY, {}));
    // Data without any URL or text must switch Paste off again.
    clipboard.SetData(std::make_unique<QMimeData>());
    EXPECT_FALSE(Enabled(doc, ui::ID_EDIT_PASTE));
}

TEST_F(ClipboardDragTest, AClipboardThatOutlivesItsDocumentNeverWritesIntoIt)
{
    {
        // The inner block ends the whole program while the clipboard, a member of the fixture,
        // keeps the copied data.
        HaulmarkRun run;
        Open(run);
        SelectAll(run);
        run.Doc()->OnEditCopy();
        ASSERT_NE(clipboard.Data(), nullptr);
    }
    // Under ASan, a write into the gone document would stop the test here.
    EXPECT_EQ(LocalFiles(*clipboard.Data()).size(), 2u);
    clipboard.Clear();
}

// Opens the block without asking for its creation, so that looking for it cannot bring it into
// being.
bool BlockExists()
{
    const int fd = ::shm_open(("/" + browser::StatusBlock::Name()).c_str(), O_RDONLY, 0);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Reads the first two words of the block: the state and the value reported with it. Without a
// block the result is -1 and -1, which no test expects. The mapping stays valid after the
// descriptor is closed.
std::pair<std::int32_t, std::int32_t> BlockWords()
{
    const int fd = ::shm_open(("/" + browser::StatusBlock::Name()).c_str(), O_RDONLY, 0);
    if (fd < 0)
        return {-1, -1};
    void* view = ::mmap(nullptr, 8, PROT_READ, MAP_SHARED, fd, 0);
    ::close(fd);
    const auto* words = static_cast<const std::int32_t*>(view);
    const std::pair<std::int32_t, std::int32_t> result{words[0], words[1]};
    ::munmap(view, 8);
    return result;
}

// Keeps every status text in the order it came, so that a test can check the sequence and not just
// the last one.
class RecordingContainer : public fw::TestContainer {
public:
    void SetStatusText(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

TEST(StatusBlockTest, TheFirstReportInPlaceMakesTheBlockAndOutsideNoneIsMade)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    CFtpDoc& doc = *run.Doc();
    // Outside a container the report is still accepted and changes the document's own state; only
    // the shared block is not made.
    EXPECT_TRUE(doc.SetStatus(engine::SessionStatus::Receiving, 5));
    EXPECT_FALSE(BlockExists());
    EXPECT_EQ(doc.GetStatusState(), 4);

    RecordingContainer container;
    doc.SetClientSite(&container, true);
    ASSERT_TRUE(doc.ActivateInPlace());
    // Activation starts again from 0: the 4 from the earlier report is not carried over.
    EXPECT_EQ(doc.GetStatusState(), 0);
    EXPECT_TRUE(doc.SetStatus(engine::SessionStatus::Connected, 7));
    ASSERT_TRUE(BlockExists());
    EXPECT_EQ(BlockWords(), std::make_pair(2, 7));
    // The container heard the block's name, then an empty text.
    ASSERT_GE(container.texts.size(), 2u);
    // The block's name ends in the process id in hexadecimal, so a process with id 255 would
    // announce "~~~FYoff". Two running programs thus get different names.
    EXPECT_EQ(container.texts[0], "~~~FYo" + QString::number(::getpid(), 16).toStdString());
    EXPECT_EQ(container.texts[1], "");
    // A state of 0 never reaches the block.
    doc.SetStatus(static_cast<engine::SessionStatus>(0), 9);
    // The value still moves from 7 to 9, while the state word keeps its 2.
    EXPECT_EQ(BlockWords(), std::make_pair(2, 9));
    // The container is declared after the run and is destroyed before it, so the document has to
    // let go of it here.
    doc.DeactivateInPlace();
    doc.SetClientSite(nullptr, false);
}

TEST(StatusBlockTest, ANewBlockHoldsDisconnectedAndGoesWithItsOwner)
{
    {
        browser::StatusBlock block;
        ASSERT_TRUE(block.Create());
        // State 3 with value 0 is what a reader finds before the first report.
        EXPECT_EQ(BlockWords(), std::make_pair(3, 0));
        struct stat info {};
        const int fd = ::shm_open(("/" + browser::StatusBlock::Name()).c_str(), O_RDONLY, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fstat(fd, &info), 0);
        ::close(fd);
        // Masking with 0777 leaves the permission bits alone: the owner may read and write, and
        // nobody else has access.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }
    // The block's name disappears with the object, so the next program finds no stale state.
    EXPECT_FALSE(BlockExists());
}

TEST(ComboBarTest, EveryTextIsShownAndTheStoredWordComesBackMarked)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    struct Case {
        std::string text;
        bool replaced;
        std::string result;
    };
    // The upper-case text comes back unmarked, so the comparison heeds case. The text that matches
    // is returned whole with the remark appended, and the others leave the result empty.
    for (const Case& c :
         {Case{"ftp.example.org", false, ""},
          Case{"what the fuck", true, "what the fuck - Don't swear"}, Case{"FUCK", false, ""}}) {
        // A box is expected for each text, replaced or not; AllUsed at the end fails if one of
        // them was not shown.
        run.boxes.Expect(c.text, ui::IDOK);
        std::string result;
        EXPECT_EQ(run.Doc()->OnComboText(c.text, result), c.replaced) << c.text;
        EXPECT_EQ(result, c.result);
    }
    EXPECT_TRUE(run.boxes.AllUsed());
}

}  // namespace
}  // namespace zl::test
