#include "browser/ui/roll_window.h"

#include "browser/ui/roll_data_source.h"
#include "framework/textview/text_view_helpers.h"

#include <QDrag>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>

namespace zl::browser {

namespace {

QColor FromColorRef(COLORREF colour)
{
    // A COLORREF holds red in its lowest byte, then green, then blue: 0x0000FF is pure red.
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

}  // namespace

RollWindow::RollWindow(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_font = fw::CourierNewFont(kFontPixels);
    const QFontMetrics metrics(m_font);
    // Both sizes are divisors in hit testing and painting, so they are kept at 1 or more.
    m_nLineHeight = std::max(metrics.height(), 1);
    m_nCharWidth = std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the cursor couldn't change
    // over the selection.
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);
}

bool RollWindow::AddText(std::string_view text)
{
    const bool added = m_buffer.AddText(text, [this](RollBuffer::Added how) { LineAdded(how); });
    // Text that merely continues the last line causes no callback, so the repaint is asked for
    // here, also after a failure, when part of the text may have been added.
    viewport()->update();
    return added;
}

bool RollWindow::AddLine(std::string_view text)
{
    const bool added = m_buffer.AddLine(text, [this](RollBuffer::Added how) { LineAdded(how); });
    viewport()->update();
    return added;
}

bool RollWindow::SetMaxLines(int lines)
{
    if (!m_buffer.SetMaxLines(lines))
        return false;
    // The last line and the range are renewed before the top line is set, because the bar limits
    // its value to its range.
    m_nLastLine = std::max(m_buffer.GetLineCount() - 1, 0);
    UpdateScrollRange();
    SetTopLine(std::min(m_nTopLine, m_nLastLine));
    return true;
}

// A new line is brought into view; when the oldest line went for it, the same lines stay in
// view, unless the end was shown, which then moves up by one line.
void RollWindow::LineAdded(RollBuffer::Added how)
{
    if (how == RollBuffer::Added::Grew) {
        // The range must grow first, or the bar would cut the scroll below to the old last line.
        UpdateScrollRange();
        m_nLastLine = m_buffer.GetLineCount() - 1;
        if (m_nTopLine + m_nPageLines < m_nLastLine)
            ScrollBy(m_nLastLine - m_nTopLine - m_nPageLines);
        else if (m_nLastLine < m_nTopLine)
            ScrollBy(m_nLastLine - m_nTopLine);
        return;
    }
    // The last line's number is unchanged here. With top 20, page 9 and last 99 the end is out of
    // view, so the top becomes 19, the new number of the same line. At top 0 there is no earlier
    // number to follow it to.
    if (m_nTopLine + m_nPageLines != m_nLastLine && m_nTopLine > 0)
        SetTopLine(m_nTopLine - 1);
}

void RollWindow::UpdateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    // The range reaches the last line itself, not the last full page, so any line can be the top
    // one.
    bar->setRange(0, std::max(m_buffer.GetLineCount() - 1, 0));
    bar->setPageStep(std::max(m_nPageLines, 1));
}

void RollWindow::SetTopLine(int line)
{
    m_nTopLine = line;
    // A changed value comes back through scrollContentsBy, which sets m_nTopLine from the bar; an
    // unchanged one doesn't, hence the repaint request below.
    verticalScrollBar()->setValue(line);
    viewport()->update();
}

int RollWindow::ScrollBy(int delta)
{
    const int lines = m_buffer.GetLineCount();
    if (lines == 0)
        return 0;
    const int top = std::clamp(m_nTopLine + delta, 0, lines - 1);
    const int moved = top - m_nTopLine;
    SetTopLine(top);
    return moved;
}

int RollWindow::ScrollToTop()
{
    return ScrollBy(-m_nTopLine);
}

int RollWindow::ScrollToBottom()
{
    // The last line becomes the top one, with blank space under it.
    return ScrollBy(m_buffer.GetLineCount() - 1 - m_nTopLine);
}

