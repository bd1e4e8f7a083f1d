/*
 * Runs the wizard page on which the installation folder is chosen. OnInitDialog shows a folder
 * that is already known or starts a scan; the scan's result, or a cancel, then fills the edit and
 * gives the buttons back. OnKillActive is the gate: it checks the folder, writes it to the shared
 * SetupInfo, and lets the wizard go on only when the folder can be installed into.
 */
#include "setup/setup_dir_page.h"

#include "platform/registry/registry.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/file_dialog.h"
#include "setup/install_folder.h"
#include "setup/reg_values.h"
#include "setup/scan_roots.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"
#include "setup/setup_strings.h"

#include <QDir>
#include <QPushButton>
#include <QWidget>

namespace zl::setup {

std::string DefaultInstallFolder()
{
    std::string base;
    RegReadString(zl::reg::HKEY_LOCAL_MACHINE, SystemVersionKey(), SetupString(kStrProgramFilesDir),
                  &base);
    // No system-wide program files folder here: a user's setup installs below the home folder.
    if (base.empty())
        base = QDir::homePath().toStdString();
    // Adds the separator only where it is missing, so a base of "/" does not turn into "//".
    if (base.back() != '/')
        base += '/';
    return base + SetupString(kStrInstallFolderName);
}

CSetupDirPage::CSetupDirPage(SetupInfo* info)
    : SetupWizardPage(kDlgSetupDir),
      m_info(info),
      m_scan([this](const std::string& folder) { SetControlText(kIdcFolder, folder); },
             [this](const std::optional<std::string>& found) {
                 if (found)
                     ShowFound(*found);
                 else
                     ProposeDefaultFolder();
             })
{
    OnClicked(kIdcBrowse, [this] { OnBrowse(); });
}

CSetupDirPage::~CSetupDirPage()
{
    // Disconnected first, so that the window's end can no longer call Stop on a scan that is being
    // destroyed with the page.
    QObject::disconnect(m_windowGone);
    m_scan.Stop();
}

bool CSetupDirPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    // The scan ends with the page's window: nothing is left to show its result in.
    QObject::disconnect(m_windowGone);
    // The connection names no receiver object, so Qt would not drop it when the page goes. That is
    // why its handle is kept, for the destructor and for another OnInitDialog to disconnect.
    m_windowGone = QObject::connect(GetSafeHwnd(), &QObject::destroyed, [this] { m_scan.Stop(); });

    std::string homePath;
    RegReadString(zl::reg::HKEY_CURRENT_USER, SetupString(kStrGeneralKey),
                  SetupString(kStrHomePath), &homePath);
    // A folder already in the SetupInfo wins over the one the settings record; either of them
    // makes the scan needless.
    if (m_info->installFolder[0] != '\0' || !homePath.empty()) {
        ShowFound(m_info->installFolder[0] != '\0' ? m_info->installFolder : homePath);
        return true;
    }
    ScanRequest request;
    request.roots = ScanRoots();
    request.skipped = {LibraryFolder(), UserTrashFolder()};
    m_scan.Start(std::move(request));
    EnableButtons(false);
    return true;
}

bool CSetupDirPage::OnSetActive()
{
    // The base class is left out during a scan, because its OnSetActive is what EnableButtons uses
    // to bring the wizard's buttons back.
    if (IsScanning()) {
        EnableButtons(false);
        return true;
    }
    return SetupWizardPage::OnSetActive();
}

bool CSetupDirPage::OnQueryCancel()
{
    if (!IsScanning())
        return SetupWizardPage::OnQueryCancel();
    m_scan.Stop();
    ProposeDefaultFolder();
    // Refuses the cancel, so the user can go on with the default folder. Without a scan running,
    // Cancel goes to the base class.
    return false;
}

bool CSetupDirPage::OnKillActive()
{
    std::string folder = ControlText(kIdcFolder);
    // Text left as it was proposed stands for the folder's exact bytes, which the edit may not be
    // able to show. Once the user changes it, the text itself counts.
    if (!m_proposed.empty() && folder == m_proposedShown)
        folder = m_proposed;
    if (folder.empty()) {
        Message("You must specify a directory for installation", "Install Directory",
                zl::ui::MB_ICONEXCLAMATION);
        return false;
    }
    // "/opt/suite/" becomes "/opt/suite", while "/" alone stays whole. At least one character is
    // left, which the look at front() below needs.
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder.front() != '/') {
        Message("The installation directory must be a full path, beginning with \"/\"",
                "Install Directory", zl::ui::MB_ICONEXCLAMATION);
        return false;
    }
    // A longer path would be cut, and the suite would go to a folder nobody chose; and the
    // next run reads the recorded folder back as a value of at most 256 bytes, its end included.
    if (folder.size() > kMaxInstallFolderBytes) {
        Message("The installation directory can be at most " +
                    std::to_string(kMaxInstallFolderBytes) +
                    " bytes long (a letter outside English takes two or more)",
                "Install Directory", zl::ui::MB_ICONEXCLAMATION);
        return false;
    }
    // Copied before the test, so that the folder tried is exactly the string the SetupInfo holds.
    CopyField(m_info->installFolder, folder);
    if (!CanInstallInto(m_info->installFolder)) {
        Message("Could not create the directory", "Create Directory", zl::ui::MB_OK);
        if (QWidget* edit = GetDlgItem(kIdcFolder))
            edit->setFocus();
        return false;
    }
    return SetupWizardPage::OnKillActive();
}

void CSetupDirPage::OnBrowse()
{
    zl::ui::FileDialogRequest request;
    request.kind = zl::ui::FileDialogRequest::Kind::Folder;
    request.parent = GetSafeHwnd();
    request.title = SetupString(kStrInstallDirectory);
    request.initialFolder = ControlText(kIdcFolder);
    const zl::ui::FileDialogResult chosen = zl::ui::FileDialogs().Run(request);
    // A cancelled dialog or an empty choice leaves the edit as it was. A chosen folder goes in as
    // plain text, not as a proposal, so OnKillActive takes it from the edit.
    if (chosen.accepted && !chosen.paths.empty() && !chosen.paths.front().empty())
        SetControlText(kIdcFolder, chosen.paths.front());
}

void CSetupDirPage::EnableButtons(bool enable)
{
    // Turning the buttons on is left to the base class's OnSetActive; turning them off clears the
    // whole set with 0. "Browse..." belongs to the page and is switched separately.
    if (zl::ui::PropertySheet* sheet = GetSheet()) {
        if (enable)
            SetupWizardPage::OnSetActive();
        else
            sheet->SetWizardButtons(0);
    }
    if (QWidget* browse = GetDlgItem(kIdcBrowse))
        browse->setEnabled(enable);
}

void CSetupDirPage::Propose(const std::string& folder)
{
    SetControlText(kIdcFolder, folder);
    m_proposed = folder;
    // Read back instead of copied from `folder`, because OnKillActive compares it with text read
    // from the same edit.
    m_proposedShown = ControlText(kIdcFolder);
}

void CSetupDirPage::ShowFound(const std::string& folder)
{
    Propose(folder);
    SetControlText(kIdcStatus, SetupString(kStrEarlierInstallFound));
    if (QWidget* note = GetDlgItem(kIdcFoundNote))
        note->setVisible(true);
    EnableButtons(true);
}

void CSetupDirPage::ProposeDefaultFolder()
{
    Propose(DefaultInstallFolder());
    SetControlText(kIdcStatus, SetupString(kStrNoEarlierInstall));
    EnableButtons(true);
}

}  // namespace zl::setup
