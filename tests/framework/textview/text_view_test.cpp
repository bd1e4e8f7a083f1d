/*
 * Drives the text view as a user would, with simulated mouse, keyboard and commands, and checks
 * scrolling, selection, wrapping, search, URL handling and printing. The fixture shows a real
 * widget and puts fakes in place of message boxes and popup menus; the answers to expected ones
 * are queued before the action that opens them. URL tests also install a launcher that records
 * command lines instead of starting programs. Text columns and lines are turned into viewport
 * pixels through the view's cell size and scroll position, so the tests do not depend on a
 * particular font.
 */
#include "framework/textview/text_view.h"
#include "framework/registry/registry_names.h"
#include "framework/textstore/drag_scroll.h"
#include "framework/textstore/str_dup_new.h"
#include "framework/textview/text_view_helpers.h"
#include "framework/url/url_handlers.h"
#include "framework/url/url_pattern_table.h"
#include "platform/app/launcher.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/find_dialog.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/menu.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace zl::fw {
namespace {

struct DragScrollCase {
    const char* name;
    QPoint mouse;
    QPoint scroll;
    QPoint target;
};

void PrintTo(const DragScrollCase& c, std::ostream* os)
{
    *os << c.name;
}

class DragScroll : public testing::TestWithParam<DragScrollCase> {};

// Client 200 x 100, cells 8 x 16, scrollable to (400, 800).
TEST_P(DragScroll, StepsOneCellPerWholeFiftyPixels)
{
    const DragScrollCase& c = GetParam();
    // After the scroll position and the mouse come the client size, the cell size and the furthest
    // scroll position.
    EXPECT_EQ(DragScrollTarget(c.scroll, c.mouse, {200, 100}, {8, 16}, {400, 800}), c.target);
}

// Steps are (distance beyond the edge + 50) / 50 in whole numbers. At y = 100 the distance is 0,
// which gives one row: 160 + 16 = 176. At y = 200 it is (100 + 50) / 50 = 3 rows, so 208. At y =
// -60 it is 110 / 50 = 2 rows up, so 128. At y = 400, seven rows would pass the end, and the
// result stops at 800. Row 99 is still inside and does not scroll.
INSTANTIATE_TEST_SUITE_P(
    Edges, DragScroll,
    testing::Values(DragScrollCase{"Inside", {50, 50}, {0, 160}, {0, 160}},
                    DragScrollCase{"LastRowInside", {50, 99}, {0, 160}, {0, 160}},
                    DragScrollCase{"JustBelow", {50, 100}, {0, 160}, {0, 176}},
                    DragScrollCase{"HundredBelow", {50, 200}, {0, 160}, {0, 208}},
                    DragScrollCase{"AboveTheTop", {50, -60}, {0, 160}, {0, 128}},
                    DragScrollCase{"ClampedAtTheEnd", {50, 400}, {0, 790}, {0, 800}},
                    DragScrollCase{"RightEdge", {250, 50}, {0, 0}, {16, 0}},
                    DragScrollCase{"LeftAtZero", {-10, 50}, {0, 0}, {0, 0}}),
    [](const testing::TestParamInfo<DragScrollCase>& info) {
        return std::string(info.param.name);
    });

// Two registered commands that accept every ftp:// word, "Download File" the better match, and
// a launcher that records what it starts.
class RegisteredUrlHandlers : public zl::Launcher {
public:
    // Installs this object as the launcher and keeps the one it replaces, which the destructor
    // puts back. An instance must therefore outlive every action that may start a program.
    RegisteredUrlHandlers() : m_previous(zl::setLauncher(this))
    {
        // Set before the two registrations, because registry keys are built from these names.
        g_strCompany = "Quillon";
        g_strProduct = "Zephline";
        // The lower number is the better priority: 0 here comes ahead of 1 for browsing, both in
        // the menu and on a double click.
        Register("Fetch", "Download File", 0, "/usr/bin/fetch");
        Register("Browse", "Browse FTP Site", 1, "/usr/bin/browse");
    }
    ~RegisteredUrlHandlers() override { zl::setLauncher(m_previous); }

    // Records the program and its arguments joined by blanks, and reports success so that the view
    // takes the program as started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        std::string line = program;
        for (const std::string& argument : arguments)
            line += " " + argument;
        launched.push_back(line);
        return true;
    }

    std::vector<std::string> launched;

private:
    static void Register(const char* typeId, const char* caption, int priority, const char* program)
    {
        CUrlPatternTable table;
        table.AddWildcard('%', 1, -1, {"a-z", "0-9", "./:-_"});
        table.AddCommand(caption);
        table.AddFilter(priority, "ftp://%");
        table.Register(typeId, program);
    }

