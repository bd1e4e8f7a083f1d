/*
 * Derives a frame from CFrameWnd whose OnCreateControlBars ignores both windows and returns true.
 */
#include "platform/ui/ole_ip_frame_wnd.h"

namespace zl::ui {

COleIPFrameWnd::COleIPFrameWnd(QWidget* parent) : CFrameWnd(parent) {}

COleIPFrameWnd::~COleIPFrameWnd() = default;

bool COleIPFrameWnd::OnCreateControlBars(QMainWindow*, QMainWindow*)
{
    return true;
}

}  // namespace zl::ui
