#pragma once

// What will be installed, shown before the wizard finishes.

#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CSummaryPage : public SetupWizardPage {
public:
    explicit CSummaryPage(SetupInfo* info);

    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    void ShowSummary();

    SetupInfo* m_info;
};

// The summary's text, lines ending in "\r\n": the components that take part, the common files
// and, without a TCP/IP stack, the protocol.
[[nodiscard]] std::string SummaryText(const SetupInfo& info);

}  // namespace zl::setup
