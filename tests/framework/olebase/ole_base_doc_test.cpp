/*
 * Runs the document base through its stored header, titles, saving, embedding, and start and stop
 * rules, and checks string inserts and the progress note as well. Each fixture test begins with a
 * new SiteDoc in a RecordingFrame, sets public members, calls the base and compares flags, archive
 * bytes or fake dialog requests. TestContainer plays the embedding side: SetClientSite attaches
 * it, and the tests detach it again before it goes out of scope, because the document outlives it.
 */
#include "framework/notedialog/progress_note_dlg.h"
#include "framework/olebase/ole_base_srvr_item.h"
#include "framework/resource/format_res_string.h"
#include "framework/resource/resource_library.h"
#include "platform/module/module_table.h"
#include "platform/storage/compound_file.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/ole_exception.h"
#include "platform/ui/services/screenshot.h"
#include "tests/framework/olebase/doc_fixture.h"
#include "tests/framework/olebase/test_container.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zl::fw {
namespace {

// The template string is split at its newlines; the fifth part, ".FTP", is the extension that Save
// As appends further down. The strings have to be in place before a fixture opens a document with
// kSiteTemplate.
const ModuleStrings programStrings{
    {kSiteTemplate, "Quillon FTP\n\nSite\nSites (*.ftp)\n.FTP\nQuillonFTP\nFTP Site"},
    {0xE100, "Create a new site\nNew"},
    {0xE101, "Open a site file\nOpen"},
    {0xE103, "Save the site\nSave"},
    {32782, "Save the site to the Wayfile\nSave To Wayfile"},
    {0xE122, "Copy the selection\nCopy"},
    {0xE125, "Paste\nPaste"},
    {0xE120, "Delete the selection\nDelete"},
    {106, "Stop the transfer\nStop"},
};

using Bytes = std::vector<std::uint8_t>;

// A frame that records the commands that reach it.
class RecordingFrame : public zl::ui::CFrameWnd {
public:
    // Counting the exit command here lets a test see that the end of the program was asked for
    // while the test program runs on.
    RecordingFrame()
    {
        OnCommandId(zl::ui::ID_APP_EXIT, [this] { ++exits; });
    }
    int exits = 0;
};

class OleBaseDocTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before the first widget, so this precedes the frame.
        zl::test::qtApp();
        ASSERT_TRUE(folder.isValid());
        doc = app.NewDocument([] { return new RecordingFrame; });
        ASSERT_NE(doc, nullptr);
        frame = dynamic_cast<RecordingFrame*>(doc->GetFrames().at(0));
    }
    // The frame goes here, while app and folder still exist; the fixture's members are destroyed
    // only after TearDown.
    void TearDown() override { delete frame; }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }

    SiteApp app;
    QTemporaryDir folder;
    SiteDoc* doc = nullptr;
    RecordingFrame* frame = nullptr;
};

Bytes Store(SiteDoc& doc)
{
    CArchive ar(CArchive::store);
    doc.Serialize(ar);
    return ar.Bytes();
}

