#pragma once

// The components to install under Custom: one check list entry per component, with the
// selected one's description.

#include "setup/setup_info.h"
#include "setup/setup_medium.h"
#include "setup/setup_wizard_page.h"
#include "setup/tcp_ip_pages.h"

namespace zl::setup {

class CCheckListBox;

class CCustomPage : public SetupWizardPage {
public:
    // Without a medium every component counts as on it.
    explicit CCustomPage(SetupInfo* info, const SetupMedium* medium = nullptr);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;

    [[nodiscard]] CCheckListBox* CheckList() const;

private:
    void ShowDescription();

    SetupInfo* m_info;
    const SetupMedium* m_medium;
    TcpIpPages m_tcpIp;
};

}  // namespace zl::setup