    zl::Launcher* m_previous;
};

class TextViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The view is shown and its events are handled before the test body runs, so that the
        // viewport and scroll bars already have their real sizes.
        view.resize(480, 200);
        view.show();
        QApplication::processEvents();
    }

    // The middle of a cell, in viewport pixels.
    QPoint Cell(int column, int line) const
    {
        // Subtracting the scroll position lets tests name cells by their place in the text,
        // wherever the view is scrolled to.
        const QPoint scroll(view.horizontalScrollBar()->value(), view.verticalScrollBar()->value());
        return QPoint(column * view.CellSize().width(), line * view.CellSize().height() + 2) -
               scroll;
    }

    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
    }

    static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

    // The application comes before any widget.
    QApplication& app = test::qtApp();
    // Both fakes are declared before the view, so they exist when it is built and are destroyed
    // only after it.
    test::FakeMessageBoxes boxes;
    test::FakePopupMenus menus;
    CTextView view;
};

// Every character is one cell wide. Measured, not asked of the font database: fontconfig calls
// some monospaced faces (Noto Sans Mono, the monospace font of many desktops) proportional.
TEST_F(TextViewTest, UsesAFixedPitchFontAndItsCell)
{
    const QFontMetrics metrics(view.ViewFont());
    EXPECT_EQ(view.CellSize(), QSize(metrics.horizontalAdvance('M'), metrics.height()));
    for (const char ch : std::string_view("il. W_m"))
        EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char(ch)), view.CellSize().width()) << ch;
}

// New lines move the view only while its end is in view.
TEST_F(TextViewTest, FollowsNewLinesOnlyWhileTheEndIsInView)
{
    QScrollBar* bar = view.verticalScrollBar();
    for (int i = 0; i < 40; ++i)
        view.AddText("line " + std::to_string(i) + "\r\n");
    // Without a scroll range the value and the maximum would both be 0, and the checks below would
    // hold whatever the view did.
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());

    QTest::keyClick(&view, Qt::Key_PageUp);
    const int scrolledTo = bar->value();
    ASSERT_LT(scrolledTo, bar->maximum());
    view.AddText("more\r\n");
    EXPECT_EQ(bar->value(), scrolledTo);

    QTest::keyClick(&view, Qt::Key_End);  // no scrolling key
    EXPECT_EQ(bar->value(), scrolledTo);
    // Back at the end, the view follows new lines again; no separate switch has to be set.
    bar->setValue(bar->maximum());
    view.AddText("and more\r\n");
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(TextViewTest, KeysScrollByLinesAndPages)
{
    // Lines of 79 characters make the text wider than the view, so that the Right key has
    // something to scroll.
    for (int i = 0; i < 40; ++i)
        view.AddText(std::string(79, 'x') + "\r\n");
    QScrollBar* bar = view.verticalScrollBar();
    // The view has followed the added lines to the end, so it is taken back to the top first.
    bar->setValue(0);
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(bar->value(), view.CellSize().height());
    // The first Up undoes the Down; the second checks that the position stops at 0.
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->pageStep());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.horizontalScrollBar()->value(), view.CellSize().width());
}

// Dragging from column 5 of line 2 to column 2 of line 4 selects a rectangle; Copy gives its
// rows cut at each line's length, characters beyond ASCII whole.
TEST_F(TextViewTest, RectangleSelectionAndCopy)
{
    view.AddText("line zero\r\nline one\r\n0123456789\r\nab\r\ncaf\xc3\xa9s\r\n");
    Drag(Cell(5, 2), Cell(2, 4));
    QRect expected;
    // QRect counts its right and bottom edges as inside, so setting the corners avoids widths that
    // are one too large. The drag ran from right to left, and the selection has its columns put in
    // order: 2 on the left, 5 on the right.
    expected.setCoords(2, 2, 5, 4);
    EXPECT_EQ(view.Selection(), expected);
    view.ExecuteCommand(ui::ID_EDIT_COPY);
    // Columns 2 to 4 are copied, the right edge being excluded. The line "ab" ends before column 2
    // and leaves an empty row.
    EXPECT_EQ(Clipboard(), "234\r\n\r\nf\xc3\xa9s");

    // A click inside the selection that does not move keeps it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Cell(3, 3));
    EXPECT_EQ(view.Selection(), expected);
}

