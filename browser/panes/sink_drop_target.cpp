#include "browser/panes/sink_drop_target.h"

#include "browser/panes/drop_sink.h"

#include <QDropEvent>
#include <QWidget>

#include <algorithm>

namespace zl::browser {

namespace {

unsigned KeyState(const QDropEvent& event)
{
    return unsigned(event.buttons()) | unsigned(event.modifiers());
}

// A source told Move deletes its originals; the sinks answer Copy for what they take.
Qt::DropAction ActionFor(unsigned effect)
{
    if (effect & DROPEFFECT_COPY)
        return Qt::CopyAction;
    if (effect & DROPEFFECT_MOVE)
        return Qt::MoveAction;
    return Qt::LinkAction;
}

}  // namespace

void SinkDropTarget::Register(QWidget* window, DropSink* sink)
{
    m_windows.push_back(window);
    // The last sink registered also takes over the windows registered earlier.
    m_sink = sink;
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool SinkDropTarget::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = static_cast<QWidget*>(watched);
    if (m_sink == nullptr ||
        std::find(m_windows.begin(), m_windows.end(), window) == m_windows.end())
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QPoint point = drag->position().toPoint();
        const unsigned effect =
            event->type() == QEvent::DragEnter
                ? m_sink->DragEnter(window, drag->mimeData(), KeyState(*drag), point)
                : m_sink->DragOver(window, drag->mimeData(), KeyState(*drag), point);
        if (effect == DROPEFFECT_NONE) {
            // Entering is accepted all the same, so that moves over other places are seen.
            if (event->type() == QEvent::DragEnter)
                drag->accept();
            else
                drag->ignore();
        } else {
            drag->setDropAction(ActionFor(effect));
            drag->accept();
        }
        return true;
    }
    case QEvent::DragLeave: m_sink->DragLeave(window); return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Whatever the source proposed, a drop taken is answered as a copy.
        if (m_sink->Drop(window, drop->mimeData(), DROPEFFECT_COPY, drop->position().toPoint())) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace zl::browser
