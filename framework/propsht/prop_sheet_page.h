#pragma once

// A property page that is a window object: message handlers, data exchange through
// UpdateData, and context help for its controls. Hooks keep the framework's conventions:
// OnKillActive and OnQueryCancel answer whether the page may be left or the sheet cancelled;
// OnSetActive returns true to accept the page.

#include "framework/helpdialog/context_help.h"
#include "framework/propsht/page_leave.h"
#include "framework/propsht/prop_sheet.h"
#include "platform/ui/dialogs/page_window.h"

namespace zl::fw {

class CPropSheetPage : public zl::ui::PageWindow {
public:
    explicit CPropSheetPage(unsigned templateId, zl::HINSTANCE instance = nullptr);
    // A page whose controls `build` makes; `templateId` names it for jumps.
    CPropSheetPage(zl::DialogTemplate build, unsigned templateId);

    [[nodiscard]] HPROPSHEETPAGE CreatePage() { return this; }
    void CancelToClose();

    // Attaches the context help and loads the controls.
    bool OnInitDialog() override;
    virtual void OnOK() {}
    virtual void OnCancel() {}
    virtual void OnHelp() {}
    virtual zl::fw::Leave OnKillActive() { return zl::fw::Leave::Allow; }
    virtual bool OnSetActive() { return true; }
    virtual zl::fw::Leave OnQueryCancel() { return zl::fw::Leave::Allow; }

    // Saving marks the sheet changed while it runs; derived pages call it from theirs.
    void DoDataExchange(zl::ui::DataExchange* dx) override;

    long OnNotify(zl::ui::PropertySheet& sheet, int code) override;
    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;
    bool OnHelpInfo(QWidget* control) override;

    CContextHelp m_help;
    CPropSheet* m_pSheet = nullptr;

protected:
    // The sheet learns its window from the first notification a page receives.
    void TellSheet(zl::ui::PropertySheet& sheet);
};

}  // namespace zl::fw
