/*
 * The tests dock a real LogBar at the bottom of a small main window and drag its top edge with
 * synthetic mouse events. They then compare the bar's height, the space left for the central
 * widget, the hide requests and the height stored in the profile. The profile is shared state:
 * what one Frame's bar saves is what the next Frame's bar starts from.
 */
#include "browser/ui/log_bar.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/services/screenshot.h"
#include "tests/fixtures/spin.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>

#include <memory>
#include <optional>

namespace zl::browser {
namespace {

// A main window that docks the bar and counts the requests to hide the session log.
class Frame : public QMainWindow, public ui::CommandTarget {
public:
    Frame()
    {
        // The handler is in place before the bar exists, so no request from it can be missed.
        OnCommandId(LogBar::kHideLogCommand, [this] { ++hides; });
        setCentralWidget(new QWidget(this));
        resize(640, 480);
        bar = new LogBar(this);
        addDockWidget(Qt::BottomDockWidgetArea, bar);
        show();
        // The tests read geometry as soon as the frame is built, so the window is shown and its
        // queued events are run first.
        test::SpinQueued();
    }

    int hides = 0;
    LogBar* bar;
};

class LogBarTest : public testing::Test {
protected:
    LogBarTest() { appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion"); }

    // Drags the bar's top strip by `dy` pixels (up is negative).
    static void DragTopEdge(LogBar& bar, int dy)
    {
        QWidget* client = bar.widget();
        const QPoint from(20, 1);
        const QPoint to = from + QPoint(0, dy);
        // The events go to the bar's inner widget, so positions are relative to that widget and
        // are mapped to the screen for the global position.
        const auto send = [client](QEvent::Type type, QPoint at, Qt::MouseButton button,
                                   Qt::MouseButtons held) {
            QMouseEvent event(type, at, client->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(client, &event);
        };
        // The arguments follow Qt's own rules: a press lists its button among those held, a move
        // names no button but has the left one held, and a release no longer counts its button as
        // held.
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(bar.IsTracking());
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(bar.IsTracking());
        test::SpinQueued();
    }

    // Initialized before the constructor's body runs, so the application object exists before any
    // test builds a Frame.
    QApplication& app = test::qtApp();
};

TEST_F(LogBarTest, HoldsTheLogBelowAStripThatShowsTheResizeCursor)
{
    Frame frame;
    LogBar& bar = *frame.bar;
    EXPECT_EQ(bar.height(), LogBar::kDefaultHeight);
    EXPECT_EQ(bar.width(), frame.width());
    EXPECT_EQ(bar.widget()->cursor().shape(), Qt::SizeVerCursor);
    EXPECT_EQ(ui::findControl(&bar, LogBar::kLogPaneId), &bar.Log());
    EXPECT_EQ(bar.Log().geometry(), QRect(0, LogBar::kStripHeight, bar.widget()->width(),
                                          bar.widget()->height() - LogBar::kStripHeight));
    // QRect::bottom() is the last row inside the rectangle, so a strict comparison means that the
    // two do not overlap.
    EXPECT_LT(frame.centralWidget()->geometry().bottom(), bar.geometry().top());
}

struct DragCase {
    const char* name;
    int dy;
    // The height afterwards; none: the bar is asked to be hidden and keeps its height.
    std::optional<int> height;
};

// gtest finds this by argument type and uses it to print the case in messages.
void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogBarDrag : public LogBarTest, public testing::WithParamInterface<DragCase> {};

TEST_P(LogBarDrag, SetsTheHeightWithinItsBoundsOrAsksToHideTheLog)
{
    Frame frame;
    LogBar& bar = *frame.bar;
    // Measured before the drag. Dragging only moves height between the central widget and the bar,
    // so this sum bounds how tall the bar can get.
    const int room = frame.centralWidget()->height() + bar.height();
    const DragCase& c = GetParam();
    DragTopEdge(bar, c.dy);
    // The cases assume a default height of 100: dragging up by 50 gives 150 and down by 40 gives
    // 60. Down by 98 would leave 2 pixels, which is raised to the minimum, while down by 99 leaves
    // 1 and becomes a request to hide. The upper bound is the room less the height kept for the
    // panes.
    const int expected = !c.height          ? LogBar::kDefaultHeight
                         : *c.height < 0    ? bar.MinHeight()
                         : *c.height > 1000 ? room - LogBar::kPanesMinHeight
                                            : *c.height;
    EXPECT_EQ(bar.height(), expected);
    EXPECT_EQ(frame.hides, c.height ? 0 : 1);
    EXPECT_GE(frame.centralWidget()->height(), LogBar::kPanesMinHeight);
    // A drag that ends in a hide request must store nothing, so the fallback of -1 comes back,
    // cast because it is compared as unsigned.
    EXPECT_EQ(appContext().GetProfileInt(LogBar::kProfileSection, LogBar::kProfileEntry, -1),
              c.height ? static_cast<std::uint32_t>(expected) : static_cast<std::uint32_t>(-1));
}

// -1: the lower bound; 9999: the upper bound.
INSTANTIATE_TEST_SUITE_P(
    Drags, LogBarDrag,
    testing::Values(DragCase{"UpByFifty", -50, 150}, DragCase{"DownByForty", 40, 60},
                    DragCase{"DownToOnePixel", 99, std::nullopt},
                    DragCase{"DownToTwoPixels", 98, -1}, DragCase{"UpOverThePanes", -1000, 9999}),
    [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(LogBarTest, RestoresItsHeightWithinBounds)
{
    {
        // The inner scope destroys this frame before the next one is built, so the 180 seen there
        // can only come from the profile. It is the default 100 plus the 80 dragged upwards.
        Frame frame;
        DragTopEdge(*frame.bar, -80);
        EXPECT_EQ(frame.bar->height(), 180);
    }
    {
        Frame frame;
        EXPECT_EQ(frame.bar->height(), 180);
    }
    // One value far above the room and two that are not positive: the first is cut to the upper
    // bound, the others are raised to the minimum.
    const int stored[] = {100000, -5, 0};
    for (const int value : stored) {
        ASSERT_TRUE(
            appContext().WriteProfileInt(LogBar::kProfileSection, LogBar::kProfileEntry, value));
        Frame frame;
        const int room = frame.centralWidget()->height() + frame.bar->height();
        EXPECT_EQ(frame.bar->height(),
                  value > 0 ? room - LogBar::kPanesMinHeight : frame.bar->MinHeight())
            << value;
        EXPECT_GE(frame.centralWidget()->height(), LogBar::kPanesMinHeight) << value;
    }
}

TEST_F(LogBarTest, SavesAPictureInItsFrame)
{
    // A value already in the environment is kept. Otherwise the variable is set for the whole
    // process and stays set after this test.
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    Frame frame;
    frame.setWindowTitle("Haulmark");
    frame.centralWidget()->setAutoFillBackground(true);
    frame.centralWidget()->setStyleSheet("background: white");
    engine::CommLog& log = frame.bar->Log();
    // The kind applies to the text logged after it, so it is set before each piece. The reply code
    // and its text share a line because only the second piece ends with a line break.
    log.SetKind(engine::LogKind::ReplyCode);
    log.LogText("220 ");
    log.SetKind(engine::LogKind::ReplyText);
    log.LogText("FTP server ready on 127.0.0.1\r\n");
    log.SetKind(engine::LogKind::Command);
    log.LogText("USER anonymous\r\n");
    log.SetKind(engine::LogKind::Error);
    log.LogText("Connection closed by the server\r\n");
    DragTopEdge(*frame.bar, -40);
    // Lets pending layout and paint events finish, so the picture shows the bar at its new height.
    QApplication::processEvents();
    EXPECT_FALSE(ui::SaveShot(&frame, "log-bar").empty());
}

}  // namespace
}  // namespace zl::browser
