/*
 * Holds the list's rows and columns and serves them to Qt's views, asking the owning list for
 * whatever depends on its style, fonts, images or text. Views read through data and headerData,
 * while the control changes rows and columns through the mutators, which bracket or follow each
 * change with the matching Qt signal. Positions passed to the mutators are used unchecked, so
 * callers must pass valid ones. An edit made in a view goes back to the list instead of being
 * stored here.
 */
#include "framework/odlist/od_list_model.h"

#include "framework/odlist/od_list.h"
#include "platform/ui/controls/qt_text.h"

#include <QListView>

#include <algorithm>

namespace zl::fw {

int ODListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count();
}

int ODListModel::columnCount(const QModelIndex& parent) const
{
    // Never less than 1 at the root, so rows inserted before any column still have a cell at
    // column 0 for the views to show.
    return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(m_columns.size()));
}

QVariant ODListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Row& row = At(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return ui::ToQString(m_list.ItemText(index.row(), index.column()));
    case Qt::DecorationRole: {
        if (index.column() != 0)
            return {};
        // LVS_ICON is zero, so the owner-draw bit must be in the mask; without it, an owner-drawn
        // style with no type bits would pass for large icons.
        const bool large = (m_list.GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED)) == LVS_ICON;
        const ui::ImageList* images = m_list.GetImageList(large ? 0 : 1);
        return images ? QVariant(images->Image(row.image)) : QVariant();
    }
    case Qt::TextAlignmentRole: {
        std::uint8_t format = 0;
        CODList::ColumnInfo info;
        if (m_list.GetColumn(index.column(), &info))
            format = std::uint8_t(info.format);
        const Qt::Alignment horizontal = format == LVCFMT_RIGHT    ? Qt::AlignRight
                                         : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
        return QVariant::fromValue(horizontal | Qt::AlignVCenter);
    }
    case Qt::FontRole:
        return m_list.IsItemBold(index.row()) ? m_list.BoldFont() : m_list.NormalFont();
    default: return {};
    }
}

QVariant ODListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= int(m_columns.size()))
        return {};
    if (role == Qt::DisplayRole)
        return ui::ToQString(m_columns[std::size_t(section)].text);
    return {};
}

Qt::ItemFlags ODListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == 0 && (m_list.GetStyle() & LVS_EDITLABELS) != 0)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ODListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() != 0)
        return false;
    // The row's text is not touched here: OnLabelEdited is virtual and decides whether the new
    // text is kept.
    m_list.OnLabelEdited(index.row(), value.toString().toStdString());
    return true;
}

void ODListModel::Insert(int at, Row row)
{
    beginInsertRows({}, at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    endInsertRows();
}

void ODListModel::Remove(int row)
{
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void ODListModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void ODListModel::RowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ODListModel::InsertColumn(int at, Column column)
{
    // The first column exists for the views even before it is inserted.
    const bool replacesStandIn = m_columns.empty();
    // With no columns the reported count is already 1 and stays 1 after the insert, so announcing
    // an insertion would make the views count 2. Only the header text changes.
    if (!replacesStandIn)
        beginInsertColumns({}, at, at);
    m_columns.insert(m_columns.begin() + at, std::move(column));
    if (!replacesStandIn)
        endInsertColumns();
    else
        emit headerDataChanged(Qt::Horizontal, 0, 0);
}

void ODListModel::SetColumn(int at, Column column)
{
    m_columns[std::size_t(at)] = std::move(column);
    emit headerDataChanged(Qt::Horizontal, at, at);
}

void ODListModel::RemoveColumn(int at)
{
    // Removing the last column leaves the reported count at 1, the reverse of the first insert.
    const bool keepsStandIn = m_columns.size() == 1;
    if (!keepsStandIn)
        beginRemoveColumns({}, at, at);
    m_columns.erase(m_columns.begin() + at);
    if (!keepsStandIn)
        endRemoveColumns();
    else
        emit headerDataChanged(Qt::Horizontal, 0, 0);
}

// Takes order[new row] = old row, which must name each existing row exactly once, because rows are
// moved out of the old vector. With order {2, 0, 1}, old row 2 comes first and newRowOf becomes
// {1, 2, 0}.
void ODListModel::Reorder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> newRowOf(order.size());
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        rows.push_back(std::move(m_rows[std::size_t(order[i])]));
        newRowOf[std::size_t(order[i])] = int(i);
    }
    m_rows = std::move(rows);
    // Selection and focus are held as persistent indexes, so they are remapped to follow their
    // rows; this has to happen between the two layout signals.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before)
        after.push_back(index(newRowOf[std::size_t(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace zl::fw
