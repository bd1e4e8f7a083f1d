#pragma once

// DLView: the view that hosts the folder tree, fills its client area with it and hands the
// tree's notifications on to the splitter pane that holds the view.

#include "browser/panes/dlist.h"
#include "platform/ui/controls/window.h"

#include <QWidget>

namespace zl::browser {

class DLView : public QWidget, public ui::Window {
public:
    explicit DLView(QWidget* parent = nullptr);
    ~DLView() override;

    [[nodiscard]] DList& Tree() { return *m_tree; }

    bool OnNotify(ui::NMHDR& header, std::intptr_t* result) override;
    // The pane's context menu is the splitter pane's to show.
    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DList* m_tree;
};

}  // namespace zl::browser
