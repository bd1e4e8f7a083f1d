#pragma once

#include "platform/ui/dialogs/vrel_wizard_page.h"
#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "setup/setup_info.h"
#include "setup/setup_medium.h"

#include <memory>
#include <vector>

namespace zl::setup {

// The setup's pages in a wizard. They leave the wizard and go when this goes, so the wizard
// never lists a page that no longer exists.
class SetupPages {
public:
    explicit SetupPages(zl::ui::CVrelWizardSheet& sheet) : m_sheet(sheet) {}
    ~SetupPages();
    SetupPages(const SetupPages&) = delete;
    SetupPages& operator=(const SetupPages&) = delete;

    void Add(std::unique_ptr<zl::ui::CVrelWizardPage> page);

private:
    zl::ui::CVrelWizardSheet& m_sheet;
    std::vector<std::unique_ptr<zl::ui::CVrelWizardPage>> m_pages;
};

// Appends the setup's pages to the wizard in their order for `mode`: the welcome and user
// information pages for mode 0, else the e-mail address page; then the installation folder,
// program group, setup type and summary pages. The pages tell which components `medium`
// carries (without one, every component counts as on it).
[[nodiscard]] std::unique_ptr<SetupPages> AddSetupPages(zl::ui::CVrelWizardSheet& sheet, int mode,
                                                        SetupInfo& info,
                                                        const SetupMedium* medium = nullptr);

}  // namespace zl::setup
