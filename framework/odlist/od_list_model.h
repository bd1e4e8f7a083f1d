#pragma once

// The rows and columns of a CODList, as Qt's views read them. A row keeps its image, item
// data, state bits and (unless its owner answers its texts) its texts; selection and focus
// live in the views' shared selection model.

#include <QAbstractTableModel>

#include <cstdint>
#include <string>
#include <vector>

namespace zl::fw {

class CODList;

class ODListModel : public QAbstractTableModel {
public:
    struct Row {
        std::uintptr_t data = 0;
        int image = -1;
        unsigned state = 0;              // the bits other than focused and selected
        std::vector<std::string> texts;  // by sub-item; missing ones are empty
    };
    struct Column {
        std::string text;
        int width = 0;
    };

    explicit ODListModel(CODList& list) : m_list(list) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    [[nodiscard]] int Count() const { return static_cast<int>(m_rows.size()); }
    [[nodiscard]] Row& At(int row) { return m_rows[std::size_t(row)]; }
    [[nodiscard]] const Row& At(int row) const { return m_rows[std::size_t(row)]; }
    void Insert(int at, Row row);
    void Remove(int row);
    void Clear();
    void RowChanged(int row);

    [[nodiscard]] const std::vector<Column>& Columns() const { return m_columns; }
    void InsertColumn(int at, Column column);
    void SetColumn(int at, Column column);
    void RemoveColumn(int at);

    // Reorders the rows: row i of the result is old row order[i]. Persistent indexes (the
    // selection, the focus) follow their rows.
    void Reorder(const std::vector<int>& order);

private:
    CODList& m_list;
    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
};

}  // namespace zl::fw
