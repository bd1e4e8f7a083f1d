#pragma once

// CSummaryWnd, "Transfer Summary": a small top-level window beside the main window that lists
// the files transfers have finished, with their folder, size, type and creation time and the
// type's icon. From it the user opens files with their associated program, moves them to the
// trash (after a question) and renames them in place. Its place and size relative to the main
// window are kept in the profile section "SummaryWindow".
//
// Each row owns a copy of its file's full path; the row's item data is the key of that copy.

#include "framework/locale/locale_info.h"
#include "framework/odlist/file_type_cache.h"
#include "framework/odlist/list_ctrl_ex.h"
#include "platform/ui/controls/window.h"

#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace zl::fw {

class CSummaryWnd : public QWidget, public ui::Window {
public:
    // The popup menu's commands.
    static constexpr unsigned ID_SUMMARY_OPEN = 40000;
    static constexpr unsigned ID_SUMMARY_DELETE = 40001;
    static constexpr unsigned ID_SUMMARY_RENAME = 40002;
    enum Column { kName = 0, kFolder = 1, kSize = 2, kType = 3, kCreated = 4 };

    CSummaryWnd();
    ~CSummaryWnd() override;

    // Shows the window, owned by the main window, where the profile puts it (kept on the
    // desktop); minimised when the main window is.
    bool Create();
    // A row for the file at `path` when it exists; a minimised summary comes back up unless
    // the main window is minimised too.
    void AddFile(std::string_view path);
    // Sizes and creation times again, in the locale read again; rows of files that are gone
    // are dropped.
    void RefreshItems();

    [[nodiscard]] CListCtrlEx& List() { return m_list; }
    // The full path the row stands for; "" when it has none.
    [[nodiscard]] std::string RowPath(int row) const;

    bool OnNotify(ui::NMHDR& header, std::intptr_t* result) override;
    bool OnCommand(unsigned code, unsigned id) override;
    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;

    // The size column's text: kilobytes rounded up, as "12KB".
    [[nodiscard]] static std::string SizeText(const CLocaleInfo& locale, std::int64_t size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDestroy();
    // The popup menu when `point` (client coordinates) is on a row.
    void OnRButtonUp(QPoint point);
    // Always 0: the label changes only when the file was renamed.
    std::intptr_t OnListEndLabelEdit(int item, const std::string& text);
    void OnOpen();
    void OnDelete();
    void OnRename();

    void DeleteRow(int row);
    void DeleteAllRows();
    // Size and creation time of the row's file; false when the file is gone.
    bool UpdateFileColumns(int row, const std::string& path);

    // The type cache goes after the list, whose rows show its images.
    CFileTypeCache m_types;
    CLocaleInfo m_locale;
    CListCtrlEx m_list;
    std::map<std::uintptr_t, std::string> m_paths;
    std::uintptr_t m_nextPathKey = 1;
    bool m_bDestroyed = false;
};

}  // namespace zl::fw
