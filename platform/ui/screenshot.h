#pragma once

// The screenshot helper: when ZEPHLINE_SHOTS names a folder, shown dialogs are saved there as
// PNG files named after their captions, so that a person can look at what the tests show.

#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

// Saves `window` as `<folder>/<name>.png`; the path written, or "" when ZEPHLINE_SHOTS is
// not set or the file could not be written.
std::string SaveShot(QWidget* window, std::string_view name);

// Saves `window` under its caption (made unique within the run) when ZEPHLINE_SHOTS is set.
void SaveShotIfWanted(QWidget* window);

}  // namespace zl::ui
