// Haulmark: the FTP client's program.

#include "browser/app/ftp_app.h"

zl::browser::CFtpApp theApp;

int main(int argc, char** argv)
{
    return zl::ui::AfxWinMain(argc, argv);
}
