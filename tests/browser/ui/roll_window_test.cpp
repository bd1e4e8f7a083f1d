#include "browser/ui/roll_window.h"
#include "browser/roll/color_marker.h"
#include "browser/ui/roll_data_source.h"
#include "platform/ui/services/screenshot.h"
#include "tests/fixtures/spin.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>

#include <string>
#include <vector>

namespace zl::browser {
namespace {

// Keeps what would be dragged out instead of starting a drag that waits for a drop.
class DragRecordingRollWindow : public RollWindow {
public:
    std::vector<std::string> dragged;
    std::vector<QVariant> rendered;

protected:
    Qt::DropAction DoDragDrop(std::unique_ptr<RollDataSource> source) override
    {
        dragged.push_back(source->Text());
        rendered.push_back(source->text());
        return Qt::CopyAction;
    }
};

std::string Marker(COLORREF colour)
{
    char buffer[7];
    EXPECT_EQ(MakeColorMarker(buffer, sizeof buffer, colour), 0);
    return buffer;
}

class RollWindowTest : public testing::Test {
protected:
    RollWindowTest()
    {
        view.resize(420, 200);
        view.show();
        QApplication::processEvents();
    }

    void AddLines(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(view.AddText("line " + std::to_string(i) + "\r\n"));
    }
    // The middle of cell (column, row), rows counted from the first shown line.
    [[nodiscard]] QPoint Cell(int column, int row) const
    {
        const QSize cell = view.CellSize();
        return {column * cell.width() + cell.width() / 2, row * cell.height() + cell.height() / 2};
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* area = view.viewport();
        QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(area, &event);
    }
    void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void MoveHeld(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }

