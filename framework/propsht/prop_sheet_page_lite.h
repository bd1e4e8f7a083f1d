#pragma once

// A page that is no window object of its own: the base does the data exchange and the
// notifications, and each page object receives its own controls' commands (so two live
// pages of one class never take each other's). OnKillActive and OnQueryCancel answer as a
// window page's do.

#include "framework/propsht/page_leave.h"
#include "framework/propsht/prop_sheet.h"
#include "platform/ui/dialogs/dialog_template.h"
#include "platform/ui/dialogs/sheet_page.h"

#include <QPointer>
#include <QWidget>

#include <memory>

namespace zl::ui {
class DataExchange;
class Window;
}  // namespace zl::ui

namespace zl::fw {

class CPropSheetPageLite : public zl::ui::SheetPage {
public:
    explicit CPropSheetPageLite(unsigned templateId, zl::HINSTANCE instance = nullptr);
    CPropSheetPageLite(zl::DialogTemplate build, unsigned templateId);
    ~CPropSheetPageLite() override;

    virtual void DoDataExchange(zl::ui::DataExchange* dx);
    virtual void OnHelp() {}
    virtual zl::fw::Leave OnKillActive() { return zl::fw::Leave::Allow; }
    virtual zl::fw::Leave OnQueryCancel() { return zl::fw::Leave::Allow; }
    virtual void OnReset() {}
    virtual void OnSetActive() {}
    // A command from control `id`; the base marks the page modified for the user's changes.
    virtual void OnCommand(unsigned code, unsigned id);
    [[nodiscard]] virtual HPROPSHEETPAGE CreatePage() { return this; }

    void SetModified();
    template <typename T = QWidget>
    [[nodiscard]] T* GetDlgItem(int id) const;

    QWidget* BuildPageWindow() override;
    void InitPage(QWidget* window, zl::ui::PropertySheet* sheet) override;
    long OnNotify(zl::ui::PropertySheet& sheet, int code) override;
    [[nodiscard]] unsigned PageTemplateId() const override { return m_template.id; }

    zl::ui::TemplateRef m_template;
    QPointer<QWidget> m_hWnd;  // the page window while it exists
    CPropSheet* m_pSheet = nullptr;

private:
    class Sink;
    [[nodiscard]] QWidget* Control(int id) const;

    std::unique_ptr<Sink> m_sink;
    zl::ui::PropertySheet* m_running = nullptr;
};

template <typename T>
T* CPropSheetPageLite::GetDlgItem(int id) const
{
    return qobject_cast<T*>(Control(id));
}

}  // namespace zl::fw