TEST_F(OleBaseDocTest, HeaderIsWrittenWithAFourByteFlagAndReadInBothForms)
{
    doc->url = "ftp://u:@h:21";
    doc->name = "h";
    const Bytes written = Store(*doc);
    Bytes expected{0, 0, 0, 0, 13};
    for (char ch : std::string("ftp://u:@h:21"))
        expected.push_back(static_cast<std::uint8_t>(ch));
    // The name appears twice because SiteDoc hands it out as the description too.
    expected.insert(expected.end(), {1, 'h', 1, 'h'});
    EXPECT_EQ(written, expected);

    struct Case {
        const char* what;
        Bytes bytes;
        int linkOnly;
        std::string url;
    };
    // The two forms are told apart by the bytes after the first: the four-byte flag goes on with
    // zeros or 0xFF, while the one-byte flag is followed at once by the URL's length, 3. In the
    // last case all four flag bytes are consumed, yet m_bLinkOnly holds just 0xFF.
    const std::vector<Case> cases = {
        {"32-bit form", {0, 0, 0, 0, 3, 'u', 'r', 'l', 1, 'd', 1, 'n'}, 0, "url"},
        {"32-bit link", {1, 0, 0, 0, 3, 'u', 'r', 'l', 1, 'd', 1, 'n'}, 1, "url"},
        {"one-byte form", {0, 3, 'u', 'r', 'l', 1, 'd', 1, 'n'}, 0, "url"},
        {"one-byte link", {1, 3, 'u', 'r', 'l', 1, 'd', 1, 'n'}, 1, "url"},
        {"flag with 0xFF bytes",
         {0xFF, 0xFF, 0xFF, 0xFF, 3, 'u', 'r', 'l', 1, 'd', 1, 'n'},
         0xFF,
         "url"},
    };
    for (const Case& c : cases) {
        CArchive ar(CArchive::load, c.bytes);
        doc->Serialize(ar);
        EXPECT_EQ(doc->m_bLinkOnly, c.linkOnly) << c.what;
        EXPECT_EQ(doc->m_strItemURL, c.url) << c.what;
        EXPECT_EQ(doc->m_strItemDescription, "d") << c.what;
        EXPECT_EQ(doc->m_strItemName, "n") << c.what;
    }

    // A URL of 300 characters goes with the archive's long length and comes back whole.
    doc->url = std::string(300, 'x');
    const Bytes longForm = Store(*doc);
    // Skips the four flag bytes. 0xFF announces a two-byte length with the low byte first: 0x012C
    // is 300.
    EXPECT_EQ(Bytes(longForm.begin() + 4, longForm.begin() + 7), (Bytes{0xFF, 0x2C, 0x01}));
    CArchive back(CArchive::load, longForm);
    doc->Serialize(back);
    EXPECT_EQ(doc->m_strItemURL, std::string(300, 'x'));

    // Too short in either form. Even with a one-byte flag, the other two zeros would be an empty
    // URL and an empty description, and the name would be missing.
    CArchive cut(CArchive::load, Bytes{0, 0, 0});
    EXPECT_THROW(doc->Serialize(cut), ArchiveError);
}

TEST_F(OleBaseDocTest, TitleFollowsItemNameAndFolder)
{
    struct Case {
        std::string name;
        std::string path;
        bool wayfile;
        std::string wayfilePath;
        std::string title;
        bool wayfileAfter;
    };
    // Without an item name the path plays no part. Otherwise the last folder is named, "/" for the
    // root. "Wayfile" takes the folder's place only if the copy flag is set and the path equals
    // the stored Wayfile path.
    const std::vector<Case> cases = {
        {"", "", false, "", "Untitled", false},
        {"", "/home/u/Sites/a.ftp", false, "", "Untitled", false},
        {"my site", "", false, "", "my site", false},
        {"my site", "/home/u/Sites/a.ftp", false, "", "my site in Sites", false},
        {"my site", "/a.ftp", false, "", "my site in /", false},
        {"my site", "/w/x.tmp", true, "/w/x.tmp", "my site in Wayfile", true},
        {"my site", "/home/u/Sites/a.ftp", true, "/w/x.tmp", "my site in Sites", false},
        // An item name that looks like an insert stays as it is.
        {"%2 and %1", "/s/Sites/a.ftp", false, "", "%2 and %1 in Sites", false},
    };
    for (const Case& c : cases) {
        doc->name = c.name;
        doc->m_bWayfileCopy = c.wayfile;
        doc->m_strWayfilePath = c.wayfilePath;
        doc->SetPathName(c.path, false);
        // The argument does not reach the title; the call makes the document work it out from the
        // item name and path set above.
        doc->SetTitle("ignored");
        EXPECT_EQ(doc->GetTitle(), c.title) << c.path;
        // Moving to a path other than the Wayfile's also drops the copy flag, as the row with
        // a.ftp and "/w/x.tmp" shows.
        EXPECT_EQ(doc->m_bWayfileCopy, c.wayfileAfter) << c.path;
    }
}

