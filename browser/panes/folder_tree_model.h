#pragma once

// The folder tree's store as Qt's tree view reads it: an index's internal pointer is the
// store's item handle. The store tells the model of each change as it makes it.

#include "browser/tree/folder_tree.h"

#include <QAbstractItemModel>

#include <functional>

namespace zl::ui {
class ImageList;
}

namespace zl::browser {

class FolderTreeModel : public QAbstractItemModel, public FolderTreeObserver {
public:
    FolderTreeModel(FolderTree& tree, const ui::ImageList& images);
    ~FolderTreeModel() override;

    [[nodiscard]] QModelIndex IndexOf(TreeItem item) const;
    [[nodiscard]] static TreeItem ItemOf(const QModelIndex& index);
    // The item drawn with its selected image and the drop-highlighted one.
    void SetSelectedItem(TreeItem item);
    void SetDropHighlight(TreeItem item);
    [[nodiscard]] TreeItem DropHighlight() const { return m_dropHighlight; }
    // Told when the store expands or collapses an item.
    std::function<void(const QModelIndex&, bool)> onExpandedChanged;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    void BeginInsert(TreeItem parent, int row) override;
    void EndInsert() override;
    void BeginRemove(TreeItem parent, int row) override;
    void EndRemove() override;
    void BeginReorder(TreeItem parent) override;
    void EndReorder(TreeItem parent) override;
    void ItemChanged(TreeItem item) override;

private:
    void Repaint(TreeItem item);

    FolderTree& m_tree;
    const ui::ImageList& m_images;
    TreeItem m_selected = 0;
    TreeItem m_dropHighlight = 0;
};

}  // namespace zl::browser
