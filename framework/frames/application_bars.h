#pragma once

// The application's tool bars, as both kinds of frame make them: the array from the
// application's button table, then the bars as the profile saved them, or the application's
// default bars when nothing was saved.

#include <QLoggingCategory>

class QMainWindow;

namespace zl::ui {
class CFrameWnd;
}

namespace zl::fw {

// The frames' traces (zl.frame, off unless turned on).
Q_DECLARE_LOGGING_CATEGORY(lcFrame)

class COleBaseApp;
class CToolBarArray;

// Makes `bars` in `frame` from the table of `app` (none without an application); false when
// the array cannot be made. `owner` is the in-place frame whose bars they are, or null.
[[nodiscard]] bool CreateApplicationBars(COleBaseApp* app, CToolBarArray& bars, QMainWindow* frame,
                                         zl::ui::CFrameWnd* owner);
// Loads the saved bars or has the application make its default ones, then tells it they exist.
void LoadApplicationBars(COleBaseApp* app, CToolBarArray& bars);

}  // namespace zl::fw
