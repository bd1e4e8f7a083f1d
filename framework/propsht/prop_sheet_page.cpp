/*
 * Turns the sheet's notifications into virtual hooks for a page that is itself a window. OnNotify
 * first lets the owning CPropSheet learn its window, then validates, saves or asks the matching
 * hook and translates the answer into the code the sheet expects. The same recorded window decides
 * whether a save marks the sheet as changed.
 */
#include "framework/propsht/prop_sheet_page.h"

#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace zl::fw {

CPropSheetPage::CPropSheetPage(unsigned templateId, zl::HINSTANCE instance)
    : PageWindow({templateId, instance, nullptr})
{
    OnClicked(CContextHelp::ID_WHATS_THIS, [this] { m_help.OnWhatsThis(); });
}

CPropSheetPage::CPropSheetPage(zl::DialogTemplate build, unsigned templateId)
    : PageWindow({templateId, nullptr, build})
{
    OnClicked(CContextHelp::ID_WHATS_THIS, [this] { m_help.OnWhatsThis(); });
}

void CPropSheetPage::CancelToClose()
{
    // Both tests are needed: a page may belong to no sheet, and Running() is null outside the
    // modal run.
    if (m_pSheet != nullptr && m_pSheet->Running() != nullptr)
        m_pSheet->Running()->CancelToClose();
}

bool CPropSheetPage::OnInitDialog()
{
    m_help.Attach(this);
    UpdateData(false);
    return true;
}

void CPropSheetPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    // Loading the controls must not count as a change, so only the saving direction sets the flag.
    if (dx->Saving() && m_pSheet != nullptr && m_pSheet->m_hWnd != nullptr)
        m_pSheet->m_bChanged = true;
}

void CPropSheetPage::TellSheet(zl::ui::PropertySheet& sheet)
{
    if (m_pSheet != nullptr && m_pSheet->m_hWnd == nullptr)
        m_pSheet->m_hWnd = sheet.GetSafeHwnd();
}

long CPropSheetPage::OnNotify(zl::ui::PropertySheet& sheet, int code)
{
    TellSheet(sheet);
    switch (code) {
    case zl::ui::PSN_APPLY:
        // A field that fails validation keeps the sheet open on this page.
        if (!UpdateData(true))
            return zl::ui::PSNRET_INVALID_NOCHANGEPAGE;
        // Runs only after UpdateData has succeeded, so an override finds the page's data already
        // saved.
        OnOK();
        return zl::ui::PSNRET_NOERROR;
    case zl::ui::PSN_RESET: OnCancel(); return 0;
    case zl::ui::PSN_HELP: OnHelp(); return 0;
    case zl::ui::PSN_KILLACTIVE: return OnKillActive() == zl::fw::Leave::Allow ? 0 : 1;
    // Refusal is -1 here, while the leave and cancel queries refuse with 1.
    case zl::ui::PSN_SETACTIVE: return OnSetActive() ? 0 : -1;
    case zl::ui::PSN_QUERYCANCEL: return OnQueryCancel() == zl::fw::Leave::Allow ? 0 : 1;
    default: return 0;
    }
}

bool CPropSheetPage::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    m_help.OnContextMenu(clicked, screenPos);
    return true;
}

bool CPropSheetPage::OnHelpInfo(QWidget* control)
{
    m_help.OnHelpInfo(control);
    return true;
}

}  // namespace zl::fw
