/*
 * Keeps a log pane at the bottom of a main window at a height the user drags. The wanted height is
 * held in m_size, read from the profile at construction and later changed by a finished drag;
 * ApplyHeight fits it to the frame's present room when the bar is shown or the frame resized,
 * without altering the wanted value. Mouse events on the strip come through the filter on m_client
 * and run StartTracking, MoveTracker and EndTracking in that order, with m_bTracking marking a
 * drag in progress.
 */
#include "browser/ui/log_bar.h"

#include "platform/app/app_context.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/docview/command.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QRubberBand>

#include <algorithm>

namespace zl::browser {

LogBar::LogBar(QWidget* parent)
    : QDockWidget(parent), m_client(new QWidget(this)), m_wndLog(m_client)
{
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setTitleBarWidget(new QWidget(this));
    setWidget(m_client);
    ui::setControlId(&m_wndLog, kLogPaneId);
    m_client->setCursor(Qt::SizeVerCursor);
    m_client->installEventFilter(this);

    // A stored height that is out of bounds is brought back within them.
    const auto stored = static_cast<int>(
        appContext().GetProfileInt(kProfileSection, kProfileEntry, kDefaultHeight));
    m_size.setHeight(std::max(stored, MinHeight()));
    // Until the frame is laid out there is no room to measure: the bar starts small.
    setFixedHeight(MinHeight());
}

int LogBar::MinHeight() const
{
    // The strip, one text row and the pane's border above and below it: a 16-pixel row with a
    // 1-pixel border gives 4 + 16 + 2 = 22.
    return kStripHeight + m_wndLog.CellSize().height() + 2 * m_wndLog.frameWidth();
}

int LogBar::MaxHeight() const
{
    const QMainWindow* frame = DockingFrame();
    if (frame == nullptr)
        return QWIDGETSIZE_MAX;
    const QWidget* panes = frame->centralWidget();
    // The panes and the bar share this height, so their sum is what can be divided: panes of 300
    // and a bar of 100 allow a bar of 400 - 50 = 350.
    const int room = panes != nullptr ? panes->height() + height() : frame->height();
    // The result never drops below MinHeight, because std::clamp needs a lower bound that does not
    // exceed the upper one.
    return std::max(room - kPanesMinHeight, MinHeight());
}

QSize LogBar::sizeHint() const
{
    const QMainWindow* frame = DockingFrame();
    return {frame != nullptr ? frame->width() : m_size.width(), height()};
}

QMainWindow* LogBar::DockingFrame() const
{
    return qobject_cast<QMainWindow*>(parentWidget());
}

void LogBar::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    QMainWindow* frame = DockingFrame();
    // The bar may be shown under a different frame than before, so the resize filter moves along
    // with it.
    if (frame != m_watchedFrame) {
        if (m_watchedFrame)
            m_watchedFrame->removeEventFilter(this);
        m_watchedFrame = frame;
        if (frame != nullptr)
            frame->installEventFilter(this);
    }
    ApplyHeight();
}

void LogBar::ApplyHeight()
{
    setFixedHeight(std::clamp(m_size.height(), MinHeight(), MaxHeight()));
}

bool LogBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedFrame && event->type() == QEvent::Resize) {
        // The frame lays out its panes after its filters have seen the resize.
        QMetaObject::invokeMethod(this, &LogBar::ApplyHeight, Qt::QueuedConnection);
        return false;
    }
    if (watched != m_client)
        return QDockWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        // The pane is placed by hand below the strip, which leaves the strip's mouse events to
        // m_client.
        m_wndLog.setGeometry(0, kStripHeight, m_client->width(),
                             std::max(m_client->height() - kStripHeight, 0));
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && !m_bTracking) {
            StartTracking(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    case QEvent::MouseMove:
        if (m_bTracking) {
            MoveTracker(static_cast<QMouseEvent*>(event)->position().toPoint().y());
            return true;
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_bTracking) {
            EndTracking(mouse->globalPosition().toPoint());
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

// The drag line is drawn over the frame, so that it shows above the panes as well.
void LogBar::StartTracking(QPoint screen)
{
    m_bTracking = true;
    m_nStartY = screen.y();
    QWidget* over = parentWidget() != nullptr ? parentWidget() : this;
    // The line must be a child of the widget it is drawn over, so one made for an earlier parent
    // is replaced.
    if (m_tracker == nullptr || m_tracker->parentWidget() != over) {
        delete m_tracker.data();
        m_tracker = new QRubberBand(QRubberBand::Line, over);
    }
    MoveTracker(0);
    m_tracker->show();
}

void LogBar::MoveTracker(int clientY)
{
    const QPoint topLeft = m_client->mapTo(m_tracker->parentWidget(), QPoint(0, clientY));
    m_tracker->setGeometry(QRect(topLeft, QSize(m_client->width(), kStripHeight)));
}

void LogBar::EndTracking(QPoint screen)
{
    m_bTracking = false;
    if (m_tracker)
        m_tracker->hide();
    // Moving up makes the bar taller: a drag from 500 to 460 on a bar of 100 gives 140, while one
    // down to 599 gives 1 and asks to hide the log. That path leaves m_size alone, so the earlier
    // height is still wanted afterwards.
    const int dragged = m_nStartY - screen.y() + height();
    if (dragged < kShutHeight) {
        if (auto* frame = dynamic_cast<ui::CommandTarget*>(parentWidget()))
            frame->ExecuteCommand(kHideLogCommand);
        return;
    }
    m_size.setHeight(std::clamp(dragged, MinHeight(), MaxHeight()));
    (void)appContext().WriteProfileInt(kProfileSection, kProfileEntry, m_size.height());
    ApplyHeight();
}

}  // namespace zl::browser
