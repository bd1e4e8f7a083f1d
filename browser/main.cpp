// Haulmark: the FTP client's program.

#include "browser/app/ftp_app.h"
#include "engine/partial_files.h"

zl::browser::CFtpApp theApp;

int main(int argc, char** argv)
{
    zl::engine::RemovePartialFilesOnSignals();
    return zl::ui::AfxWinMain(argc, argv);
}
