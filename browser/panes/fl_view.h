#pragma once

// FLView: the view that hosts the file list and its file-type cache, fills its client area
// with the list, keeps the list's view in the profile value "ListType" and hands the list's
// notifications on to the splitter pane that holds the view.

#include "browser/panes/flist.h"
#include "framework/odlist/file_type_cache.h"
#include "platform/ui/controls/window.h"

#include <QWidget>

namespace zl::browser {

class FLView : public QWidget, public ui::Window {
public:
    explicit FLView(QWidget* parent = nullptr);
    ~FLView() override;

    [[nodiscard]] FList& List() { return *m_list; }
    [[nodiscard]] fw::CFileTypeCache& TypeCache() { return m_typeCache; }

    bool OnNotify(ui::NMHDR& header, std::intptr_t* result) override;
    // The pane's context menu is the splitter pane's to show.
    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    fw::CFileTypeCache m_typeCache;
    FList* m_list;
};

}  // namespace zl::browser