RollWindow::Hit RollWindow::HitTest(QPoint client) const
{
    const int lastLine = m_buffer.GetLineCount() - 1;
    const QRect area = viewport()->rect();
    Hit hit;
    hit.column = client.x() / m_nCharWidth;
    if (client.y() < 0) {
        hit.code = HitCode::Above;
        hit.line = std::max(m_nTopLine + client.y() / m_nLineHeight, 0);
    } else if (client.y() >= area.height()) {
        hit.code = HitCode::Below;
        hit.line = std::min(
            m_nTopLine + (client.y() - area.height()) / m_nLineHeight + m_nPageLines, lastLine);
    } else {
        hit.line = std::min(m_nTopLine + client.y() / m_nLineHeight, lastLine);
        hit.code = client.x() < 0               ? HitCode::LeftOf
                   : client.x() >= area.width() ? HitCode::RightOf
                                                : HitCode::Inside;
    }
    return hit;
}

void RollWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(viewport()->rect(), colours.color(QPalette::Base));
    painter.setFont(m_font);
    const int ascent = QFontMetrics(m_font).ascent();
    const int columns = viewport()->width() / m_nCharWidth + 1;
    for (int i = m_nTopLine, y = 0; i < m_buffer.GetLineCount() && y < viewport()->height();
         ++i, y += m_nLineHeight) {
        const RollLine& line = m_buffer.Line(i);
        const std::u32string_view shown = line.Shown();
        for (const RollRun& run : line.Runs(m_buffer.LineSelection(i), columns)) {
            const QRect box(run.from * m_nCharWidth, y, (run.to - run.from) * m_nCharWidth,
                            m_nLineHeight);
            painter.fillRect(box,
                             colours.color(run.selected ? QPalette::Highlight : QPalette::Base));
            const auto from = static_cast<std::size_t>(run.from);
            if (from >= shown.size())
                continue;
            const std::u32string_view part = shown.substr(
                from, static_cast<std::size_t>(run.to - run.from));
            painter.setPen(run.selected ? colours.color(QPalette::HighlightedText)
                           : run.text   ? FromColorRef(*run.text)
                                        : colours.color(QPalette::Text));
            painter.drawText(box.left(), y + ascent,
                             QString::fromUcs4(part.data(), static_cast<qsizetype>(part.size())));
        }
    }
}

void RollWindow::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // One less than the lines that fit, so that top plus page is the last fully visible line: a
    // height of 160 with 16 per line gives 9. Paging by it keeps one line in view.
    m_nPageLines = std::max(viewport()->height() / m_nLineHeight - 1, 0);
    UpdateScrollRange();
}

void RollWindow::showEvent(QShowEvent* event)
{
    UpdateScrollRange();
    QAbstractScrollArea::showEvent(event);
}

void RollWindow::scrollContentsBy(int, int)
{
    // The pixel deltas are ignored since the bar counts lines. User scrolling and SetTopLine both
    // arrive here.
    m_nTopLine = verticalScrollBar()->value();
    viewport()->update();
}

void RollWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_PageUp: ScrollBy(-m_nPageLines); break;
    case Qt::Key_PageDown: ScrollBy(m_nPageLines); break;
    case Qt::Key_End: ScrollToBottom(); break;
    case Qt::Key_Home: ScrollToTop(); break;
    case Qt::Key_Up: ScrollBy(-1); break;
    case Qt::Key_Down: ScrollBy(1); break;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

void RollWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const Hit hit = HitTest(point);
    const bool onLine = hit.code == HitCode::Inside && hit.line >= 0;
    if (event->button() == Qt::RightButton) {
        if (onLine)
            m_buffer.SelectWord(hit.line, hit.column);
        viewport()->update();
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // A press inside the block keeps it and only notes place and time; released without a drag, it
    // leaves the selection unchanged.
    if (onLine && m_buffer.IsInSelection(hit.line, hit.column)) {
        m_dragOutFrom = point;
        m_dragOutClock.start();
        return;
    }
    m_buffer.ClearSelection();
    viewport()->update();
    if (!onLine) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_bSelecting = true;
    setFocus(Qt::MouseFocusReason);
    m_buffer.BeginBlock(hit.line, hit.column);
}

void RollWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    const bool leftHeld = (event->buttons() & Qt::LeftButton) != 0;
    if (m_dragOutFrom) {
        const QRect still(*m_dragOutFrom - QPoint(kDragOutSlop, kDragOutSlop),
                          *m_dragOutFrom + QPoint(kDragOutSlop, kDragOutSlop));
        if (!leftHeld) {
            m_dragOutFrom.reset();
        } else if (!still.contains(point) && m_dragOutClock.elapsed() > kDragOutDelayMs) {
            m_dragOutFrom.reset();
            DragOut();
        }
        return;
    }
    if (m_bSelecting) {
        if (leftHeld)
            SelectTo(point);
        else
            EndSelection();
        return;
    }
    const Hit hit = HitTest(point);
    const bool inSelection = hit.code == HitCode::Inside &&
                             m_buffer.IsInSelection(hit.line, hit.column);
    viewport()->setCursor(inSelection ? Qt::ArrowCursor : Qt::IBeamCursor);
}

// The block follows the mouse; above or below the view it scrolls one line at a time
// towards the mouse's line and goes on at a steady pace while the mouse stays there.
void RollWindow::SelectTo(QPoint client)
{
    // Kept for the timer, which repeats this call while the mouse stands still.
    m_lastMouse = client;
    const Hit hit = HitTest(client);
    const int lines = m_buffer.GetLineCount();
    if (hit.code == HitCode::Above) {
        while (hit.line < m_nTopLine && m_nTopLine > 0)
            ScrollBy(-1);
    } else if (hit.code == HitCode::Below) {
        // The second test stops the scrolling once the last line is the lowest full line in view.
        while (m_nTopLine + m_nPageLines < hit.line && m_nTopLine + m_nPageLines + 1 < lines)
            ScrollBy(1);
    }
    const bool beyond = hit.code == HitCode::Above || hit.code == HitCode::Below;
    // The timer is started only when idle; restarting it on each move would put off its next tick.
    if (beyond && !m_autoScroll.isActive())
        m_autoScroll.start(kAutoScrollMs, this);
    else if (!beyond)
        m_autoScroll.stop();
    if (hit.line >= 0)
        m_buffer.ExtendBlock(hit.line, std::max(hit.column, 0));
    viewport()->update();
}

void RollWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_autoScroll.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    if (m_bSelecting)
        SelectTo(m_lastMouse);
    else
        m_autoScroll.stop();
}

void RollWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragOutFrom.reset();
    if (m_bSelecting && event->button() == Qt::LeftButton) {
        EndSelection();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void RollWindow::focusOutEvent(QFocusEvent* event)
{
    // Without the focus the block stops growing and the timer stops, but what is selected stays
    // selected.
    EndSelection();
    QAbstractScrollArea::focusOutEvent(event);
}

void RollWindow::EndSelection()
{
    m_bSelecting = false;
    m_autoScroll.stop();
}

// The block goes out as text of the size it needs, measured first.
bool RollWindow::DragOut()
{
    const int needed = GetSelectedText(nullptr, 0);
    std::string block(static_cast<std::size_t>(needed), '\0');
    if (GetSelectedText(block.data(), needed) != 0)
        return false;
    return DoDragDrop(std::make_unique<RollDataSource>(block.c_str())) != Qt::IgnoreAction;
}

Qt::DropAction RollWindow::DoDragDrop(std::unique_ptr<RollDataSource> source)
{
    auto* drag = new QDrag(this);
    // QDrag takes ownership of the data, and Qt deletes the drag object itself after exec.
    drag->setMimeData(source.release());
    // Copy is the default. A move or link can be accepted too, but the lines stay in the buffer
    // whichever is chosen.
    return drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

}  // namespace zl::browser
