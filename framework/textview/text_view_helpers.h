#pragma once

// Small helpers that live with the colour text view and that other windows use too.

#include <QFont>

class QMenu;

namespace zl::fw {

// The font height (negative: the em height in pixels) of a `points` font on the screen:
// -(points * the screen's vertical dots per inch / 72), truncated.
[[nodiscard]] int PointSizeToHeight(int points);

// "Courier New" where the desktop has it, else the desktop's fixed-pitch font, with an em
// height of `pixels`.
[[nodiscard]] QFont CourierNewFont(int pixels);

// Shows the wait cursor for as long as it lives.
class CWaitCursorGuard {
public:
    CWaitCursorGuard();
    ~CWaitCursorGuard();
    CWaitCursorGuard(const CWaitCursorGuard&) = delete;
    CWaitCursorGuard& operator=(const CWaitCursorGuard&) = delete;
};

// Gives the item of `menu` that carries command `id` the state `state` (MFS_...) and makes
// it the menu's default item.
void SetMenuItemDefault(QMenu* menu, unsigned id, unsigned state);

}  // namespace zl::fw