TEST_F(OleBaseDocTest, WayfileTemporariesStayOffTheRecentList)
{
    // The recent list is dereferenced in the loop below, so it is set up first.
    app.LoadStdProfileSettings(4);
    struct Case {
        const char* path;
        bool listed;
    };
    // The check ignores case, as Site.TMP shows, but ending in ".tmp" is not enough to be left
    // out: a.tmp.tmp is listed.
    for (const Case& c : {Case{"/w/Site.TMP", false}, Case{"/w/a.tmp.ftp", true},
                          Case{"/w/a.tmp.tmp", true}, Case{"/w/a.ftp", true}}) {
        doc->SetPathName(c.path);
        // A listed path moves to the top; one that is left out leaves the previous entry there.
        EXPECT_EQ((*app.GetRecentFileList())[0] == c.path, c.listed) << c.path;
    }
}

TEST_F(OleBaseDocTest, SavingAnUnnamedSiteProposesTheCleanedTitle)
{
    doc->name = "my site #1";
    // A changed name reaches the title only through this call. "my site #1" then loses its spaces
    // and the "#", and the template's extension makes it "mysite1.FTP".
    doc->SetTitle({});
    doc->SetModified(1);
    zl::test::FakeFileDialogs dialogs;
    dialogs.Expect({false, {}, 0});
    EXPECT_FALSE(doc->DoSave({}));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].fileName, "mysite1.FTP");
    EXPECT_EQ(dialogs.requests[0].kind, zl::ui::FileDialogRequest::Kind::SaveAs);
    // A cancelled dialog must leave the mark in place, or the change could later be dropped
    // without a question.
    EXPECT_TRUE(doc->m_bContentChanged);

    const std::string path = Path("mysite1.FTP");
    dialogs.Expect({true, {path}, 1});
    EXPECT_TRUE(doc->DoSave({}));
    EXPECT_FALSE(doc->m_bContentChanged);
    EXPECT_FALSE(doc->IsModified());
    const std::optional<CompoundFile> file = ReadCompoundFile(path);
    ASSERT_TRUE(file.has_value());
    // The zero flag shows that a normal save writes the full site and not a link.
    EXPECT_EQ(Bytes(file->contents.begin(), file->contents.begin() + 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(doc->GetPathName(), path);
}

TEST_F(OleBaseDocTest, SaveModifiedAnswers)
{
    zl::test::FakeMessageBoxes boxes;
    zl::test::FakeFileDialogs dialogs;
    doc->name = "h";

    doc->SetModified(1);
    boxes.Expect("Save changes", zl::ui::IDCANCEL);
    // False tells the caller to stop what it was doing, and both marks stay as they were.
    EXPECT_FALSE(doc->SaveModified());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->m_bContentChanged);

    boxes.Expect("Save changes", zl::ui::IDNO);
    // No lets the caller go on and forgets the change without writing it.
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(doc->m_bContentChanged);

    doc->SetModified(1);
    boxes.Expect("Save changes", zl::ui::IDYES);
    // The document has no path yet, so Yes leads on to Save As, and that answer is needed too.
    dialogs.Expect({true, {Path("h.ftp")}, 1});
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->m_bContentChanged);
    EXPECT_TRUE(ReadCompoundFile(Path("h.ftp")).has_value());

    // Only marked modified and not to be asked: saved under its name without a prompt.
    doc->m_bAskToSave = false;
    // Mode 2 marks the document modified without a content change. The save goes to h.ftp, the
    // path taken by the step before, so no answers are queued.
    doc->SetModified(2);
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_FALSE(doc->IsModified());

    // An embedded document is stored by its container.
    TestContainer container;
    doc->SetClientSite(&container, true);
    doc->m_bAskToSave = true;
    doc->SetModified(1);
    // Asking is on and the content has changed, yet no box appears: the container's counter shows
    // where the save went.
    EXPECT_TRUE(doc->SaveModified());
    EXPECT_EQ(container.saves, 1);
    // File commands are for a document of its own, not for one a container holds.
    QAction save;
    zl::ui::SetCommandId(&save, zl::ui::ID_FILE_SAVE);
    zl::ui::ActionCmdUI embeddedUi(&save);
    frame->RouteUpdate(embeddedUi);
    EXPECT_FALSE(save.isEnabled());
    // Makes the document its own again, so the same command must now come out enabled.
    doc->SetClientSite(nullptr, false);
    zl::ui::ActionCmdUI ownUi(&save);
    frame->RouteUpdate(ownUi);
    EXPECT_TRUE(save.isEnabled());
}

