#include "framework/textstore/drag_scroll.h"

#include <algorithm>

namespace zl::fw {

namespace {

constexpr int kPixelsPerCell = 50;

// The whole quotient is taken before it is scaled, so that the last pixel row inside the
// view never scrolls.
int Step(int position, int low, int high, int cell)
{
    if (position >= high - 1)
        return (position + kPixelsPerCell - high) / kPixelsPerCell * cell;
    if (position <= low)
        return -((low + kPixelsPerCell - position) / kPixelsPerCell * cell);
    return 0;
}

}  // namespace

QPoint DragScrollTarget(QPoint scroll, QPoint mouse, QSize client, QSize cell, QPoint maxScroll)
{
    const int x = scroll.x() + Step(mouse.x(), 0, client.width(), cell.width());
    const int y = scroll.y() + Step(mouse.y(), 0, client.height(), cell.height());
    return {std::clamp(x, 0, std::max(maxScroll.x(), 0)),
            std::clamp(y, 0, std::max(maxScroll.y(), 0))};
}

}  // namespace zl::fw
