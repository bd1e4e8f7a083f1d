#pragma once

// Bitmaps of a resource module, by id. Images are our own, registered by the module that
// carries them.

#include "platform/module/module.h"

#include <QPixmap>

namespace zl::ui {

// `module` nullptr is the program's own module.
void RegisterBitmap(HINSTANCE module, unsigned id, const QPixmap& bitmap);
// A null pixmap when the module has no such bitmap.
[[nodiscard]] QPixmap LoadBitmap(HINSTANCE module, unsigned id);

}  // namespace zl::ui
