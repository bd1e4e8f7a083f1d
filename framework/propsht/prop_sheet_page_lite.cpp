/*
 * Lets a plain object act as a property page by lending it a private window object, the sink. The
 * sheet calls BuildPageWindow, and InitPage attaches the sink to the window and loads the
 * controls. From then on commands and data exchange arrive at the sink and are forwarded to the
 * page's virtual methods, while sheet notifications come straight to OnNotify.
 */
#include "framework/propsht/prop_sheet_page_lite.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace zl::fw {

// Receives the page window's commands for the one page object it belongs to.
class CPropSheetPageLite::Sink : public zl::ui::Window {
public:
    explicit Sink(CPropSheetPageLite* page) : m_page(page) {}

    bool OnCommand(unsigned code, unsigned id) override
    {
        m_page->OnCommand(code, id);
        return false;
    }

    void DoDataExchange(zl::ui::DataExchange* dx) override { m_page->DoDataExchange(dx); }

private:
    // Not owned: the page owns the sink, so the pointer stays valid for the sink's whole life.
    CPropSheetPageLite* m_page;
};

CPropSheetPageLite::CPropSheetPageLite(unsigned templateId, zl::HINSTANCE instance)
    : m_template{templateId, instance, nullptr}, m_sink(std::make_unique<Sink>(this))
{
}

CPropSheetPageLite::CPropSheetPageLite(zl::DialogTemplate build, unsigned templateId)
    : m_template{templateId, nullptr, build}, m_sink(std::make_unique<Sink>(this))
{
}

CPropSheetPageLite::~CPropSheetPageLite() = default;

void CPropSheetPageLite::DoDataExchange(zl::ui::DataExchange* dx)
{
    // The load in InitPage also comes through here, so only a save with a known sheet window marks
    // the sheet changed.
    if (dx->Saving() && m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr)
        m_pSheet->m_bChanged = true;
}

QWidget* CPropSheetPageLite::Control(int id) const
{
    return m_sink->GetDlgItem(id);
}

void CPropSheetPageLite::OnCommand(unsigned code, unsigned id)
{
    const QWidget* control = Control(static_cast<int>(id));
    if (control == nullptr)
        return;
    // Notification codes are only unique within one control class, so each test below pairs the
    // code with the class name. LBN_SELCHANGE also covers combo boxes because CBN_SELCHANGE has
    // the same value, 1.
    const std::string kind = zl::ui::GetClassName(control);
    const bool combo = kind == "ComboBox";
    // A default push button is a push button too: neither kind marks the page changed.
    const bool click = code == zl::ui::BN_CLICKED && kind == "Button" &&
                       zl::ui::ButtonStyleOf(control) != zl::ui::BS_PUSHBUTTON &&
                       zl::ui::ButtonStyleOf(control) != zl::ui::BS_DEFPUSHBUTTON;
    const bool typed = (code == zl::ui::EN_CHANGE && (kind == "Edit" || combo)) ||
                       (code == zl::ui::CBN_EDITCHANGE && combo);
    const bool chosen = code == zl::ui::LBN_SELCHANGE && (kind == "ListBox" || combo);
    if (click || typed || chosen)
        SetModified();
}

void CPropSheetPageLite::SetModified()
{
    // The sheet's window is recorded at the first notification, so changes made before that are
    // not reported. The page window is a QPointer and reads as null once Qt has destroyed it.
    if (m_running != nullptr && m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr && m_hWnd)
        m_running->Changed(this);
}

QWidget* CPropSheetPageLite::BuildPageWindow()
{
    const zl::DialogTemplate build = m_template.Resolve();
    // A template that does not resolve gives no window, and the null is passed on to the caller.
    if (build == nullptr)
        return nullptr;
    auto* window = new QWidget;
    build(window);
    return window;
}

void CPropSheetPageLite::InitPage(QWidget* window, zl::ui::PropertySheet* sheet)
{
    m_hWnd = window;
    m_running = sheet;
    // The sink needs the window before UpdateData, because the exchange works on the controls
    // inside it.
    m_sink->Attach(window);
    m_sink->UpdateData(false);
}

long CPropSheetPageLite::OnNotify(zl::ui::PropertySheet& sheet, int code)
{
    if (m_pSheet != nullptr && m_pSheet->m_hWnd == nullptr)
        m_pSheet->m_hWnd = sheet.GetSafeHwnd();
    switch (code) {
    // UpdateData on the sink comes back to this page's DoDataExchange, so an override there
    // decides what is validated and saved.
    case zl::ui::PSN_APPLY:
        // A failed field has been reported; the sheet stays open on this page.
        return m_sink->UpdateData(true) ? zl::ui::PSNRET_NOERROR
                                        : zl::ui::PSNRET_INVALID_NOCHANGEPAGE;
    case zl::ui::PSN_KILLACTIVE: return OnKillActive() == zl::fw::Leave::Allow ? 0 : 1;
    case zl::ui::PSN_QUERYCANCEL: return OnQueryCancel() == zl::fw::Leave::Allow ? 0 : 1;
    case zl::ui::PSN_HELP: OnHelp(); return 0;
    case zl::ui::PSN_RESET: OnReset(); return 0;
    case zl::ui::PSN_SETACTIVE: OnSetActive(); return 0;
    default: return 0;
    }
}

}  // namespace zl::fw
