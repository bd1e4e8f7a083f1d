#pragma once

// DList: the tree of the remote host's folders in the left pane of a site window. Its items
// and their cached listings live in a FolderTree; the control shows them, tells its owner of
// selection changes (which the owner may refuse, and which say whether the keyboard made
// them), and takes files dropped from the desktop onto a folder.

#include "browser/panes/drop_sink.h"
#include "browser/panes/folder_tree_model.h"
#include "browser/panes/sink_drop_target.h"
#include "browser/tree/folder_tree.h"
#include "platform/ui/controls/image_list.h"

#include <QTreeView>

#include <memory>
#include <string>
#include <string_view>

namespace zl {
class CArchive;
}

namespace zl::browser {

// Selection notifications, as NMTREEVIEW records.
inline constexpr int TVN_SELCHANGING = -401;
inline constexpr int TVN_SELCHANGED = -402;
inline constexpr unsigned TVC_UNKNOWN = 0;
inline constexpr unsigned TVC_BYMOUSE = 1;
inline constexpr unsigned TVC_BYKEYBOARD = 2;

// A key pressed in the tree; a non-zero answer takes the key.
inline constexpr int TVN_KEYDOWN = -412;

struct NMTVKEYDOWN : ui::NMHDR {
    int key = 0;  // a Qt::Key
    unsigned modifiers = 0;
};

struct NMTREEVIEW : ui::NMHDR {
    unsigned action = TVC_UNKNOWN;
    TreeItem itemOld = 0;
    TreeItem itemNew = 0;
};

class DList : public QTreeView, public DropSink {
public:
    DList();
    ~DList() override;

    // A child of `parent` with control id `id`.
    bool Create(QWidget* parent, unsigned id);

    [[nodiscard]] FolderTree& Store() { return m_store; }
    [[nodiscard]] const FolderTree& Store() const { return m_store; }
    // The host's separator, from the pane's listing parser.
    void SetSeparator(char separator) { m_store.SetSeparator(separator); }

    TreeItem InsertFolder(TreeItem parent, std::string_view name, std::unique_ptr<FolderNode> node,
                          FolderNode** outNode = nullptr)
    {
        return m_store.InsertFolder(parent, name, std::move(node), outNode);
    }
    [[nodiscard]] TreeItem FindChild(TreeItem parent, std::string_view name) const
    {
        return m_store.FindChild(parent, name);
    }
    TreeItem InsertPath(TreeItem parent, std::string_view path)
    {
        return m_store.InsertPath(parent, path);
    }
    TreeItem FindOrInsertPath(TreeItem parent, std::string_view path)
    {
        return m_store.FindOrInsertPath(parent, path);
    }
    TreeItem FindPath(std::string_view path) { return m_store.FindPath(path); }
    bool GetPath(TreeItem item, std::string& path,
                 std::size_t size = std::numeric_limits<std::size_t>::max()) const
    {
        return m_store.GetPath(item, path, size);
    }
    FolderNode* GetFolderNode(TreeItem item) { return m_store.GetFolderNode(item); }
    [[nodiscard]] static std::unique_ptr<FolderNode> NewFolderNode()
    {
        return std::make_unique<FolderNode>();
    }
    bool DeleteItemTree(TreeItem item) { return m_store.DeleteItemTree(item); }
    void DeleteAll() { m_store.DeleteAll(); }
    bool Find(std::string_view text, TreeItem start, unsigned flags, TreeItem* found) const;
    void SetFallbackSink(DropSink* sink) { m_pFallbackSink = sink; }
    void Serialize(CArchive& archive);

    // The control's own calls.
    [[nodiscard]] TreeItem GetRootItem() const { return m_store.Root(); }
    [[nodiscard]] TreeItem GetSelectedItem() const;
    // Selects `item` as a program does (TVC_UNKNOWN); false when the owner refused.
    bool SelectItem(TreeItem item);
    void Expand(TreeItem item, bool expand = true);
    void EnsureVisible(TreeItem item);
    void SetItemImage(TreeItem item, int image, int selectedImage);
    [[nodiscard]] TreeItem HitTest(QPoint point) const;
    [[nodiscard]] QRect ItemRect(TreeItem item) const;
    [[nodiscard]] TreeItem DropHighlight() const { return m_model.DropHighlight(); }
    [[nodiscard]] const ui::ImageList& Images() const { return m_imageList; }

    unsigned DragEnter(QWidget* window, const QMimeData* data, unsigned keyState,
                       QPoint point) override;
    void DragLeave(QWidget* window) override;
    unsigned DragOver(QWidget* window, const QMimeData* data, unsigned keyState,
                      QPoint point) override;
    unsigned DragScroll(QWidget* window, unsigned keyState, QPoint point) override;
    bool Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class SelectionModel;
    friend class SelectionModel;

    // The owner's answer to a change of selection; false: refused.
    bool AllowSelection(TreeItem from, TreeItem to);
    void SelectionChanged(TreeItem from, TreeItem to);
    [[nodiscard]] TreeItem ItemAtViewport(QPoint point) const;

    FolderTree m_store;
    ui::ImageList m_imageList;
    FolderTreeModel m_model;
    SelectionModel* m_selection = nullptr;
    SinkDropTarget m_dropTarget;
    DropSink* m_pFallbackSink = nullptr;
    unsigned m_action = TVC_UNKNOWN;  // what is changing the selection now
    unsigned m_id = 0;
    bool m_syncingExpansion = false;
};

}  // namespace zl::browser
