#pragma once

class QApplication;

namespace zl::test {

// The one QApplication of a test program with windows, made on first use. Test discovery runs
// the binary without a display, so nothing may create it before a test asks.
QApplication& qtApp();

}  // namespace zl::test
