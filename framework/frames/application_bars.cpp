/*
 * Connects the application object to the tool-bar array in two steps, creation and then loading,
 * with the frame free to do its own work between them. A null application is accepted in both.
 */
#include "framework/frames/application_bars.h"

#include "framework/app/ole_base_app.h"
#include "framework/bars/tool_bar_array.h"

namespace zl::fw {

Q_LOGGING_CATEGORY(lcFrame, "zl.frame", QtInfoMsg)

bool CreateApplicationBars(COleBaseApp* app, CToolBarArray& bars, QMainWindow* frame,
                           zl::ui::CFrameWnd* owner)
{
    int bitmapId = 0;
    const unsigned* buttonIds = nullptr;
    int count = 0;
    // Without an application the array is created from a null table with a count of 0.
    if (app != nullptr)
        app->GetToolBarInfo(&bitmapId, &buttonIds, &count);
    return bars.Create(frame, bitmapId, buttonIds, count, owner);
}

void LoadApplicationBars(COleBaseApp* app, CToolBarArray& bars)
{
    if (!bars.Load() && app != nullptr)
        app->CreateDefaultBars();
    // Called for loaded and default bars alike, and after either, so the application can rely on
    // the bars being there.
    if (app != nullptr)
        app->OnBarsCreated();
}

}  // namespace zl::fw
