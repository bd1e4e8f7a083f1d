#pragma once

// The screenshot helper: when ZEPHLINE_SHOTS names a folder, shown dialogs are saved there as
// PNG files, so that a person can look at what the tests show. Each file is named after the
// running test and then the window, so that test programs run side by side never overwrite
// each other's pictures.

#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

// The name of the running test ("Suite.Case"); "" outside a test. The test runner sets it
// before each test.
void SetShotTestName(std::string_view testName);

// Saves `window` as `<folder>/<test>-<name>.png`; the path written, or "" when ZEPHLINE_SHOTS
// is not set or the file could not be written.
std::string SaveShot(QWidget* window, std::string_view name);

// Saves `window` under its caption (made unique within the test) when ZEPHLINE_SHOTS is set.
void SaveShotIfWanted(QWidget* window);

}  // namespace zl::ui
