#pragma once

// DropSink: the browser's drag-and-drop interface. The folder tree, the file list and the
// site document implement it; the panes' drop target calls it for drags over their windows.
// The defaults take nothing.

#include "browser/listing/folder_tree_sink.h"
#include "platform/ui/controls/notify.h"

#include <QPoint>

#include <cstdint>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace zl::browser {

enum DropEffect : unsigned {
    DROPEFFECT_NONE = 0,
    DROPEFFECT_COPY = 1,
    DROPEFFECT_MOVE = 2,
    DROPEFFECT_LINK = 4,
};

class DropSink {
public:
    virtual ~DropSink() = default;
    // `keyState` holds the mouse buttons and keyboard modifiers, as Qt gives them.
    virtual unsigned DragEnter(QWidget* window, const QMimeData* data, unsigned keyState,
                               QPoint point);
    virtual void DragLeave(QWidget* window);
    virtual unsigned DragOver(QWidget* window, const QMimeData* data, unsigned keyState,
                              QPoint point);
    virtual unsigned DragScroll(QWidget* window, unsigned keyState, QPoint point);
    virtual bool Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point);
    // True while every drop onto the site is refused (the site's own drag runs): the panes
    // ask their fallback sink before they take a drop themselves.
    [[nodiscard]] virtual bool BlocksDrops() const { return false; }
};

[[nodiscard]] inline bool RefusesDrops(const DropSink* fallback)
{
    return fallback != nullptr && fallback->BlocksDrops();
}

// Files dropped from the desktop onto a folder of the tree or the list.
inline constexpr int PANE_DROPFILES = 2001;

// The receiver answers non-zero when it queued an upload.
struct PaneDropNotify : ui::NMHDR {
    std::vector<std::string> files;  // local paths, as the data carried them
    // The target: a tree item with its node, or a list item with its index and item data.
    TreeItem treeItem = 0;
    FolderNode* treeNode = nullptr;
    int listItem = -1;
    std::uintptr_t listData = 0;
};

// Whether the data carries files from the desktop (a file drop): asked at the drop, since it
// reads the list itself.
[[nodiscard]] bool HasDroppedFiles(const QMimeData* data);
// Whether the data offers a list of files, from its formats alone: asked while the drag moves,
// since a source may make its files only once the drop has come (a site's drag-out does).
[[nodiscard]] bool OffersFiles(const QMimeData* data);
[[nodiscard]] std::vector<std::string> DroppedFiles(const QMimeData* data);

}  // namespace zl::browser
