/*
 * Puts together a small application with one document type, its frame and its view, and checks how
 * commands, files and closing work across them. The application creates the three objects through
 * its document template when a file is opened, with an empty path standing for a new document.
 * Command handlers write the name of their level into one shared trail, which shows who took a
 * command. File tests save into a temporary folder, reopen the result and compare raw bytes.
 * Frames are deleted or closed before the application object goes out of scope.
 */
#include "platform/archive/archive.h"
#include "platform/module/module_table.h"
#include "platform/storage/compound_file.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QWidget>

#include <fstream>
#include <string>
#include <vector>

namespace zl::ui {
namespace {

constexpr unsigned kTemplateId = 300;
// Fields are separated by newlines and an empty one still holds its place. The first shows up in
// the window title, the fourth is the file filter's text and the fifth the extension.
const ModuleStrings templateStrings{
    {kTemplateId, "Notes\n\nNote\nNotes (*.nts)\n.NTS\nTest.Notes\nNote File"},
};
constexpr CLSID kNotesClass{0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};

// One list for the whole test program, so it must be cleared before each check; the fixture clears
// it only once per test.
std::vector<std::string>& Trail()
{
    static std::vector<std::string> trail;
    return trail;
}

class NoteView : public QWidget, public CView {
public:
    explicit NoteView(QWidget* parent) : QWidget(parent)
    {
        OnCommandId(ID_EDIT_COPY, [] { Trail().push_back("view"); });
    }
    QWidget* Widget() override { return this; }
    // Keeps only the hint of each update, so the tests can see which calls reached the view and in
    // what order.
    void OnUpdate(CView*, std::intptr_t hint) override { updates.push_back(hint); }
    std::vector<std::intptr_t> updates;
};

class NoteDoc : public CDocument {
public:
    NoteDoc()
    {
        EnableCompoundFile();
        SetStorageClassId(kNotesClass);
        OnCommandId(ID_EDIT_COPY, [] { Trail().push_back("document"); });
        OnCommandId(ID_EDIT_PASTE, [] { Trail().push_back("document"); });
        // Read anew at each update, so changing canPaste shows on a button only after the next
        // UpdateCommandActions.
        OnUpdateCommandUI(ID_EDIT_PASTE, [this](CmdUI& ui) { ui.Enable(canPaste); });
    }
    // One routine for both directions, so storing and loading have to handle the same fields in
    // the same order.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << text;
        } else {
            ar >> text;
        }
    }
    // Clears the old text before a file is read, which is why a load that fails halfway leaves an
    // empty document.
    void DeleteContents() override { text.clear(); }
    std::string text;
    bool canPaste = false;
};

class NoteFrame : public CFrameWnd {
public:
    NoteFrame()
    {
        for (unsigned id : {ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_CUT, ID_APP_ABOUT})
            OnCommandId(id, [] { Trail().push_back("frame"); });
        auto* bar = addToolBar("Edit");
        // Undo gets a button but no frame handler, so pressing it shows that a toolbar action
        // travels on to the application.
        for (unsigned id : {ID_EDIT_PASTE, ID_EDIT_CUT, ID_EDIT_UNDO}) {
            QAction* action = bar->addAction(QString::number(id));
            SetCommandId(action, id);
            RouteAction(action);
        }
    }
    QAction* Button(unsigned id) const
    {
        for (QAction* action : findChildren<QAction*>()) {
            if (CommandIdOf(action) == id)
                return action;
        }
        return nullptr;
    }
};

class NotesApp : public WinApp {
public:
    NotesApp() : WinApp("Notes")
    {
        OnCommandId(ID_EDIT_COPY, [] { Trail().push_back("application"); });
        OnCommandId(ID_APP_ABOUT, [] { Trail().push_back("application"); });
        OnCommandId(ID_EDIT_UNDO, [] { Trail().push_back("application"); });
        // The template keeps factories and not objects: document, frame and view are made when a
        // document is opened.
        AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            kTemplateId, [] { return new NoteDoc; }, [] { return new NoteFrame; },
            [](QWidget* parent) { return new NoteView(parent); }));
    }
};

class DocumentFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        Trail().clear();
        ASSERT_TRUE(folder.isValid());
    }
    std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
    // Delivers pending deleteLater requests for all objects. No event loop runs in these tests, so
    // without this a closed frame would still exist when it is checked.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir folder;
};

TEST_F(DocumentFrameTest, CommandsRouteFromTheViewThroughDocumentAndFrameToTheApplication)
{
    NotesApp app;
    auto* doc = dynamic_cast<NoteDoc*>(app.OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<NoteFrame*>(doc->GetFrames().at(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(app.GetMainWnd(), frame);
    EXPECT_EQ(frame->GetActiveDocument(), doc);

    struct Case {
        unsigned id;
        const char* handledBy;
    };
    // The handlers overlap: copy is registered on all four levels, paste on document and frame,
    // cut on the frame, undo on the application. Each case thus shows that the earliest level
    // wins.
    for (const Case& c : {Case{ID_EDIT_COPY, "view"}, Case{ID_EDIT_PASTE, "document"},
                          Case{ID_EDIT_CUT, "frame"}, Case{ID_EDIT_UNDO, "application"}}) {
        Trail().clear();
        EXPECT_TRUE(frame->RouteCommand(c.id));
        EXPECT_EQ(Trail(), std::vector<std::string>{c.handledBy}) << c.id;
    }
    // An id without a handler on any level comes back as false, so the caller can tell it was not
    // handled.
    EXPECT_FALSE(frame->RouteCommand(ID_EDIT_FIND));

    // The document's update handler decides before the frame's handler would enable it.
    frame->UpdateCommandActions();
    EXPECT_FALSE(frame->Button(ID_EDIT_PASTE)->isEnabled());
    EXPECT_TRUE(frame->Button(ID_EDIT_CUT)->isEnabled());
    doc->canPaste = true;
    frame->UpdateCommandActions();
    EXPECT_TRUE(frame->Button(ID_EDIT_PASTE)->isEnabled());
    Trail().clear();
    frame->Button(ID_EDIT_UNDO)->trigger();
    EXPECT_EQ(Trail(), std::vector<std::string>{"application"});

    // Without an active view the document still comes before the frame.
    frame->SetActiveView(nullptr);
    // The view also handles copy, so the document's name in the trail shows that the view was left
    // out.
    Trail().clear();
    frame->RouteCommand(ID_EDIT_COPY);
    EXPECT_EQ(Trail(), std::vector<std::string>{"document"});
    delete frame;
}

TEST_F(DocumentFrameTest, SavedDocumentIsACompoundFileThatOpensAgain)
{
    NotesApp app;
    // Prepares the recent file list, whose first entry is compared after the save.
    app.LoadStdProfileSettings(4);
    auto* doc = dynamic_cast<NoteDoc*>(app.OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "Untitled");
    EXPECT_EQ(doc->GetFrames().at(0)->windowTitle().toStdString(), "Untitled - Notes");
    auto* view = dynamic_cast<NoteView*>(doc->GetViews().at(0));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->updates, std::vector<std::intptr_t>{0});  // the initial update
    doc->UpdateAllViews(nullptr, 7);
    // The view passed in is the sender and is skipped, so hint 8 never appears in its updates.
    doc->UpdateAllViews(view, 8);
    EXPECT_EQ(view->updates, (std::vector<std::intptr_t>{0, 7}));

    // Save As proposes the title with the template's extension and takes the chosen name.
    test::FakeFileDialogs dialogs;
    const std::string path = Path("first.nts");
    dialogs.Expect({true, {path}, 1});
    doc->text = "hello";
    doc->SetModifiedFlag();
    // The document has no path yet, so a plain Save has to ask for a name and goes through the
    // file dialog.
    ASSERT_TRUE(doc->GetFrames().at(0)->RouteCommand(ID_FILE_SAVE));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // Title plus extension as the template spells it, in capitals; the path the user picks is then
    // used exactly as given.
    EXPECT_EQ(dialogs.requests[0].fileName, "Untitled.NTS");
    EXPECT_EQ(dialogs.requests[0].filter, "Notes (*.nts)|*.NTS|All Files (*.*)|*.*||");
    EXPECT_EQ(dialogs.requests[0].defaultExtension, "NTS");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetPathName(), path);
    EXPECT_EQ(doc->GetTitle(), "first.nts");
    EXPECT_EQ((*app.GetRecentFileList())[0], path);

    const std::optional<CompoundFile> file = ReadCompoundFile(path);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->classId, kNotesClass);
    // A short string is stored as one length byte followed by its characters: 5, then hello.
    EXPECT_EQ(file->contents, (std::vector<std::uint8_t>{5, 'h', 'e', 'l', 'l', 'o'}));

    // The same document opens the file again; a saved document is not asked about.
    doc->text = "changed";
    // The text was changed without setting the modified flag, so reopening asks nothing and the
    // text from the file replaces it.
    EXPECT_EQ(app.OpenDocumentFile(path), doc);
    EXPECT_EQ(doc->text, "hello");
    EXPECT_FALSE(doc->IsModified());
    delete doc->GetFrames().at(0);
}

