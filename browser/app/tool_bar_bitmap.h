#pragma once

// The tool bar's button images: one strip of square images in the order of the program's
// button table, drawn from the style's standard icons.

namespace zl::browser {

// Registers the strip as the program's bitmap `id` (once; needs the application's GUI).
void RegisterToolBarBitmap(unsigned id);

}  // namespace zl::browser
