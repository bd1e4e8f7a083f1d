#pragma once

// FList: the right pane of a site window, the folders and files of the folder selected in the
// tree. An owner-drawn report list with the columns Name, Size, Type and Information, icons
// and type names from the file-type cache, sorting with folders before files, the selection
// handed on as item lists, and a drop target for desktop files dragged onto one of its
// folders.
//
// A row keeps no texts of its own: it points at a record of views of the folder tree's
// cached listing, which outlives the row (the list is emptied before a folder's listing or
// tree item changes).

#include "browser/listing/file_list_sink.h"
#include "browser/panes/drop_sink.h"
#include "browser/panes/sink_drop_target.h"
#include "engine/item_list.h"
#include "framework/odlist/od_list.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

namespace zl::fw {
class CFileTypeCache;
}

namespace zl::browser {

class FList : public fw::CODList, public DropSink, public FileListSink {
public:
    enum Column { kName = 0, kSize = 1, kType = 2, kInformation = 3 };
    // Images 0 to 4 are the fixed folder images; file types follow.
    static constexpr int kFirstFileImage = 5;

    explicit FList(fw::CFileTypeCache& typeCache);
    ~FList() override;

    void AddItem(ListItemKind kind, std::string_view name,
                 const std::optional<std::string_view>& sizeText, std::int64_t size,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>& rawLine) override;
    // The selected items, last displayed first; false when no requested list got an item.
    bool GetSelectedItems(std::unique_ptr<engine::ItemList>* folders,
                          std::unique_ptr<engine::ItemList>* files, bool details) const;
    void SortByColumn(int column);
    [[nodiscard]] int SortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int column) { m_nSortColumn = column; }
    void SelectAll();
    void InvertSelection();
    // Whether row `index` is a file rather than a folder.
    [[nodiscard]] bool IsFileItem(int index) const;
    void RemoveItem(int index);
    bool DeleteAll();
    void SetFallbackSink(DropSink* sink) { m_pFallbackSink = sink; }
    [[nodiscard]] int DropHighlight() const { return m_nDropHighlight; }

    // Starts taking drops; the list must have its window.
    void RegisterDropTarget();
    // The "ListType" profile value of the list's view, arrangement and sort column.
    [[nodiscard]] int ListType() const;

    [[nodiscard]] std::string_view ItemText(int item, int subItem) const override;

    unsigned DragEnter(QWidget* window, const QMimeData* data, unsigned keyState,
                       QPoint point) override;
    void DragLeave(QWidget* window) override;
    unsigned DragOver(QWidget* window, const QMimeData* data, unsigned keyState,
                      QPoint point) override;
    unsigned DragScroll(QWidget* window, unsigned keyState, QPoint point) override;
    bool Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point) override;

private:
    struct ItemRecord {
        std::string_view name;
        std::optional<std::string_view> sizeText;  // none: unknown
        std::string_view typeText;
        std::optional<std::string_view> dateText;
        std::int64_t size = 0;
        std::optional<std::string_view> rawLine;
        bool isFile = false;
    };

    static int CompareItems(std::uintptr_t data1, std::uintptr_t data2, std::intptr_t column);
    [[nodiscard]] static const ItemRecord* RecordOf(std::uintptr_t data)
    {
        return reinterpret_cast<const ItemRecord*>(data);
    }
    // The folder item under `point` (the list's window coordinates), -1 when none.
    [[nodiscard]] int FolderAt(QPoint point) const;
    void ClearDropHighlight();

    fw::CFileTypeCache& m_typeCache;
    SinkDropTarget m_dropTarget;
    int m_nSortColumn = kName;
    DropSink* m_pFallbackSink = nullptr;
    int m_nDropHighlight = -1;
    std::deque<ItemRecord> m_records;  // a deque: a record never moves while its row lives
};

}  // namespace zl::browser
