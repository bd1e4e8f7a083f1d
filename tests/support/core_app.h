#pragma once

class QCoreApplication;

namespace zl::test {

// The one application object of a test program, made on first use: a QCoreApplication, so
// that the parts without widgets are tested as they ship (or the QApplication of a program
// that made one). Test discovery runs the binary without a display, so nothing may create
// it before a test asks.
QCoreApplication& coreApp();

}  // namespace zl::test