// Holding the mouse beyond the edge scrolls only on the timer's ticks, never on the move.
TEST_F(TextViewTest, DragBeyondTheEdgeScrollsOnTheTicksOnly)
{
    for (int i = 0; i < 40; ++i)
        view.AddText("row " + std::to_string(i) + "\r\n");
    view.verticalScrollBar()->setValue(0);
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, Cell(1, 1));
    const QPoint below(20, view.viewport()->height() + 120);
    QTest::mouseMove(view.viewport(), below);
    // The move alone extends the selection, as the next check shows, but leaves the scroll
    // position untouched.
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    EXPECT_GT(view.Selection().bottom(), 1);

    // Each tick scrolls three lines: 120 pixels beyond the edge give (120 + 50) / 50 = 3.
    QCursor::setPos(view.viewport()->mapToGlobal(below));
    // Waits for the timer rather than a fixed time, for two seconds at most.
    QTRY_VERIFY_WITH_TIMEOUT(view.verticalScrollBar()->value() > 0, 2000);
    // More than one tick may have passed by now, so the position is checked as a multiple of three
    // rows and not as one exact value.
    EXPECT_EQ(view.verticalScrollBar()->value() % (3 * view.CellSize().height()), 0);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, Cell(1, 1));
    const int stopped = view.verticalScrollBar()->value();
    // Three timer periods without movement show that releasing the button stopped the ticks.
    QTest::qWait(3 * CTextView::kDragScrollMilliseconds);
    EXPECT_EQ(view.verticalScrollBar()->value(), stopped);
}

// A fixed wrap column keeps the wrapping on a resize; wrapping at the window's width follows it.
TEST_F(TextViewTest, ResizeRewrapsOnlyAtTheWindowsWidth)
{
    view.AddText(std::string(60, 'w') + "\r\n");
    view.resize(200, 200);
    QApplication::processEvents();
    EXPECT_EQ(view.GetDisplayLineCount(), 1);

    // A wrap column of -1 means wrapping at the window's width.
    view.SetWrapColumn(-1);
    view.resize(240, 200);
    QApplication::processEvents();
    EXPECT_GT(view.GetDisplayLineCount(), 1);
    // The wrap is the number of whole cells across the viewport, but not below the minimum. With a
    // viewport of 240 pixels and cells of 8, it would be 30.
    EXPECT_EQ(view.Store().WrapAt(),
              std::max(view.viewport()->width() / view.CellSize().width(), CTextStore::kMinWrap));
}

TEST_F(TextViewTest, SelectAllAndItsToggle)
{
    view.AddText("abc\r\nlonger line\r\n");
    view.ExecuteCommand(CTextView::kToggleSelectAll);
    view.ExecuteCommand(ui::ID_EDIT_COPY);
    // Each row is cut at its own length, so "abc" gets no padding up to the longer line, and no
    // line break follows the last row.
    EXPECT_EQ(Clipboard(), "abc\r\nlonger line");
    view.ExecuteCommand(CTextView::kToggleSelectAll);
    EXPECT_FALSE(view.HasSelection());

    // A partial selection is left as it is.
    view.SetSelection(1, 0, 2, 0);
    view.ExecuteCommand(CTextView::kToggleSelectAll);
    // The toggle clears only a selection of everything; this one is neither cleared nor extended.
    EXPECT_EQ(view.Selection().right(), 2);
}

// Find runs from the dialog, which stays modal to the view's window only; a miss says so.
TEST_F(TextViewTest, FindAndFindNext)
{
    view.AddText("xabc abc\r\nABC\r\n");
    view.ExecuteCommand(ui::ID_EDIT_FIND);
    // The command returns while the dialog is still open, which is why the test can fill it in and
    // press its button.
    ui::FindDialog* dialog = view.FindDialogShown();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    ui::findControl<QLineEdit>(dialog, ui::kFindWhatId)->setText("abc");
    ui::findControl<QCheckBox>(dialog, ui::kFindWholeWordId)->setChecked(true);
    test::Click(dialog, ui::IDOK);
    EXPECT_EQ(view.FindDialogShown(), nullptr);
    // The match inside "xabc" at column 1 is passed over because whole words are asked for.
    EXPECT_EQ(view.WordSelection(), (LineStretch{0, 5, 3}));

    // Repeats the search with the dialog's text and options. Match case was not ticked, so "ABC"
    // on the next line is a hit.
    view.ExecuteCommand(ui::ID_EDIT_REPEAT);
    EXPECT_EQ(view.WordSelection(), (LineStretch{1, 0, 3}));
    view.ExecuteCommand(ui::ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "ABC");

    // No whole word is left below, and the search does not start again from the top. The miss
    // keeps the last hit selected.
    boxes.Expect("The string 'abc' was not found.", ui::IDOK);
    view.ExecuteCommand(ui::ID_EDIT_REPEAT);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].type, ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(view.WordSelection(), (LineStretch{1, 0, 3}));
}

