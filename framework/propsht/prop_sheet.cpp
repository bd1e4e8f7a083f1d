/*
 * Collects pages and header settings, then runs them as one modal sheet. The overloads that take a
 * page object first point it back at this sheet, then pass its handle to the handle overload,
 * which does the storing. RunSheet builds the platform sheet as a local object, gives it the pages
 * in the order they were added, and exposes it through Running() only while the modal loop lasts.
 */
#include "framework/propsht/prop_sheet.h"

#include "framework/propsht/prop_sheet_page.h"
#include "framework/propsht/prop_sheet_page_lite.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/property_sheet.h"

#include <QPushButton>

namespace zl::fw {

namespace {

std::string Caption(const CPropSheet::Header& header)
{
    if (header.caption == 0)
        return {};
    char text[256] = {};
    const zl::HINSTANCE module = header.hInstance != nullptr ? header.hInstance
                                                             : zl::ProgramModule();
    // A string that cannot be loaded gives an empty caption, as id 0 does, and does not stop the
    // sheet from running.
    if (zl::LoadString(module, header.caption, text, static_cast<int>(sizeof text)) <= 0)
        return {};
    return text;
}

// OK-only mode: Cancel is hidden and disabled, and OK stands where Cancel stood.
void SheetCallback(zl::ui::PropertySheet& sheet)
{
    if (QPushButton* cancel = sheet.GetButton(zl::ui::IDCANCEL)) {
        cancel->setEnabled(false);
        cancel->hide();
    }
}

}  // namespace

CPropSheet::CPropSheet(unsigned captionId, QWidget* parent, unsigned startPage)
{
    m_psh.hwndParent = parent;
    m_psh.caption = captionId;
    m_psh.nStartPage = startPage;
}

CPropSheet::CPropSheet(unsigned captionId, zl::HINSTANCE instance, QWidget* parent,
                       unsigned startPage)
    : CPropSheet(captionId, parent, startPage)
{
    m_psh.hInstance = instance;
}

bool CPropSheet::AddPage(HPROPSHEETPAGE page)
{
    if (page == nullptr || m_pages.size() >= kMaxPages)
        return false;
    m_pages.push_back(page);
    return true;
}

bool CPropSheet::AddPage(CPropSheetPageLite* page)
{
    if (page == nullptr)
        return false;
    page->m_pSheet = this;
    // The limit is tested here as well so that CreatePage is not called for a page that would be
    // turned away.
    return m_pages.size() < kMaxPages && AddPage(page->CreatePage());
}

bool CPropSheet::AddPage(CPropSheetPage* page)
{
    if (page == nullptr)
        return false;
    page->m_pSheet = this;
    return m_pages.size() < kMaxPages && AddPage(page->CreatePage());
}

int CPropSheet::DoModal()
{
    return RunSheet();
}

int CPropSheet::RunSheet()
{
    // The flag serves as the request for OK-only mode: it is taken out before the platform sheet
    // receives the flags, and the init callback does the work instead.
    const bool okOnly = (m_psh.dwFlags & zl::ui::PSH_WIZARDHASFINISH) != 0;
    if (okOnly)
        m_psh.dwFlags &= ~zl::ui::PSH_WIZARDHASFINISH;
    zl::ui::PropertySheet sheet(Caption(m_psh), m_psh.hwndParent, m_psh.dwFlags,
                                static_cast<int>(m_psh.nStartPage));
    for (HPROPSHEETPAGE page : m_pages)
        sheet.AddPage(page);
    if (okOnly)
        sheet.SetInitCallback(SheetCallback);
    // Pages reach the live sheet through this pointer, so it is cleared before the local object it
    // points to is destroyed.
    m_running = &sheet;
    const int result = sheet.DoModal();
    m_running = nullptr;
    // The window is gone; pages that outlive the run must not reach it.
    m_hWnd = nullptr;
    return result;
}

}  // namespace zl::fw
