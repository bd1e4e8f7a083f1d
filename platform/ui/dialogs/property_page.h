#pragma once

// A property page with MFC's CPropertyPage hooks. A validation failure when the page is left
// or applied keeps the page.

#include "platform/ui/dialogs/page_window.h"

namespace zl::ui {

class PropertyPage : public PageWindow {
public:
    explicit PropertyPage(unsigned templateId, HINSTANCE module = nullptr);
    explicit PropertyPage(DialogTemplate build, unsigned templateId = 0);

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

    long OnNotify(PropertySheet& sheet, int code) override;
};

}  // namespace zl::ui
