#pragma once

// The window side of a property page: its controls are built from its template the first
// time the sheet shows it, and it is attached to that window. Pages with their own
// notification rules derive from it; PropertyPage gives MFC's.

#include "platform/ui/controls/window.h"
#include "platform/ui/dialogs/dialog_template.h"
#include "platform/ui/dialogs/sheet_page.h"

namespace zl::ui {

class PageWindow : public Window, public SheetPage {
public:
    explicit PageWindow(TemplateRef page);

    // The sheet that showed the page; nullptr before.
    [[nodiscard]] PropertySheet* GetSheet() const { return m_sheet; }
    // While the page has a window: enables (or, for this page, disables) the sheet's Apply.
    void SetModified(bool changed = true);

    // Called once the window exists; the default loads the controls.
    virtual bool OnInitDialog();

    QWidget* BuildPageWindow() override;
    void InitPage(QWidget* window, PropertySheet* sheet) override;
    [[nodiscard]] unsigned PageTemplateId() const override { return m_template.id; }

protected:
    TemplateRef m_template;

private:
    PropertySheet* m_sheet = nullptr;
};

}  // namespace zl::ui
