/*
 * Runs the frame classes with a small application, document and container from the test support
 * code, and checks what a user or container would see of them. Most tests let SiteApp::NewDocument
 * build a SiteFrame, then reach its tool bars, status bar and splitter through the document or the
 * frame. State that outlives a frame, the stored bar layout and the SwissCheese value, is written
 * and cleared by the tests that need it. Closing a frame only schedules its deletion, so Flush has
 * to run before its absence is checked.
 */
#include "framework/frames/base_frame.h"
#include "framework/bars/ani_bar.h"
#include "framework/bars/combo_bar.h"
#include "framework/bars/dc_tool_bar.h"
#include "framework/bars/ws_status_bar.h"
#include "framework/frames/margin_splitter_wnd.h"
#include "framework/olebase/ole_base_frame.h"
#include "framework/registry/registry_key.h"
#include "framework/runtime/is_derived_from_class.h"
#include "platform/ui/controls/animation.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/services/bitmaps.h"
#include "platform/ui/services/screenshot.h"
#include "tests/framework/olebase/doc_fixture.h"
#include "tests/framework/olebase/test_container.h"
#include "tests/framework/trace_capture.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolTip>

#include <deque>
#include <string>
#include <vector>

namespace zl::fw {
namespace {

// A label that is also a view: Widget hands back the label itself, so one object serves both the
// Qt layout and the document's view list.
class PaneView : public QLabel, public zl::ui::CView {
public:
    PaneView(const QString& text, QWidget* parent) : QLabel(text, parent)
    {
        setAlignment(Qt::AlignCenter);
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // Without this a child label does not paint its own background, and the white set below
        // would not show.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }
    QWidget* Widget() override { return this; }
};

// The browser row above the log row, as the program's frames have them.
class SiteFrame : public CBaseFrame {
public:
    bool OnCreateClient(zl::ui::CCreateContext* context) override
    {
        splitter = new CMarginSplitterWnd;
        // A false return is passed on, so a frame without its splitter is not taken for a complete
        // one.
        if (!splitter->CreateStatic(this, 2, 1))
            return false;
        splitter->SetRowMargins(50, 50);
        splitter->CreateView(0, 0, new PaneView("Folders and files", splitter), QSize(200, 200),
                             context);
        splitter->CreateView(1, 0, new PaneView("Session log", splitter), QSize(200, 200), context);
        // From here on the main window owns the splitter.
        setCentralWidget(splitter);
        return true;
    }
    CMarginSplitterWnd* splitter = nullptr;
};

// Replaces the random source with a scripted queue, so the size and place of each hole are known
// beforehand.
class HoleFrame : public SiteFrame {
public:
    std::deque<int> sequence;

protected:
    int Random() override
    {
        // An exhausted queue yields 0 instead of failing, so a test must supply three values for
        // each hole it wants to control.
        const int value = sequence.empty() ? 0 : sequence.front();
        if (!sequence.empty())
            sequence.pop_front();
        return value;
    }
};

class SiteIPFrame : public COleBaseFrame {
public:
    bool OnCreateClient(zl::ui::CCreateContext* context) override
    {
        // The base class goes first; its failure ends the creation before a pane is made.
        if (!COleBaseFrame::OnCreateClient(context))
            return false;
        auto* pane = new PaneView("In place", this);
        setCentralWidget(pane);
        // The context may be null or lack a document. The pane is then shown but belongs to no
        // document.
        if (context != nullptr && context->m_pCurrentDoc != nullptr)
            context->m_pCurrentDoc->AddView(pane);
        return true;
    }
};

// Draws count button images side by side in 16-pixel cells, the form in which a tool bar bitmap is
// registered.
QPixmap ButtonStrip(int count)
{
    QPixmap strip(16 * count, 16);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    for (int i = 0; i < count; ++i) {
        // Spreads the hues evenly round the circle: with 8 buttons they are 45 degrees apart, so
        // neighbours are easy to tell apart in a screenshot.
        painter.setBrush(QColor::fromHsv(i * 360 / count, 160, 220));
        painter.setPen(Qt::darkGray);
        // Button 3, for example, has its cell at x = 48 and its shape from x = 50, which keeps a
        // transparent edge round each image.
        painter.drawRoundedRect(16 * i + 2, 2, 11, 11, 3, 3);
    }
    return strip;
}

class BaseFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        // Has to be registered before a frame is made, since the tool bars look their bitmap up by
        // this number during creation.
        zl::ui::RegisterBitmap(nullptr, 128, ButtonStrip(8));
    }
    static std::vector<unsigned> Ids(const DCToolBar* bar) { return bar->ButtonIds(); }
    // Objects given to deleteLater normally die in the event loop. No loop runs here, so their
    // deferred deletions are delivered by hand.
    static void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(BaseFrameTest, FrameHasToolBarsStatusPanesAndAMarginSplitter)
{
    SiteApp app;
    // Set before NewDocument, which builds the tool bars.
    app.bitmap = 128;
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
    ASSERT_NE(frame, nullptr);
    frame->resize(640, 420);

    // The application was asked once for its default bars, as no stored layout took their place.
    EXPECT_EQ(app.defaultBars, 1);
    // The application points at the frame's own bar array and status bar and holds no copies, so
    // both pointers are good only as long as the frame.
    EXPECT_EQ(app.m_pToolBars, &frame->m_toolBars);
    EXPECT_EQ(app.m_pStatusBar, frame->m_wndStatusBar);
    ASSERT_EQ(frame->m_toolBars.GetCount(), 1);
    DCToolBar* bar = frame->m_toolBars.GetToolBar(0);
    EXPECT_EQ(Ids(bar), app.mainBar);
    EXPECT_EQ(bar->CommandToIndex(0xE122), 5);
    EXPECT_EQ(bar->CommandToIndex(999), -1);
    std::string tip;
    EXPECT_TRUE(frame->OnToolTipText(32782, tip));
    EXPECT_EQ(tip, "Save To Wayfile");

    CWSStatusBar* status = frame->m_wndStatusBar;
    ASSERT_EQ(status->PaneCount(), 3);
    EXPECT_EQ(status->Pane(1), status->Progress());
    EXPECT_EQ(status->Pane(2), status->AnimationPane());
    EXPECT_EQ(status->GetState(), 3);
    // Nothing runs yet: no progress, and no busy bar.
    EXPECT_TRUE(status->Progress()->isHidden());
    // A QProgressBar whose minimum and maximum are both 0 shows a busy indicator, so even the idle
    // bar needs a real range.
    EXPECT_GT(status->Progress()->maximum(), status->Progress()->minimum());

    doc->name = "ftp.example.org";
    doc->SetTitle({});
    doc->ShowStatus(4, 0, "Receiving listing", 30, 100);
    EXPECT_EQ(status->GetMessageText(), "Receiving listing");
    EXPECT_EQ(status->Progress()->maximum(), 100);
    EXPECT_EQ(status->Progress()->value(), 30);
    EXPECT_TRUE(status->AnimationPane()->IsPlaying());
    // Moves the value from 30 to 60 without a text, and the message from the previous call has to
    // survive.
    doc->ShowStatusProgress(60, -1);
    EXPECT_EQ(status->Progress()->value(), 60);
    EXPECT_EQ(status->GetMessageText(), "Receiving listing");
    EXPECT_FALSE(status->Progress()->isHidden());
    doc->ShowStatusState(2, 1);
    EXPECT_FALSE(status->AnimationPane()->IsPlaying());
    // The state change stopped the animation but left the last progress value in the document.
    EXPECT_EQ(doc->m_nStatusValue, 60);
    // A value and maximum of 0 end the progress display, and the bar is hidden instead of standing
    // empty.
    doc->ShowStatusProgress(0, 0);
    EXPECT_TRUE(status->Progress()->isHidden());

    // The tool-bar command toggles the bars and the menu item shows it.
    QAction toggle;
    // The command id on the action is what lets the update pass know which command it is asking
    // about.
    zl::ui::SetCommandId(&toggle, zl::ui::ID_VIEW_TOOLBAR);
    frame->RouteCommand(zl::ui::ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bar->isHidden());
    // Each update pass gets a fresh ActionCmdUI for the same action; the check mark changes only
    // when RouteUpdate runs, not when the command does.
    zl::ui::ActionCmdUI hidden(&toggle);
    frame->RouteUpdate(hidden);
    EXPECT_FALSE(toggle.isChecked());
    frame->RouteCommand(zl::ui::ID_VIEW_TOOLBAR);
    zl::ui::ActionCmdUI shown(&toggle);
    frame->RouteUpdate(shown);
    EXPECT_TRUE(toggle.isChecked());

    frame->show();
    // A button's tip is asked for when it is to be shown.
    QWidget* button = bar->widgetForAction(bar->actions().at(bar->CommandToIndex(32782)));
    // Sent by hand, because a real tip would need the pointer to rest on the button for a while.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "Save To Wayfile");
    EXPECT_EQ(doc->GetSplitterPane(1, 0), frame->splitter->GetPane(1, 0));
    // The splitter has rows 0 and 1 only, so a place outside it gives null.
    EXPECT_EQ(doc->GetSplitterPane(2, 0), nullptr);
    doc->ShowStatus(4, 0, "Receiving listing", 30, 100);
    QCoreApplication::processEvents();
    frame->splitter->SetRowInfo(0, 200, 0);
    // SetRowInfo states the wanted height; the layout pass is what gives it to the row.
    frame->splitter->RecalcLayout();
    int height = 0;
    int minimum = 0;
    ASSERT_TRUE(frame->splitter->GetRowInfo(0, height, minimum));
    EXPECT_EQ(height, 200);
    // Holds in both settings: a shot is written, and its path returned, only when the variable has
    // a value.
    EXPECT_EQ(zl::ui::SaveShot(frame, "frame").empty(),
              qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"));
    // Deleted directly, so no close event is sent. Closing is the path on which the bar layout is
    // stored.
    delete frame;
}

TEST_F(BaseFrameTest, SiteOpensSavesAndClosesInTheFrame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.filePath("Sites/example.ftp").toStdString();
    // The folder has to exist before the save, and its name is needed for the title checked below.
    ASSERT_TRUE(QDir(folder.path()).mkdir("Sites"));
    SiteApp app;
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
    ASSERT_NE(doc, nullptr);
    // A QPointer becomes null when its object is destroyed, which is how the test sees that the
    // frame is gone.
    QPointer<zl::ui::CFrameWnd> frame = doc->GetFrames().at(0);
    doc->name = "ftp.example.org";
    doc->url = "ftp://anonymous:@ftp.example.org:21";
    doc->SetModified(1);
    ASSERT_TRUE(doc->DoSave(path));
    // The title joins the site's name and the folder holding the file, not the file name:
    // example.ftp does not appear.
    EXPECT_EQ(doc->GetTitle(), "ftp.example.org in Sites");
    EXPECT_EQ(frame->windowTitle().toStdString(), "ftp.example.org in Sites - Quillon FTP");

    // Emptied first, so the values found after opening must have come from the file.
    doc->name.clear();
    doc->url.clear();
    // The same document object is filled again, so pointers to it stay good across an open.
    EXPECT_EQ(app.OpenDocumentFile(path), doc);
    EXPECT_EQ(doc->name, "ftp.example.org");
    EXPECT_EQ(doc->url, "ftp://anonymous:@ftp.example.org:21");
    EXPECT_FALSE(doc->IsModified());

    frame->show();
    frame->close();
    // After this the document is gone too, as the template reports, and doc must not be used.
    Flush();
    EXPECT_FALSE(frame);
    EXPECT_EQ(app.GetDocTemplate()->GetDocument(), nullptr);
}

TEST_F(BaseFrameTest, ArrayThatCannotBeMadeFailsTheFrame)
{
    SiteApp app;
    app.bitmap = 999;  // the program has no such bitmap
    // Has to exist before the frame is made, as the message is written during creation.
    TraceCapture trace;
    EXPECT_EQ(app.NewDocument([] { return new SiteFrame; }), nullptr);
    EXPECT_NE(
        std::find(trace.lines().begin(), trace.lines().end(), "Failed to create toolbar array\n"),
        trace.lines().end());
    // The failed frame must not stay registered as the main window.
    EXPECT_EQ(app.GetMainWnd(), nullptr);
    Flush();
}

TEST_F(BaseFrameTest, BarLayoutIsSavedOnCloseAndBuiltAgain)
{
    {
        // This application ends with the block, so whatever the second one finds must come from
        // the stored layout and not from objects still alive.
        SiteApp app;
        SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
        ASSERT_NE(doc, nullptr);
        auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
        DCToolBar* bar = frame->m_toolBars.GetToolBar(0);
        bar->RemoveButton(bar->CommandToIndex(106));
        frame->removeToolBar(bar);
        frame->addToolBar(Qt::LeftToolBarArea, bar);
        // removeToolBar hides the bar and adding it again does not show it, so it is shown
        // explicitly before the layout is saved.
        bar->show();
        frame->show();
        frame->close();
        Flush();
    }
    SiteApp app;
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
    // With a stored layout the application is not asked for default bars. The title, the removed
    // button and the left side all come from storage.
    EXPECT_EQ(app.defaultBars, 0);
    ASSERT_EQ(frame->m_toolBars.GetCount(), 1);
    DCToolBar* bar = frame->m_toolBars.GetToolBar(0);
    EXPECT_EQ(bar->windowTitle(), "Main");
    EXPECT_EQ(bar->CommandToIndex(106), -1);
    EXPECT_EQ(frame->toolBarArea(bar), Qt::LeftToolBarArea);
    delete frame;
    // Empties the stored layout, so that a later test gets the default bars again.
    appContext().WriteProfileBinary("Tool Bars", "Layout", nullptr, 0);
}

TEST_F(BaseFrameTest, AnimatedAndComboBarsWorkAndComeBack)
{
    {
        SiteApp app;
        SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
        ASSERT_NE(doc, nullptr);
        auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
        EXPECT_EQ(frame->GetAniBar(), nullptr);
        const ANIRESID clip{131};
        // The result is the new bar's index: the main bar is 0, so this is 1 and the combo bar
        // after it is 2.
        EXPECT_EQ(frame->AddAniBar(&clip, "Busy", 0), 1);
        // A frame takes one animated bar; the second request is refused and does not disturb the
        // first.
        EXPECT_EQ(frame->AddAniBar(&clip, "Busy again", 0), -1);
        EXPECT_EQ(frame->AddComboBar("Go", "Type a command", AFX_IDW_DOCKBAR_LEFT), 2);
        CAniBar* ani = frame->GetAniBar();
        CComboBar* combo = frame->GetComboBar();
        ASSERT_NE(ani, nullptr);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(frame->toolBarArea(combo), Qt::TopToolBarArea);  // never at the sides
        ani->SetAnimation(true);
        EXPECT_TRUE(ani->IsAnimating());
        ani->SetAnimation(false);
        EXPECT_FALSE(ani->IsAnimating());

        std::vector<std::string> seen;
        int done = 0;
        // The return value decides whether result replaces the typed text. Both calls fill result,
        // but only "swap" returns true, so the box ends with "swap!", while "keep!" is dropped.
        combo->SetTextCallback([&](const std::string& text, std::string& result) {
            seen.push_back(text);
            result = text + "!";
            return text == "swap";
        });
        combo->SetDoneCallback([&](int) { ++done; });
        for (const char* text : {"keep", "swap"}) {
            combo->Box()->setEditText(text);
            combo->Enter();
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"keep", "swap"}));
        EXPECT_EQ(combo->Box()->currentText(), "swap!");
        // The done callback follows every entry, whether or not the text was replaced.
        EXPECT_EQ(done, 2);
        frame->show();
        frame->close();
        Flush();
    }
    SiteApp app;
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
    // The main, animated and combo bars are all rebuilt, each with its own data: the clip number
    // for one and the hint for the other.
    ASSERT_EQ(frame->m_toolBars.GetCount(), 3);
    ASSERT_NE(frame->GetAniBar(), nullptr);
    EXPECT_EQ(frame->GetAniBar()->Clip().clipId, 131u);
    ASSERT_NE(frame->GetComboBar(), nullptr);
    EXPECT_EQ(frame->GetComboBar()->Hint(), "Type a command");
    delete frame;
    appContext().WriteProfileBinary("Tool Bars", "Layout", nullptr, 0);
}

TEST_F(BaseFrameTest, HolesNeverOverlapAndAResizeClosesThem)
{
    SiteApp app;  // the suite's key is named from its resources
    CRegistryKey general(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    general.SetDWORD("SwissCheese", 1);
    HoleFrame* frame = nullptr;
    // The lambda also stores the frame in the local pointer, as the test needs the HoleFrame
    // itself to script its numbers.
    SiteDoc* doc = app.NewDocument([&frame] { return frame = new HoleFrame; });
    // The value is read while the frame is made, so it can go at once. Removing it before the
    // assertion means that a failure leaves nothing behind.
    general.DeleteValue("SwissCheese");
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(frame->m_bSwissCheese);
    frame->resize(400, 300);
    frame->show();
    // Diameter, then x and y, each from 0 to 32767.
    frame->sequence = {0,     16383, 16383,   // 30 at the centre
                       32767, 16383, 16383,   // 100 at the centre: over the first
                       0,     0,     0,       // 30 at the corner
                       32767, 32767, 32767};  // 100 at the far corner
    // Diameters run from 30 to 100 and centres over the frame's area: 16383 of 32767 across 400 by
    // 300 gives the centre (199, 149).
    EXPECT_TRUE(frame->AddRandomHole());
    // Refused for overlapping the first hole. Its three numbers are used up all the same, so the
    // next call reads the corner hole.
    EXPECT_FALSE(frame->AddRandomHole());
    EXPECT_TRUE(frame->AddRandomHole());
    EXPECT_TRUE(frame->AddRandomHole());
    // The corner hole has radius 15 round (0, 0) and reaches -15. The far one has radius 50 round
    // (400, 300) and reaches 450 and 350. That makes the bounds 465 wide and 365 high.
    EXPECT_EQ(frame->Holes().boundingRect(),
              QRect(-15, -15, 400 - 50 + 100 + 15, 300 - 50 + 100 + 15));
    EXPECT_FALSE(frame->Holes().contains(QPoint(100, 100)));
    EXPECT_TRUE(frame->Holes().contains(QPoint(199, 149)));
    frame->ApplyRegion();
    // The mask is the visible part of the window, the reverse of the hole region: a point inside a
    // hole is missing from it.
    EXPECT_FALSE(frame->mask().contains(QPoint(199, 149)));
    EXPECT_TRUE(frame->mask().contains(QPoint(100, 100)));

    frame->resize(500, 320);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->Holes().isEmpty());
    // An empty mask means an unshaped window, not an invisible one.
    EXPECT_TRUE(frame->mask().isEmpty());
    delete frame;
}

TEST_F(BaseFrameTest, WithoutSwissCheeseTheWindowKeepsItsShape)
{
    SiteApp app;
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; });
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
    // With no value in the registry the feature is off, so showing and resizing must never set a
    // mask.
    EXPECT_FALSE(frame->m_bSwissCheese);
    frame->resize(300, 200);
    frame->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->mask().isEmpty());
    delete frame;
}

