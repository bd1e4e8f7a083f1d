/*
 * Passes notifications and context-menu requests to the window that owns this view, looked up at
 * each call, and answers false when there is none. The tree is resized with the view.
 */
#include "browser/panes/dl_view.h"

#include <QResizeEvent>

namespace zl::browser {

DLView::DLView(QWidget* parent) : QWidget(parent), m_tree(new DList)
{
    Attach(this);
    m_tree->Create(this, 0);
}

DLView::~DLView()
{
    Detach();
}

bool DLView::OnNotify(ui::NMHDR& header, std::intptr_t* result)
{
    ui::Window* pane = ui::Window::OwnerOf(this);
    return pane != nullptr && pane->OnNotify(header, result);
}

bool DLView::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    ui::Window* pane = ui::Window::OwnerOf(this);
    return pane != nullptr && pane->OnContextMenu(clicked, screenPos);
}

void DLView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_tree->setGeometry(rect());
}

}  // namespace zl::browser
