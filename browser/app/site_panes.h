#pragma once

// The three panes both site frames show: the horizontal splitter with the browser row above
// (the tree and the list in their own splitter) and the session log below.

class QWidget;

namespace zl::browser {

class CMainSplit;
class ViewBase;

// The minimum height of each row and width of each column, in pixels.
inline constexpr int kSitePaneMinimum = 50;

// False when a splitter or a pane could not be made. `viewHeight` is each view's first height.
bool BuildSitePanes(QWidget* frame, CMainSplit& split, ViewBase& view, int viewHeight);

}  // namespace zl::browser
