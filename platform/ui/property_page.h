#pragma once

// A property page that is a window object, in the manner of MFC's CPropertyPage: built from
// its template the first time the sheet shows it, with data exchange, and hooks for the
// sheet's notifications. A validation failure when the page is left or applied keeps the
// page.

#include "platform/ui/dialog_template.h"
#include "platform/ui/sheet_page.h"
#include "platform/ui/window.h"

namespace zl::ui {

class PropertyPage : public Window, public SheetPage {
public:
    explicit PropertyPage(unsigned templateId, HINSTANCE module = nullptr);
    explicit PropertyPage(DialogTemplate build, unsigned templateId = 0);

    // The sheet that shows the page while it runs, else nullptr.
    [[nodiscard]] PropertySheet* GetSheet() const { return m_sheet; }
    // Enables or disables the sheet's Apply for this page.
    void SetModified(bool changed = true);

    // The default loads the controls.
    virtual bool OnInitDialog();
    // true: accept being shown.
    virtual bool OnSetActive();
    // true: the page may be left. The default saves and validates the controls.
    virtual bool OnKillActive();
    // true: the changes were applied. The default runs OnOK.
    virtual bool OnApply();
    virtual void OnOK();
    virtual void OnReset();
    virtual void OnCancel();
    // true: cancelling is allowed.
    virtual bool OnQueryCancel();
    // 0: the sheet's own move, -1: stay, else the template id of the page to go to.
    virtual long OnWizardBack();
    virtual long OnWizardNext();
    // true: the wizard may finish.
    virtual bool OnWizardFinish();
    virtual void OnHelp();

    QWidget* BuildPageWindow() override;
    void InitPage(QWidget* window, PropertySheet* sheet) override;
    long OnNotify(PropertySheet& sheet, int code) override;
    [[nodiscard]] unsigned PageTemplateId() const override { return m_template.id; }

protected:
    TemplateRef m_template;

private:
    PropertySheet* m_sheet = nullptr;
};

}  // namespace zl::ui
