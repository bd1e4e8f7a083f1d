#include "platform/ui/dialogs/page_window.h"

#include "platform/ui/dialogs/property_sheet.h"

#include <QWidget>

namespace zl::ui {

PageWindow::PageWindow(TemplateRef page) : m_template(page)
{
}

void PageWindow::SetModified(bool changed)
{
    if (m_sheet == nullptr || !GetSafeHwnd())
        return;
    if (changed)
        m_sheet->Changed(this);
    else
        m_sheet->Unchanged(this);
}

bool PageWindow::OnInitDialog()
{
    UpdateData(false);
    return true;
}

QWidget* PageWindow::BuildPageWindow()
{
    const DialogTemplate build = m_template.Resolve();
    if (build == nullptr)
        return nullptr;
    auto* window = new QWidget;
    build(window);
    return window;
}

void PageWindow::InitPage(QWidget* window, PropertySheet* sheet)
{
    m_sheet = sheet;
    Attach(window);
    OnInitDialog();
}

}  // namespace zl::ui