TEST_F(BaseFrameTest, MarginSplitterKeepsItsEdgeRowsAtTheirMargins)
{
    struct Case {
        int height;  // of the splitter, bar of 4 pixels included
        int ideal;   // of the first row
        int first;
        int last;
    };
    // The bar takes 4 pixels, so 400 leaves 396 for the rows. An ideal of 380 would leave the last
    // row 16; it takes 34 more to reach its margin of 50, and the first ends at 346. A height of
    // 84 leaves 80, less than the two margins together, so each row gets 40.
    const std::vector<Case> cases = {
        {400, 200, 200, 196},  // both above their margins: unchanged
        {400, 380, 346, 50},   // the last row takes what it lacks from the first
        {400, 10, 50, 346},    // and the first from the last
        {84, 75, 40, 40},      // the first cannot give it: half each
        {84, 5, 40, 40},
    };
    for (const Case& c : cases) {
        CMarginSplitterWnd splitter;
        ASSERT_TRUE(splitter.CreateStatic(nullptr, 2, 1));
        // Fixes the bar at 4 pixels, as the style's own width would change every expected height.
        splitter.setHandleWidth(4);
        splitter.SetRowMargins(50, 50);
        splitter.SetPane(0, 0, new QWidget, QSize(100, c.ideal));
        splitter.SetPane(1, 0, new QWidget, QSize(100, 100));
        splitter.resize(200, c.height);
        splitter.show();
        // Row heights can be read only after the layout has run, which takes a shown widget and
        // its pending events.
        QCoreApplication::processEvents();
        int first = 0;
        int last = 0;
        int minimum = 0;
        splitter.GetRowInfo(0, first, minimum);
        splitter.GetRowInfo(1, last, minimum);
        // Height and ideal are printed on failure to tell which case it was.
        EXPECT_EQ(first, c.first) << c.height << " " << c.ideal;
        EXPECT_EQ(last, c.last) << c.height << " " << c.ideal;
    }

    // The drag limits are the splitter's rectangle moved in by the margins.
    CMarginSplitterWnd columns;
    ASSERT_TRUE(columns.CreateStatic(nullptr, 1, 2));
    // A splitter can be set up once; a second call fails.
    EXPECT_FALSE(columns.CreateStatic(nullptr, 2, 2));
    columns.SetColumnMargins(50, 50);
    columns.SetRowMargins(50, 50);
    columns.resize(400, 300);
    columns.StartTracking(0);
    // Both pairs of margins count even when a column is dragged: 400 by 300 moved in by 50 on each
    // side leaves 300 by 200 at (50, 50).
    EXPECT_EQ(columns.TrackingLimit(), QRect(50, 50, 300, 200));
    // The check follows the chain of Qt meta-objects, so it accepts a base class and rejects an
    // unrelated widget.
    EXPECT_TRUE(IsDerivedFromClass(&columns, &zl::ui::CSplitterWnd::staticMetaObject));
    EXPECT_FALSE(IsDerivedFromClass(&columns, &QLabel::staticMetaObject));
}

