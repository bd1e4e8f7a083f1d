/*
 * Turns Qt's tree view into a flat table whose rows are selected whole. The constructor switches
 * off the tree, editing and sorting features. drawRow then decides for each row whether Qt paints
 * the cells or the list paints the row.
 */
#include "framework/odlist/od_report_view.h"

#include "framework/odlist/od_list.h"

#include <QHeaderView>
#include <QPainter>

namespace zl::fw {

ODReportView::ODReportView(CODList& list) : m_list(list)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
}

void ODReportView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    // Asked again at every row, so a change of the list's drawing mode shows at the next repaint.
    if (!m_list.IsOwnerDrawn()) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    // The row spans the whole client width, whatever the columns cover.
    const QRect row(0, option.rect.top(), viewport()->width(), option.rect.height());
    m_list.DrawItem(*painter, row, index.row());
}

}  // namespace zl::fw
