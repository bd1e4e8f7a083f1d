#pragma once

// The setup library's pictures, drawn for it: the wizard picture and the check list's two boxes.

#include <QPixmap>

namespace zl::setup {

// Registers them in the library's module once; needs the application object.
void RegisterSetupBitmaps();
// One of them, registered first when need be.
[[nodiscard]] QPixmap SetupBitmap(unsigned id);

}  // namespace zl::setup
