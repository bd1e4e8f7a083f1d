/*
 * Reports a dying view to its document through RemoveView, and answers updates by default with a
 * repaint of the widget.
 */
#include "platform/ui/docview/view.h"

#include "platform/ui/docview/document.h"

#include <QWidget>

namespace zl::ui {

CView::~CView()
{
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0);
}

void CView::OnUpdate(CView*, std::intptr_t)
{
    if (QWidget* widget = Widget())
        widget->update();
}

}  // namespace zl::ui