TEST_F(TextViewTest, ContextMenuOffersTheHandlersOfTheWord)
{
    RegisteredUrlHandlers handlers;
    view.AddText("get ftp://host/path now\r\n");

    // Queued before the click, since the menu is opened and answered while the click is being
    // handled.
    menus.Expect(CTextView::kFirstHandlerCommand);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, Cell(8, 0));
    ASSERT_EQ(menus.shownItems.size(), 1U);
    EXPECT_EQ(menus.shownItems[0],
              (std::vector<std::string>{"Download File", "Browse FTP Site", "", "Copy"}));
    // The first handler command starts the browser although "Download File" heads the menu:
    // command numbers do not follow the order of the items.
    EXPECT_EQ(handlers.launched, (std::vector<std::string>{"/usr/bin/browse ftp://host/path"}));
    EXPECT_FALSE(view.RememberedWord().has_value());

    // On a blank only Copy is offered, and it is grayed (the fake fails on choosing it).
    menus.Expect(0);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, Cell(3, 0));
    EXPECT_EQ(menus.shownItems[1], (std::vector<std::string>{"Copy"}));
}

// The log pane can go while its menu is open (its window closes): nothing of it is used after.
TEST_F(TextViewTest, AViewDeletedWhileItsMenuIsOpenIsLeftAlone)
{
    RegisteredUrlHandlers handlers;
    // A plain pointer, because the menu's callback below deletes the view; nothing here may delete
    // it again or use it after the click.
    auto* doomed = new CTextView;
    doomed->resize(480, 200);
    doomed->show();
    doomed->AddText("get ftp://host/path now\r\n");
    QApplication::processEvents();
    menus.Expect(CTextView::kFirstHandlerCommand, [doomed] { delete doomed; });
    // The position is worked out from the fixture's view: column 8, inside the URL, on the first
    // line.
    QTest::mouseClick(doomed->viewport(), Qt::RightButton, {},
                      QPoint(8 * view.CellSize().width(), 2));
    EXPECT_EQ(menus.shownItems.size(), 1U);
    EXPECT_TRUE(handlers.launched.empty());
}

TEST_F(TextViewTest, DoubleClickStartsTheSingleBestHandler)
{
    RegisteredUrlHandlers handlers;
    view.AddText("at <ftp://host> and plain\r\n");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, Cell(6, 0));
    // The handlers accept only words that start with the scheme.
    EXPECT_TRUE(handlers.launched.empty());

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, Cell(20, 0));
    // One beep for each of the two double clicks so far, as neither word has a handler.
    ASSERT_EQ(boxes.beeps, (std::vector<unsigned>{ui::MB_ICONASTERISK, ui::MB_ICONASTERISK}));
    // The word stays for Copy until a new selection starts.
    view.ExecuteCommand(ui::ID_EDIT_COPY);
    EXPECT_EQ(Clipboard(), "plain");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, Cell(1, 0));
    EXPECT_FALSE(view.RememberedWord().has_value());

    view.AddText("ftp://host/f.zip\r\n");
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, Cell(3, 1));
    // Both handlers accept this word, but only the one with the better priority is started, and no
    // menu is shown.
    EXPECT_EQ(handlers.launched, (std::vector<std::string>{"/usr/bin/fetch ftp://host/f.zip"}));
}

TEST_F(TextViewTest, HelpersOfTheView)
{
    // The product is formed before the division, so rounding happens once. At 96 dots per inch, 9
    // points give 9 * 96 / 72 = 12, and the result is -12.
    EXPECT_EQ(
        PointSizeToHeight(9),
        -(9 * static_cast<int>(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) / 72));

    QMenu menu;
    ui::AddMenuItem(&menu, 7, "Seven");
    QAction* eight = ui::AddMenuItem(&menu, 8, "Eight");
    // One call both makes the item the default and grays it; the two checks below look at each
    // effect.
    SetMenuItemDefault(&menu, 8, ui::MFS_GRAYED);
    EXPECT_EQ(menu.defaultAction(), eight);
    EXPECT_FALSE(eight->isEnabled());

    // The copy is held by an owning pointer, which frees it. A null input gives a null result and
    // not an empty string.
    EXPECT_STREQ(StrDupNew("copy").get(), "copy");
    EXPECT_EQ(StrDupNew(nullptr), nullptr);
}

TEST_F(TextViewTest, PrintsToAPdf)
{
    view.SetColor(1, -1, 0);
    view.AddText("printed line\r\n");
    QTemporaryDir dir;
    const QString path = dir.filePath("log.pdf");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    view.Print(printer);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Only the file's signature is checked, so this shows that a PDF was written, not how the text
    // or its colour looks on the page.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

}  // namespace
}  // namespace zl::fw
