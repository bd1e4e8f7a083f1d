/*
 * Presents the FolderTree to Qt's item views as a one-column model without copying it: index,
 * parent, rowCount and data ask the store at each call. Handle 0 and the invalid QModelIndex stand
 * for each other, so the level above the top items needs no special case. In the other direction
 * the store calls the Begin and End methods around its changes, and these become the notifications
 * Qt requires. The model also remembers which handles are selected and drop-highlighted, and
 * repaints a row when it gains or loses either state.
 */
#include "browser/panes/folder_tree_model.h"

#include "platform/ui/controls/image_list.h"
#include "platform/ui/controls/qt_text.h"

#include <QApplication>
#include <QPalette>

namespace zl::browser {

FolderTreeModel::FolderTreeModel(FolderTree& tree, const ui::ImageList& images)
    : m_tree(tree), m_images(images)
{
    m_tree.SetObserver(this);
}

// The store is called here, so it must outlive the model.
FolderTreeModel::~FolderTreeModel()
{
    m_tree.SetObserver(nullptr);
}

QModelIndex FolderTreeModel::IndexOf(TreeItem item) const
{
    return item ? createIndex(m_tree.RowOf(item), 0, reinterpret_cast<void*>(item)) : QModelIndex();
}

TreeItem FolderTreeModel::ItemOf(const QModelIndex& index)
{
    return index.isValid() ? reinterpret_cast<TreeItem>(index.internalPointer()) : 0;
}

void FolderTreeModel::SetSelectedItem(TreeItem item)
{
    // The member changes before either repaint, so a view that reads data() during dataChanged
    // already finds the old row plain and the new one selected.
    const TreeItem before = std::exchange(m_selected, item);
    Repaint(before);
    Repaint(item);
}

void FolderTreeModel::SetDropHighlight(TreeItem item)
{
    const TreeItem before = std::exchange(m_dropHighlight, item);
    Repaint(before);
    Repaint(item);
}

void FolderTreeModel::Repaint(TreeItem item)
{
    if (item) {
        const QModelIndex at = IndexOf(item);
        emit dataChanged(at, at);
    }
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const TreeItem child = m_tree.ChildAt(ItemOf(parent), row);
    return child && column == 0 ? createIndex(row, 0, reinterpret_cast<void*>(child))
                                : QModelIndex();
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const
{
    return IndexOf(m_tree.Parent(ItemOf(child)));
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return m_tree.ChildCount(ItemOf(parent));
}

int FolderTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const
{
    const TreeItem item = ItemOf(index);
    if (item == 0)
        return {};
    switch (role) {
    case Qt::DisplayRole: return ui::ToQString(m_tree.Text(item));
    case Qt::DecorationRole:
        return m_images.Image(item == m_selected ? m_tree.SelectedImage(item) : m_tree.Image(item));
    case Qt::BackgroundRole:
        // An empty variant leaves the colour to the view.
        return item == m_dropHighlight ? QVariant(QApplication::palette().highlight()) : QVariant();
    case Qt::ForegroundRole:
        return item == m_dropHighlight ? QVariant(QApplication::palette().highlightedText())
                                       : QVariant();
    default: return {};
    }
}

void FolderTreeModel::BeginInsert(TreeItem parent, int row)
{
    beginInsertRows(IndexOf(parent), row, row);
}

void FolderTreeModel::EndInsert()
{
    endInsertRows();
}

// Must run while the store still holds the row, because ChildAt and the climb through Parent need
// the subtree in place.
void FolderTreeModel::BeginRemove(TreeItem parent, int row)
{
    // The selected or highlighted item may go with the subtree: its handle goes too.
    const TreeItem removed = m_tree.ChildAt(parent, row);
    auto below = [&](TreeItem item) {
        for (; item; item = m_tree.Parent(item)) {
            if (item == removed)
                return true;
        }
        return false;
    };
    if (below(m_selected))
        m_selected = 0;
    if (below(m_dropHighlight))
        m_dropHighlight = 0;
    beginRemoveRows(IndexOf(parent), row, row);
}

void FolderTreeModel::EndRemove()
{
    endRemoveRows();
}

void FolderTreeModel::BeginReorder(TreeItem parent)
{
    emit layoutAboutToBeChanged({QPersistentModelIndex(IndexOf(parent))},
                                QAbstractItemModel::VerticalSortHint);
}

void FolderTreeModel::EndReorder(TreeItem parent)
{
    // Handles stay; only the rows below `parent` changed.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        // A child moved from row 2 to row 0 keeps its handle, so IndexOf turns the stale index (2,
        // handle) into (0, handle). Both lists must stay the same length and order, which is why
        // unaffected indexes are copied across too.
        const TreeItem item = ItemOf(old);
        after.push_back(m_tree.Parent(item) == parent ? IndexOf(item) : old);
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({QPersistentModelIndex(IndexOf(parent))},
                       QAbstractItemModel::VerticalSortHint);
}

void FolderTreeModel::ItemChanged(TreeItem item)
{
    Repaint(item);
    // Runs on every change reported, not just expansion, so the receiver may be told the same
    // state repeatedly.
    if (onExpandedChanged)
        onExpandedChanged(IndexOf(item), m_tree.Expanded(item));
}

}  // namespace zl::browser
