#pragma once

// What will be installed, shown before the wizard finishes.

#include "setup/setup_info.h"
#include "setup/setup_medium.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CSummaryPage : public SetupWizardPage {
public:
    // Without a medium every component counts as on it.
    explicit CSummaryPage(SetupInfo* info, const SetupMedium* medium = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    void ShowSummary();

    SetupInfo* m_info;
    const SetupMedium* m_medium;
};

// The summary's text, lines ending in "\r\n": the components that take part and are on the
// medium, the common files and, without a TCP/IP stack, the protocol; then the components that
// would take part but are not on the medium.
[[nodiscard]] std::string SummaryText(const SetupInfo& info, const SetupMedium* medium = nullptr);

}  // namespace zl::setup