    QApplication& app = test::qtApp();
    DragRecordingRollWindow view;
};

// The view follows new lines; once the buffer rolls, the shown end moves up with it, and
// a view scrolled back keeps showing the same lines.
TEST_F(RollWindowTest, FollowsTheEndAndKeepsItsLinesWhileRolling)
{
    AddLines(100);
    const int page = view.PageLines();
    ASSERT_GT(page, 3);
    EXPECT_EQ(view.TopLine(), 99 - page);
    view.AddText("line 100\r\n");
    EXPECT_EQ(view.TopLine(), 99 - page);
    EXPECT_EQ(view.Buffer().Line(99).GetText(), "line 100\r\n");

    EXPECT_EQ(view.ScrollBy(-10), -10);
    const std::string top = view.Buffer().Line(view.TopLine()).GetText();
    view.AddText("line 101\r\n");
    EXPECT_EQ(view.Buffer().Line(view.TopLine()).GetText(), top);
    EXPECT_EQ(view.ScrollToTop(), -(89 - page - 1));
    EXPECT_EQ(view.ScrollBy(-1), 0);
}

// Dragging from column 3 of one line to column 8 three lines below selects columns 3 to 7
// of all four lines; a press inside the selection then drags it out as text once the mouse
// has moved on a little after the click, and not before.
TEST_F(RollWindowTest, SelectsABlockWithTheMouseAndDragsItOut)
{
    view.AddText(
        "0123456789\nabc\n"
        "\xc3\xa9t\xc3\xa9 \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\n"
        "ABCDEFGHIJKL\n");
    Press(Cell(3, 0));
    EXPECT_TRUE(view.IsSelecting());
    MoveHeld(Cell(8, 3) - QPoint(view.CellSize().width() / 2, 0));
    Release(Cell(8, 3));
    EXPECT_FALSE(view.IsSelecting());
    const std::string block =
        "34567\r\n     \r\n \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\r\nDEFGH";
    EXPECT_EQ(view.Buffer().SelectedText(), block);

    Press(Cell(5, 1));
    MoveHeld(Cell(5, 1) + QPoint(10, 0));
    EXPECT_TRUE(view.dragged.empty());
    QElapsedTimer since;
    since.start();
    ASSERT_TRUE(
        test::SpinUntil([&since] { return since.elapsed() > RollWindow::kDragOutDelayMs + 20; }));
    MoveHeld(Cell(5, 1) + QPoint(12, 0));
    ASSERT_EQ(view.dragged, std::vector<std::string>{block});
    EXPECT_EQ(view.rendered.front().toString().toStdString(), block);
    Release(Cell(5, 1));
    EXPECT_EQ(view.Buffer().SelectedText(), block);
}

TEST_F(RollWindowTest, RightClickSelectsTheWordOrNothingOnABlank)
{
    view.AddText("get readme.txt now\r\n");
    Press(Cell(6, 0), Qt::RightButton);
    EXPECT_EQ(view.Buffer().SelectedText(), "readme.txt");
    Press(Cell(3, 0), Qt::RightButton);
    EXPECT_EQ(view.Buffer().LineSelection(0), (std::pair{0, 0}));
    EXPECT_EQ(view.Buffer().SelectedText(), "");
}

// Held above the view, the selection keeps scrolling up to the first line.
TEST_F(RollWindowTest, HoldingTheMouseAboveScrollsUpToTheFirstLine)
{
    AddLines(100);
    const int top = view.TopLine();
    Press(Cell(2, 1));
    MoveHeld(QPoint(Cell(4, 0).x(), -10 * view.CellSize().height()));
    EXPECT_LT(view.TopLine(), top);
    ASSERT_TRUE(test::SpinUntil([this] { return view.TopLine() == 0; }));
    EXPECT_EQ(view.Buffer().AnchorLine(), top + 1);
    EXPECT_EQ(view.Buffer().CurrentLine(), 0);
    Release(QPoint(0, -10 * view.CellSize().height()));
    EXPECT_FALSE(view.IsSelecting());
    EXPECT_EQ(view.Buffer().LineSelection(top + 1), (std::pair{2, 4}));
}

TEST_F(RollWindowTest, SavesAPictureWithColoursAndASelection)
{
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    const std::string red = Marker(0x0000FF);
    const std::string blue = Marker(0xFF0000);
    const std::string grey = Marker(0x808080);
    const std::string black = Marker(0x000000);
    view.AddText(blue + "220 " + black + "FTP server ready on 127.0.0.1\r\n");
    view.AddText(grey + "USER anonymous\r\n");
    view.AddText(blue + "331 " + black + "Anonymous login ok, send your e-mail address\r\n");
    view.AddText(grey + "CWD /pub/r\xc3\xa9sum\xc3\xa9s\r\n");
    view.AddText(blue + "250 " + black + "CWD command successful\r\n");
    view.AddText(red + "Connection closed by the server\r\n");
    view.AddText("a line without colours, and a ");
    view.AddText("piece that continues it\r\n");
    Press(Cell(4, 1));
    MoveHeld(Cell(18, 4));
    Release(Cell(18, 4));
    QApplication::processEvents();
    const std::string path = ui::SaveShot(&view, "roll-window");
    ASSERT_FALSE(path.empty());

    const QImage shot(QString::fromStdString(path));
    const QPoint viewport = view.viewport()->mapTo(&view, QPoint(0, 0));
    const QSize cell = view.CellSize();
    // Past the end of a short line the selection goes on as highlighted blanks.
    const QPoint pastUser(16 * cell.width() + 1, cell.height() + cell.height() / 2);
    EXPECT_EQ(shot.pixelColor(viewport + pastUser), view.palette().color(QPalette::Highlight));
    // Some pixel of the red line is clearly red.
    bool sawRed = false;
    for (int x = 0; x < 20 * cell.width(); ++x) {
        for (int y = 5 * cell.height(); y < 6 * cell.height(); ++y) {
            const QColor c = shot.pixelColor(viewport + QPoint(x, y));
            sawRed = sawRed || (c.red() > 180 && c.green() < 100 && c.blue() < 100);
        }
    }
    EXPECT_TRUE(sawRed);
}

}  // namespace
}  // namespace zl::browser
