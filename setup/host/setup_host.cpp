// The suite's setup program, as far as ZephInst needs one: a wizard sheet handed to ZephDoSetup
// with the setup script that ships beside the library.
//   zephinst-setup [--mail-only]

#include "platform/ui/vrel_wizard_sheet.h"
#include "setup/zeph_setup.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int mode = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mail-only") == 0) {
            mode = 1;
        } else {
            std::fprintf(stderr, "usage: zephinst-setup [--mail-only]\n");
            return 2;
        }
    }
    zl::ui::CVrelWizardSheet sheet("Zephline Setup");
    const bool installed = zl::setup::ZephDoSetup(&sheet, mode, "zephline.inf");
    std::printf(installed ? "Zephline was installed.\n" : "Zephline was not installed.\n");
    return installed ? 0 : 1;
}
