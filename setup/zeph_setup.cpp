/*
 * Runs one installation from start to finish: it opens the medium beside the library, shows the
 * wizard, installs behind a progress gauge and reports the outcome in a message box. The wizard
 * pages and the installation work on the same SetupInfo, which is how the user's answers reach the
 * installation. Every early return comes before InstallComponents, so a refused medium or a
 * cancelled wizard installs nothing.
 */
#include "setup/zeph_setup.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"
#include "setup/copy_gauge.h"
#include "setup/install_sequence.h"
#include "setup/reg_values.h"
#include "setup/setlib/desktop_setup_library.h"
#include "setup/setup_environment.h"
#include "setup/setup_medium.h"
#include "setup/setup_pages.h"
#include "setup/setup_strings.h"

#include <QStandardPaths>

#include <filesystem>

namespace zl::setup {

namespace {

// The end of the run as the user hears of it.
std::string ResultText(const InstallResult& result, const std::string& folder)
{
    // After an installation with one failure "x" the text is the folder sentence, a blank line,
    // "But:" and "x". Without failures the first sentence stands alone.
    std::string text = result.installed
                           ? "Zephline was installed in \"" + folder + "\"."
                           : std::string(
                                 "Zephline was not installed. What the setup had copied "
                                 "and written is removed again.");
    if (!result.failures.empty())
        text += result.installed ? "\n\nBut:" : "\n\nWhat failed:";
    for (const std::string& failure : result.failures)
        text += "\n" + failure;
    return text;
}

}  // namespace

bool ZephDoSetup(zl::ui::CVrelWizardSheet* sheet, int mode, const std::string& scriptFileName)
{
    SetupInfo& info = setupInfo();
    // The medium is checked before the first page: a damaged one is refused at once.
    const std::string scriptSource = LibraryFolder() + "/" + scriptFileName;
    // Open fills this list when it refuses the script, and the message box shows it.
    std::vector<std::string> problems;
    const std::optional<SetupMedium> medium = SetupMedium::Open(scriptSource, info, problems);
    if (!medium) {
        zl::ui::AfxMessageBox(RefusedScriptText(scriptSource, problems), zl::ui::MB_ICONSTOP);
        return false;
    }
    // The pages are given a pointer to the medium, so the medium is declared first and outlives
    // them. They stay alive until the function returns, past the wizard's run.
    const std::unique_ptr<SetupPages> pages = AddSetupPages(*sheet, mode, info, &*medium);
    // Any result but 1 counts as a cancelled wizard and ends without a message.
    if (sheet->DoModal() != 1)
        return false;

    if (IsTcpIpInstalled() == 0 && GetPlatformId() == kPlatformMultiUser) {
        zl::ui::AfxMessageBox(
            "The TCP/IP Stack was not ptoperly installed.\n For Zephline to work "
            "you need to install the stack, and run the setup again");
        return false;
    }

    DesktopSetupLibrary library(medium->Script(), medium->Folder(), UserMenuRoots(),
                                UserRecordFolder());
    CopyGauge gauge;
    // The callback refers to the local gauge, so progress may be reported only while this function
    // runs.
    library.SetProgress([&gauge](std::size_t done, std::size_t total) { gauge.Show(done, total); });
    InstallRequest request;
    request.mode = mode;
    request.scriptSource = scriptSource;
    // Files meant for the system's own folder go to the user's data folder.
    request.windowsFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
        "/zephline";
    const InstallResult result = InstallComponents(info, library, request);
    gauge.hide();
    // An installation with one failure is not whole: it gets the exclamation icon yet still
    // returns true. The stop icon is left for no installation at all.
    const bool whole = result.installed && result.failures.empty();
    zl::ui::AfxMessageBox(ResultText(result, info.installFolder), whole ? zl::ui::MB_ICONINFORMATION
                                                                  : result.installed
                                                                      ? zl::ui::MB_ICONEXCLAMATION
                                                                      : zl::ui::MB_ICONSTOP);
    return result.installed;
}

}  // namespace zl::setup
