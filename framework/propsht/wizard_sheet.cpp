/*
 * Runs its pages as a wizard on top of CPropSheet. The first page is marked as it is added, but
 * the last is known only once adding has ended, so DoModal marks it just before the run.
 */
#include "framework/propsht/wizard_sheet.h"

#include "framework/propsht/wizard_page.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace zl::fw {

CWizardSheet::CWizardSheet(QWidget* parent) : CPropSheet(0, parent, 0)
{
    m_psh.dwFlags = zl::ui::PSH_WIZARD | zl::ui::PSH_NOAPPLYNOW;
}

bool CWizardSheet::AddPage(CWizardPage* page)
{
    if (page == nullptr)
        return false;
    if (m_pages.empty())
        page->m_bFirst = true;
    m_pLastPage = page;
    page->m_pWizard = this;
    return CPropSheet::AddPage(static_cast<CPropSheetPage*>(page));
}

int CWizardSheet::DoModal()
{
    if (m_pLastPage == nullptr)
        return -1;
    m_pLastPage->m_bLast = true;
    return RunSheet();
}

}  // namespace zl::fw
