#pragma once

// Where the suite goes. The page proposes the folder of an earlier installation: the one the
// suite's settings record, else one a scan of the local folders finds while the wizard's
// buttons wait, else a folder of its own in the program files folder. Leaving the page makes
// sure the folder exists and can be written to.

#include "setup/folder_scan.h"
#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class CSetupDirPage : public SetupWizardPage {
public:
    explicit CSetupDirPage(SetupInfo* info);
    ~CSetupDirPage() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    // Cancel during a scan ends the scan, and the wizard stays.
    bool OnQueryCancel() override;

    [[nodiscard]] bool IsScanning() const { return m_scan.Running(); }

private:
    void OnBrowse();
    // Back, Next and "Browse..." wait while a scan runs; Cancel stays, to end it.
    void EnableButtons(bool enable);
    void ShowFound(const std::string& folder);
    void ProposeDefaultFolder();
    // Shows `folder` in the edit, and keeps it as it is: a name that is not UTF-8 cannot pass
    // through the edit unchanged.
    void Propose(const std::string& folder);

    SetupInfo* m_info;
    FolderScan m_scan;
    std::string m_proposed;       // the folder proposed, as the file system names it
    std::string m_proposedShown;  // and as the edit shows it
    QMetaObject::Connection m_windowGone;
};

// The longest installation folder, in bytes, that the suite's settings can give back.
inline constexpr std::size_t kMaxInstallFolderBytes = 255;

// The folder proposed when no earlier installation is known: the program files folder the
// system records, else the home folder, with the suite's folder name.
[[nodiscard]] std::string DefaultInstallFolder();

}  // namespace zl::setup
