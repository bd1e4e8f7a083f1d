#pragma once

// The browser's bitmaps: the folder tree's eight images (162) and the file list's five folder
// images, small (163) and large (161). They are drawn from the desktop style's folder and
// computer icons, on the mask colour 0x808000.

#include <QColor>

namespace zl::browser {

inline constexpr unsigned kTreeBitmap = 162;
inline constexpr unsigned kListSmallBitmap = 163;
inline constexpr unsigned kListLargeBitmap = 161;
inline const QColor kBitmapMask(0x80, 0x80, 0x00);

// Registers the three bitmaps with the program's module unless they are there already.
void RegisterBrowserBitmaps();

}  // namespace zl::browser