TEST_F(OleBaseDocTest, SetModifiedModes)
{
    struct Case {
        int mode;
        bool modified;
        bool changed;
    };
    // Mode 1 sets both marks and mode 2 only the first; 3 and -1 leave both off after the reset.
    for (const Case& c : {Case{0, false, false}, Case{1, true, true}, Case{2, true, false},
                          Case{3, false, false}, Case{-1, false, false}}) {
        doc->SetModified(0);
        doc->SetModified(c.mode);
        EXPECT_EQ(doc->IsModified(), c.modified) << c.mode;
        EXPECT_EQ(doc->m_bContentChanged, c.changed) << c.mode;
    }
    // Mode 2 must not take back a content change already noted, since that mark decides whether
    // SaveModified asks.
    doc->SetModified(1);
    doc->SetModified(2);
    EXPECT_TRUE(doc->m_bContentChanged);
}

TEST_F(OleBaseDocTest, DocumentStartsOnceWhileTheMainWindowIsVisible)
{
    frame->hide();
    // A call while the window is hidden is not counted as a start, so the next one with the window
    // visible still does the work.
    doc->StartDocument();
    EXPECT_EQ(doc->starts, 0);
    frame->show();
    doc->StartDocument();
    doc->StartDocument();
    EXPECT_EQ(doc->starts, 1);
    doc->StopDocument();
    doc->StopDocument();
    EXPECT_EQ(doc->stops, 1);
    // Stopping opens the way for another start; repeated starts or stops in between have no
    // effect.
    doc->StartDocument();
    EXPECT_EQ(doc->starts, 2);
}

