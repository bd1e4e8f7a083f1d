#pragma once

// A wizard: its pages are CWizardPage objects; the first added is the first page and the
// last added the last.

#include "framework/propsht/prop_sheet.h"

namespace zl::fw {

class CWizardPage;

class CWizardSheet : public CPropSheet {
public:
    // Marks a Back move in `m_nFromPage`.
    static constexpr unsigned kFromBack = static_cast<unsigned>(-1);

    explicit CWizardSheet(QWidget* parent = nullptr);

    bool AddPage(CWizardPage* page);
    // 1 when finished, 0 when cancelled, -1 without pages.
    int DoModal();

    CWizardPage* m_pLastPage = nullptr;
    // The template id of the page that jumped to the current one; 0 after the sheet's own
    // Next, kFromBack after Back.
    unsigned m_nFromPage = 0;
};

}  // namespace zl::fw
