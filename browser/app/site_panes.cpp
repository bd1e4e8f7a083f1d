/*
 * Builds the nested splitters shared by the site frames: two rows in the outer one, two columns in
 * the view that fills its upper row. The caller owns both splitters and makes the outer one its
 * central widget after success.
 */
#include "browser/app/site_panes.h"

#include "browser/app/main_split.h"
#include "browser/app/view_base.h"
#include "browser/panes/dl_view.h"
#include "browser/panes/fl_view.h"
#include "browser/ui/main_comm_log.h"

#include <QSize>

namespace zl::browser {

bool BuildSitePanes(QWidget* frame, CMainSplit& split, ViewBase& view, int viewHeight)
{
    if (!split.CreateStatic(frame, 2, 1))
        return false;
    // The browser row becomes the splitter's pane below, which makes it the splitter's child.
    const bool columns = view.CreateStatic(nullptr, 1, 2);
    split.SetRowMargins(kSitePaneMinimum, kSitePaneMinimum);
    view.SetColumnMargins(kSitePaneMinimum, kSitePaneMinimum);
    if (!columns)
        return false;
    view.setFrameShape(QFrame::Box);
    const QSize size(200, viewHeight);
    // The first failure ends the chain, so the later panes are not even constructed.
    return split.SetPane(0, 0, &view, size) && split.SetPane(1, 0, new MainCommLog, size) &&
           view.SetPane(0, 0, new DLView, size) && view.SetPane(0, 1, new FLView, size);
}

}  // namespace zl::browser