TEST_F(OleBaseDocTest, EnsureNamedAsksTheDocumentAndEndsTheProgram)
{
    TestContainer container;
    doc->SetClientSite(&container, true);
    doc->name = "h";
    EXPECT_TRUE(doc->EnsureNamed());
    EXPECT_TRUE(doc->prompts.empty());

    doc->name.clear();
    // The result is false although the prompt supplied a name: the name is kept, but the program
    // is asked to end all the same.
    EXPECT_FALSE(doc->EnsureNamed());
    ASSERT_EQ(doc->prompts.size(), 1u);
    EXPECT_EQ(doc->prompts[0], container.Site());
    EXPECT_EQ(doc->name, "new site");
    // Pending events have to run before the exit command shows up in the frame's counter.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->exits, 1);

    doc->name.clear();
    doc->promptGives = false;
    container.offersSite = false;
    // Written out instead of EXPECT_THROW so that the status can be read. ADD_FAILURE does not
    // leave the test, so the container is still detached at the end.
    try {
        doc->EnsureNamed();
        ADD_FAILURE() << "no exception";
    } catch (const zl::ui::COleException& e) {
        EXPECT_EQ(e.Status(), 0x00040180);
    }
    // A container that offers no site leaves the prompt without a parent window.
    EXPECT_EQ(doc->prompts.back(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->exits, 2);
    doc->SetClientSite(nullptr, false);
}

TEST_F(OleBaseDocTest, ServerItemReportsDrawsAndShowsTheSite)
{
    auto* item = dynamic_cast<COleBaseSrvrItem*>(doc->GetEmbeddedItem());
    ASSERT_NE(item, nullptr);
    QSize size;
    EXPECT_TRUE(item->OnGetExtent(zl::ui::DVASPECT_CONTENT, size));
    EXPECT_EQ(size, QSize(12000, 6000));
    // An aspect that is not supported must leave the caller's size alone, hence a start value that
    // can be recognised.
    QSize icon(1, 1);
    EXPECT_FALSE(item->OnGetExtent(zl::ui::DVASPECT_ICON, icon));
    EXPECT_EQ(icon, QSize(1, 1));

    QImage image(120, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        EXPECT_TRUE(item->OnDraw(painter, size));
    }
    EXPECT_EQ(QColor(image.pixel(60, 30)), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(QColor(image.pixel(0, 30)), QColor(Qt::white));

    // Linked, the item writes nothing; embedded, the whole header.
    CArchive linked(CArchive::store);
    item->Serialize(linked);
    EXPECT_TRUE(linked.Bytes().empty());
    TestContainer container;
    doc->SetClientSite(&container, true);
    CArchive embedded(CArchive::store);
    item->Serialize(embedded);
    // Name and URL are still empty: four flag bytes plus one zero length byte for each of the
    // three strings.
    EXPECT_EQ(embedded.Bytes().size(), 4u + 3u);

    // Both are needed before OnShow: a nameless embedded document would prompt, and a hidden frame
    // would keep it from starting.
    doc->name = "h";
    frame->show();
    item->OnShow();
    item->OnShow();
    EXPECT_EQ(doc->starts, 1);
    doc->SetClientSite(nullptr, false);
    item->Release();
    EXPECT_EQ(doc->GetEmbeddedItem() == nullptr, false);  // a new one on demand
    doc->GetEmbeddedItem()->Release();
}

TEST(FormatResStringTest, InsertsAreCopiedOnceAndTheResultIsBounded)
{
    struct Case {
        const char* format;
        std::vector<std::string> inserts;
        std::string result;
    };
    // Inserted text is not scanned again, so a "%2" that arrives through %1 stays. "%%" gives one
    // percent sign; a number without an insert and a lone "%" at the end stay as written.
    const std::vector<Case> cases = {
        {"%1 in %2", {"site", "Sites"}, "site in Sites"},
        {"%1 in %2", {"%2", "%1"}, "%2 in %1"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"100%% and %3", {"a"}, "100% and %3"},
        {"trailing %", {}, "trailing %"},
    };
    for (const Case& c : cases) {
        // A braced list has its length fixed in the source, so each number of inserts used in the
        // table needs its own call.
        const std::string result = c.inserts.size() == 2
                                       ? FormatInserts(c.format, {c.inserts[0], c.inserts[1]})
                                   : c.inserts.size() == 1 ? FormatInserts(c.format, {c.inserts[0]})
                                                           : FormatInserts(c.format, {});
        EXPECT_EQ(result, c.result) << c.format;
    }
    const std::string huge(5000, 'x');
    // Three inserts of 5000 would make 15000 bytes; the result stops at 1023.
    EXPECT_EQ(FormatInserts("%1%1%1", {huge}).size(), 1023u);
    // A character of two bytes is never cut in half at the limit.
    std::string wide(1022, 'x');
    // 1022 bytes plus a two-byte letter make 1024, one over the limit, so the whole letter is
    // dropped and 1022 remain.
    wide += "\xC3\xA9";
    EXPECT_EQ(FormatInserts("%1", {wide}).size(), 1022u);
}

TEST_F(OleBaseDocTest, ProgressNoteShowsTheItemName)
{
    frame->show();
    // The percent signs are there to show that the item name is inserted as plain text and not
    // taken as a format.
    CProgressNoteDlg note("ftp.example.org %s %1");
    QWidget* window = note.GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(zl::ui::GetWindowText(note.GetDlgItem(IDC_WAYFILE_NOTE_TEXT)),
              "Saving \"ftp.example.org %s %1\" to the Wayfile...");
    zl::ui::SaveShot(window, "note");
}

}  // namespace
}  // namespace zl::fw