TEST_F(DocumentFrameTest, BadFilesAndFailedSavesAreReportedAndChangeNothing)
{
    NotesApp app;
    auto* doc = dynamic_cast<NoteDoc*>(app.OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    const std::string good = Path("good.nts");
    doc->text = "kept";
    ASSERT_TRUE(doc->OnSaveDocument(good));

    test::FakeMessageBoxes boxes;
    // Not a compound file at all.
    const std::string junk = Path("junk.nts");
    std::ofstream(junk) << "not a compound file";
    boxes.Expect("Failed to open document.", IDOK);
    EXPECT_EQ(app.OpenDocumentFile(junk), nullptr);
    // A compound file whose archive ends too early: nothing of it stays in the document.
    const std::string cut = Path("cut.nts");
    // The length byte promises 9 characters but only two follow, so the container is valid and
    // reading the text fails.
    ASSERT_TRUE(WriteCompoundFile(cut, CompoundFile{kNotesClass, {9, 'a', 'b'}}));
    doc->text = "before";
    boxes.Expect("Unexpected file format.", IDOK);
    EXPECT_FALSE(doc->OnOpenDocument(cut));
    // Neither "before" nor the two characters that could be read remain.
    EXPECT_EQ(doc->text, "");
    EXPECT_FALSE(doc->IsModified());

    // A save that cannot be written leaves the flag set and no file behind.
    doc->text = "new";
    doc->SetModifiedFlag();
    // Treats a regular file as a folder, so the path can't be created, whatever rights the test
    // runs with.
    const std::string nowhere = good + "/inside.nts";
    boxes.Expect("Failed to save document.", IDOK);
    EXPECT_FALSE(doc->DoSave(nowhere));
    EXPECT_TRUE(doc->IsModified());
    // The earlier file still holds its own text, 4 and then kept: the failed save didn't touch it.
    EXPECT_EQ(ReadCompoundFile(good)->contents, (std::vector<std::uint8_t>{4, 'k', 'e', 'p', 't'}));
    delete doc->GetFrames().at(0);
}

TEST_F(DocumentFrameTest, ClosingTheFrameAsksTheModifiedDocument)
{
    NotesApp app;
    auto* doc = dynamic_cast<NoteDoc*>(app.OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    // A QPointer turns null when its object is destroyed, so the test can ask whether the frame
    // still exists.
    QPointer<CFrameWnd> frame = doc->GetFrames().at(0);
    doc->SetModifiedFlag();
    test::FakeMessageBoxes boxes;
    boxes.Expect("Save changes to Untitled?", IDCANCEL);
    frame->close();
    // Needed here as well: had the cancelled close requested a deletion, it would take effect now
    // and the next line would notice.
    Flush();
    ASSERT_TRUE(frame);
    EXPECT_EQ(app.GetDocTemplate()->GetDocument(), doc);

    boxes.Expect("Save changes to Untitled?", IDNO);
    frame->close();
    Flush();
    EXPECT_FALSE(frame);
    // Answering No discards the changes; the document goes with its last frame and the template
    // lets go of it.
    EXPECT_EQ(app.GetDocTemplate()->GetDocument(), nullptr);
}

}  // namespace
}  // namespace zl::ui
