#include "framework/odlist/list_notifier.h"

#include "framework/odlist/list_view_codes.h"
#include "framework/odlist/od_list.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QTreeView>

namespace zl::fw {

ListNotifier::ListNotifier(CODList& list) : m_list(list)
{
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list.IconView()),
                                    static_cast<QAbstractItemView*>(list.ReportView())}) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    QHeaderView* header = list.ReportView()->header();
    header->setSectionsClickable(true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        NMLISTVIEW click;
        click.code = LVN_COLUMNCLICK;
        click.iSubItem = column;
        (void)Send(click);
    });
}

std::intptr_t ListNotifier::Send(ui::NMHDR& header) const
{
    header.hwndFrom = &m_list;
    header.idFrom = m_list.GetDlgCtrlID();
    return ui::SendNotify(header);
}

int ListNotifier::ItemAt(const QObject* viewport, QPoint point) const
{
    return m_list.HitTest(static_cast<const QWidget*>(viewport)->mapTo(&m_list, point));
}

bool ListNotifier::eventFilter(QObject* watched, QEvent* event)
{
    const QWidget* active = m_list.ActiveView();
    const bool isView = watched == active;
    const bool isViewport = active != nullptr &&
                            watched == static_cast<const QAbstractItemView*>(active)->viewport();
    if (!isView && !isViewport)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!isView)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        NMLVKEYDOWN down;
        down.code = LVN_KEYDOWN;
        down.key = key->key();
        down.modifiers = unsigned(key->modifiers());
        return Send(down) != 0;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isViewport || mouse->button() != Qt::LeftButton)
            return false;
        NMLISTVIEW click;
        click.code = ui::NM_DBLCLK;
        click.iItem = ItemAt(watched, mouse->position().toPoint());
        (void)Send(click);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressedItem = isViewport && mouse->button() == Qt::LeftButton
                            ? ItemAt(watched, mouse->position().toPoint())
                            : -1;
        m_pressedAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease: m_pressedItem = -1; return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!isViewport || m_pressedItem < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // Past the drag distance the press becomes a drag, once; the view does not also
        // stretch the selection with it.
        if ((mouse->position().toPoint() - m_pressedAt).manhattanLength() <
            QApplication::startDragDistance())
            return true;
        NMLISTVIEW drag;
        drag.code = LVN_BEGINDRAG;
        drag.iItem = m_pressedItem;
        drag.ptAction = static_cast<QWidget*>(watched)->mapTo(&m_list, m_pressedAt);
        m_pressedItem = -1;
        (void)Send(drag);
        return true;
    }
    default: return false;
    }
}

}  // namespace zl::fw
