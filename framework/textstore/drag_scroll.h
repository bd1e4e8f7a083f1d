#pragma once

// Where a drag selection scrolls to while the mouse is held beyond an edge of the view: one
// cell for every whole 50 pixels beyond the edge (the first step already on the edge's
// outer pixel), clamped to the scrollable range.

#include <QPoint>
#include <QSize>

namespace zl::fw {

// `mouse` in client pixels of a client area of `client` size; `scroll` the scroll position,
// `maxScroll` its upper bounds; `cell` the character cell.
[[nodiscard]] QPoint DragScrollTarget(QPoint scroll, QPoint mouse, QSize client, QSize cell,
                                      QPoint maxScroll);

}  // namespace zl::fw
