// The suite's setup program, as far as ZephInst needs one: a wizard sheet handed to ZephDoSetup
// with the setup script that ships beside the library.
//   zephinst-setup [--mail-only] [--no-tcpip] [--scan-root FOLDER]...
// --mail-only asks for the e-mail address alone; --no-tcpip makes the setup see no TCP/IP
// stack, so that its TCP/IP pages show; --scan-root gives a folder to search for an earlier
// installation in place of the home folder and the local file systems. Everything goes where
// HOME and the XDG folders say, and the settings where ZEPHLINE_REGISTRY says.

#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "setup/reg_values.h"
#include "setup/scan_roots.h"
#include "setup/zeph_setup.h"

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int mode = 0;
    std::vector<std::string> scanRoots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mail-only") == 0) {
            mode = 1;
        } else if (std::strcmp(argv[i], "--no-tcpip") == 0) {
            zl::setup::SetTcpIpInstalled(false);
        } else if (std::strcmp(argv[i], "--scan-root") == 0 && i + 1 < argc) {
            scanRoots.emplace_back(argv[++i]);
        } else {
            std::fprintf(
                stderr,
                "usage: zephinst-setup [--mail-only] [--no-tcpip] [--scan-root FOLDER]...\n");
            return 2;
        }
    }
    zl::setup::SetScanRoots(scanRoots);
    zl::ui::CVrelWizardSheet sheet("Zephline Setup");
    const bool installed = zl::setup::ZephDoSetup(&sheet, mode, "zephline.inf");
    std::printf(installed ? "Zephline was installed.\n" : "Zephline was not installed.\n");
    return installed ? 0 : 1;
}