TEST_F(BaseFrameTest, InPlaceFrameStartsTheDocumentAndPutsItsBarsOnTheContainer)
{
    SiteApp app;
    // The second factory makes the frame used for in-place activation; the first makes the
    // ordinary main window.
    SiteDoc* doc = app.NewDocument([] { return new SiteFrame; }, [] { return new SiteIPFrame; });
    ASSERT_NE(doc, nullptr);
    auto* main = dynamic_cast<SiteFrame*>(doc->GetFrames().at(0));
    doc->name = "ftp.example.org";
    TestContainer container;
    // The bar is entered in the in-place frame's array but docked on the container's window, so
    // two different objects are involved in its life.
    app.makeInPlaceBar = [&] {
        auto* inPlace = qobject_cast<COleBaseFrame*>(app.m_pFrame.data());
        inPlace->AddToolBar(container.Frame(), app.mainBar.data(),
                            static_cast<unsigned>(app.mainBar.size()), "Main", 0);
    };
    // The site is what connects the document to its container, so it is set before any activation.
    doc->SetClientSite(&container, true);

    // A hidden main window (a start by a container) does not start the document.
    main->hide();
    ASSERT_TRUE(doc->ActivateInPlace());
    EXPECT_EQ(doc->starts, 0);
    doc->DeactivateInPlace();
    // Clears away the first in-place frame before the second activation makes another.
    Flush();

    main->show();
    container.Frame()->show();
    ASSERT_TRUE(doc->ActivateInPlace());
    auto* inPlace = dynamic_cast<SiteIPFrame*>(doc->GetInPlaceFrame());
    ASSERT_NE(inPlace, nullptr);
    EXPECT_EQ(doc->starts, 1);
    // While active, the in-place frame stands in as the main window, and the document's tool bars
    // are looked up there too.
    EXPECT_EQ(zl::ui::AfxGetMainWnd(), inPlace);
    EXPECT_EQ(doc->GetToolBarArray(), &inPlace->m_toolBars);
    // The in-place frame has no status bar of its own; the text goes to the container, as checked
    // below.
    EXPECT_EQ(doc->GetStatusBar(), nullptr);
    EXPECT_EQ(app.m_pContainerFrame, container.Frame());
    ASSERT_EQ(inPlace->m_toolBars.GetCount(), 1);
    DCToolBar* bar = inPlace->m_toolBars.GetToolBar(0);
    EXPECT_EQ(bar->parentWidget(), container.Frame());
    // Command 0xE122 is at index 2 here but at 5 on the main window's bar: the bar made for the
    // container leaves some entries out.
    EXPECT_EQ(Ids(bar), (std::vector<unsigned>{32782, 0, 0xE122, 0xE125, 0xE120, 0, 106}));
    // The document's own panes are hidden while the frame is there.
    for (QWidget* pane : {main->splitter->GetPane(0, 0), main->splitter->GetPane(1, 0)})
        EXPECT_TRUE(pane->isHidden());
    doc->ShowStatus(4, 0, "Receiving", 25, 200);
    // The container gets plain text, so progress is added as a percentage: 25 of 200 is 12.5, cut
    // to 12.
    EXPECT_EQ(container.status, "Receiving 12%");
    QCoreApplication::processEvents();
    zl::ui::SaveShot(container.Frame(), "container");

    doc->DeactivateInPlace();
    Flush();
    EXPECT_EQ(doc->stops, 1);
    // Deactivation undoes the whole exchange: the main window is restored, the container keeps no
    // tool bars, and the document's panes are shown again.
    EXPECT_EQ(zl::ui::AfxGetMainWnd(), main);
    EXPECT_TRUE(container.Frame()->findChildren<DCToolBar*>().isEmpty());
    for (QWidget* pane : {main->splitter->GetPane(0, 0), main->splitter->GetPane(1, 0)})
        EXPECT_FALSE(pane->isHidden());
    // The container is a local object, so the document lets go of it before either is destroyed.
    doc->SetClientSite(nullptr, false);
    delete main;
}

}  // namespace
}  // namespace zl::fw
