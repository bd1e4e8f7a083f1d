#include "setup/zeph_setup.h"

#include "platform/ui/message_box.h"
#include "setup/install_sequence.h"
#include "setup/reg_values.h"
#include "setup/setlib/desktop_setup_library.h"
#include "setup/setup_environment.h"
#include "setup/setup_pages.h"
#include "setup/setup_strings.h"

#include <QStandardPaths>

#include <filesystem>

namespace zl::setup {

namespace {

std::string ReportText(const std::vector<std::string>& failures)
{
    std::string text = "Zephline was not installed completely:";
    for (const std::string& failure : failures)
        text += "\n" + failure;
    return text;
}

}  // namespace

bool ZephDoSetup(zl::ui::CVrelWizardSheet* sheet, int mode, const std::string& scriptFileName)
{
    SetupInfo& info = setupInfo();
    const std::unique_ptr<SetupPages> pages = AddSetupPages(*sheet, mode, info);
    if (sheet->DoModal() != 1)
        return false;

    if (IsTcpIpInstalled() == 0 && GetPlatformId() == kPlatformMultiUser) {
        zl::ui::AfxMessageBox("The TCP/IP Stack was not ptoperly installed.\n For Zephline to work "
                              "you need to install the stack, and run the setup again");
        return false;
    }

    const std::string scriptSource = LibraryFolder() + "/" + scriptFileName;
    const std::optional<SetupScript> script = SetupScript::Load(scriptSource);
    if (!script) {
        zl::ui::AfxMessageBox(ReportText({"Cannot read the setup script \"" + scriptSource + "\""}));
        return false;
    }
    DesktopSetupLibrary library(*script, std::filesystem::path(scriptSource).parent_path().string(),
                                UserMenuRoots(), UserRecordFolder());
    InstallRequest request;
    request.mode = mode;
    request.scriptSource = scriptSource;
    // Files meant for the system's own folder go to the user's data folder.
    request.windowsFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() +
        "/zephline";
    const std::vector<std::string> failures = InstallComponents(info, library, request);
    if (!failures.empty()) {
        zl::ui::AfxMessageBox(ReportText(failures));
        return false;
    }
    return true;
}

}  // namespace zl::setup
