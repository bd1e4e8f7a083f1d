#pragma once

// Complete, Typical or Custom. Custom puts the custom page into the wizard right after this
// one; leaving Custom takes it out again.

#include "setup/custom_page.h"
#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"
#include "setup/tcp_ip_pages.h"

#include <memory>

namespace zl::setup {

class CSetupTypePage : public SetupWizardPage {
public:
    // The custom page it makes shows which components `medium` carries.
    explicit CSetupTypePage(SetupInfo* info, const SetupMedium* medium = nullptr);
    ~CSetupTypePage() override;

    bool OnInitDialog() override;
    bool OnKillActive() override;

    // The custom page it inserted, nullptr while there is none.
    [[nodiscard]] CCustomPage* CustomPage() const { return m_custom.get(); }

private:
    void RemoveCustomPage();

    SetupInfo* m_info;
    const SetupMedium* m_medium;
    std::unique_ptr<CCustomPage> m_custom;
    TcpIpPages m_tcpIp;
};

}  // namespace zl::setup
