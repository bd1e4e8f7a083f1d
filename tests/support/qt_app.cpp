#include "tests/support/qt_app.h"

#include <QApplication>

namespace zl::test {

QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "zephline-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace zl::test
