#pragma once

// A property page that is a window object: message handlers, data exchange through
// UpdateData, and context help for its controls. Hooks keep the framework's conventions:
// OnKillActive, OnSetActive and OnQueryCancel return true for valid, accept and allow.

#include "framework/helpdialog/context_help.h"
#include "framework/propsht/prop_sheet.h"
#include "platform/ui/page_window.h"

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
    virtual bool OnKillActive() { return true; }
    virtual bool OnSetActive() { return true; }
    virtual bool OnQueryCancel() { return true; }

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
