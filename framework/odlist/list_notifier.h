#pragma once

// The list control's notifications of the mouse and the keyboard: a double click, a click on
// a column header, a key pressed, and the start of a drag from an item. The list's owner gets
// them as NMHDR records (ui::SendNotify).

#include "platform/ui/controls/notify.h"

#include <QObject>
#include <QPoint>

namespace zl::fw {

class CODList;

// NM_DBLCLK (the item under the pointer, -1 for none), LVN_COLUMNCLICK (the column in
// iSubItem) and LVN_BEGINDRAG (the item dragged, and where the drag began in the list).
struct NMLISTVIEW : ui::NMHDR {
    int iItem = -1;
    int iSubItem = 0;
    QPoint ptAction;
};

// LVN_KEYDOWN: the key (a Qt::Key) and its modifiers. A non-zero answer takes the key: the
// list then does nothing more with it.
struct NMLVKEYDOWN : ui::NMHDR {
    int key = 0;
    unsigned modifiers = 0;
};

class ListNotifier : public QObject {
public:
    explicit ListNotifier(CODList& list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] std::intptr_t Send(ui::NMHDR& header) const;
    [[nodiscard]] int ItemAt(const QObject* viewport, QPoint point) const;

    CODList& m_list;
    int m_pressedItem = -1;  // armed for a drag from this item
    QPoint m_pressedAt;
};

}  // namespace zl::fw
