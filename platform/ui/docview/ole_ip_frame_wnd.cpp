#include "platform/ui/docview/ole_ip_frame_wnd.h"

#include "platform/ui/docview/ole_container.h"

namespace zl::ui {

COleIPFrameWnd::COleIPFrameWnd(QWidget* parent) : CFrameWnd(parent)
{
}

COleIPFrameWnd::~COleIPFrameWnd() = default;

bool COleIPFrameWnd::OnCreateControlBars(QMainWindow*, QMainWindow*)
{
    return true;
}

void COleIPFrameWnd::SetMessageText(std::string_view text)
{
    if (m_pContainer != nullptr)
        m_pContainer->SetStatusText(text);
}

}  // namespace zl::ui
