/*
 * Returns the existing Qt application or makes one, as Qt allows one per process.
 */
#include "tests/support/core_app.h"

#include <QCoreApplication>

namespace zl::test {

QCoreApplication& coreApp()
{
    if (QCoreApplication* existing = QCoreApplication::instance())
        return *existing;
    // Qt keeps references to these, so they are static.
    static int argc = 1;
    static char name[] = "zephline-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

}  // namespace zl::test
