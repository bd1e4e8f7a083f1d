/*
 * Steps a frame number with a timer and paints a page at the matching point between two folders.
 * Play needs an opened clip; it sets the range and starts the timer, and each tick moves the frame
 * and requests a repaint. Painting reads only the open flag and the frame. A play that runs out
 * ends through Stop, so it is reported like one stopped by a caller.
 */
#include "platform/ui/controls/animation.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

#include <QPainter>
#include <QTimerEvent>

namespace zl::ui {

namespace {

constexpr int kFrameMilliseconds = 100;

void DrawFolder(QPainter& painter, const QRectF& box, const QColor& colour)
{
    painter.setBrush(colour);
    painter.setPen(colour.darker(150));
    painter.drawRect(QRectF(box.left(), box.top(), box.width() * 0.45, box.height() * 0.2));
    painter.drawRect(
        QRectF(box.left(), box.top() + box.height() * 0.15, box.width(), box.height() * 0.85));
}

}  // namespace

Animation::Animation(QWidget* parent) : QWidget(parent)
{
}

bool Animation::Open(unsigned clipId)
{
    // Comes first so that a clip still playing reports ACN_STOP before its frame is reset.
    Stop();
    m_open = clipId != 0;
    m_frame = 0;
    update();
    return m_open;
}

void Animation::Close()
{
    Open(0);
}

bool Animation::Play(int from, int to, int repeat)
{
    if (!m_open || from < 0 || from >= kFrameCount || repeat == 0)
        return false;
    m_from = from;
    // Not only -1 but any end outside 0 to 11 becomes 11, which keeps the frame within the clip.
    m_to = (to < 0 || to >= kFrameCount) ? kFrameCount - 1 : to;
    m_repeat = repeat;
    m_frame = m_from;
    m_timer.start(kFrameMilliseconds, this);
    update();
    SendCommand(this, ACN_START);
    return true;
}

bool Animation::Stop()
{
    // ACN_STOP goes out only when a play was really running.
    if (!m_timer.isActive())
        return false;
    m_timer.stop();
    SendCommand(this, ACN_STOP);
    return true;
}

bool Animation::Seek(int frame)
{
    if (!m_open || frame < 0 || frame >= kFrameCount)
        return false;
    m_timer.stop();
    m_frame = frame;
    update();
    return true;
}

QSize Animation::sizeHint() const
{
    return {80, 40};
}

void Animation::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timer.timerId())
        return;
    if (m_frame < m_to) {
        // A negative count is never decremented and loops on. With a count of 2, the first pass
        // ends at 1 and restarts, the second ends at 0 and stops, leaving the last frame shown.
        ++m_frame;
    } else if (m_repeat < 0 || --m_repeat > 0) {
        m_frame = m_from;
    } else {
        Stop();
        return;
    }
    update();
}

void Animation::paintEvent(QPaintEvent*)
{
    if (!m_open)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();
    const double folderWidth = area.width() * 0.25;
    const double folderHeight = area.height() * 0.55;
    const double top = area.bottom() - folderHeight - 1;
    const QColor folder = palette().color(QPalette::Highlight).lighter(130);
    DrawFolder(painter, {area.left() + 1, top, folderWidth, folderHeight}, folder);
    DrawFolder(painter, {area.right() - folderWidth - 1, top, folderWidth, folderHeight}, folder);

    // The page follows an arc from the left folder to the right one.
    const double t = static_cast<double>(m_frame) / (kFrameCount - 1);
    const double pageWidth = folderWidth * 0.45;
    const double pageHeight = folderHeight * 0.6;
    const double x = area.left() + folderWidth * 0.3 + t * (area.width() - folderWidth * 1.1);
    // A parabola: 0 at both ends and 1 at t = 0.5, so the page rests at the folders and peaks
    // midway. Frame 5 gives t = 5/11 and a lift of about 0.99.
    const double lift = 4 * t * (1 - t);
    const double y = top - lift * (top - area.top()) + 2;
    painter.setBrush(palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawRect(QRectF(x, y, pageWidth, pageHeight));
}

}  // namespace zl::ui
