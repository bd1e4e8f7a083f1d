/*
 * Builds the wizard's page list and owns the pages, while the sheet works with plain pointers to
 * them. AddSetupPages fills a SetupPages in display order; its destructor takes the pages out
 * again, so the sheet must outlive it.
 */
#include "setup/setup_pages.h"

#include "setup/address_page.h"
#include "setup/progman_page.h"
#include "setup/setup_dir_page.h"
#include "setup/setup_type_page.h"
#include "setup/summary_page.h"
#include "setup/user_info_page.h"
#include "setup/welcome_page.h"

namespace zl::setup {

SetupPages::~SetupPages()
{
    // Last first: the setup type page takes the pages it inserted along when it goes.
    while (!m_pages.empty()) {
        // The page leaves the sheet before it is destroyed, or the sheet would keep a dangling
        // pointer.
        m_sheet.RemovePage(m_pages.back().get());
        m_pages.pop_back();
    }
}

void SetupPages::Add(std::unique_ptr<zl::ui::CVrelWizardPage> page)
{
    m_sheet.AddPage(page.get());
    m_pages.push_back(std::move(page));
}

std::unique_ptr<SetupPages> AddSetupPages(zl::ui::CVrelWizardSheet& sheet, int mode,
                                          SetupInfo& info, const SetupMedium* medium)
{
    auto pages = std::make_unique<SetupPages>(sheet);
    if (mode == 0) {
        pages->Add(std::make_unique<CWelcomePage>());
        pages->Add(std::make_unique<CUserInfoPage>(&info));
    } else {
        pages->Add(std::make_unique<CAddressPage>(&info));
    }
    pages->Add(std::make_unique<CSetupDirPage>(&info));
    pages->Add(std::make_unique<CProgmanPage>(&info));
    // Pages that this one inserts go right after it, so the summary stays last.
    pages->Add(std::make_unique<CSetupTypePage>(&info, medium));
    pages->Add(std::make_unique<CSummaryPage>(&info, medium));
    return pages;
}

}  // namespace zl::setup
