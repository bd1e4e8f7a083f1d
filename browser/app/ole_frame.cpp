#include "browser/app/ole_frame.h"

#include "browser/app/site_panes.h"

namespace zl::browser {

COleFrame::COleFrame() = default;

COleFrame::~COleFrame() = default;

bool COleFrame::OnCreateClient(ui::CCreateContext* context)
{
    if (!COleBaseFrame::OnCreateClient(context))
        return false;
    // The container's site decides the height: the views start flat.
    if (!BuildSitePanes(this, m_wndSplitter, m_wndView, 0))
        return false;
    setCentralWidget(&m_wndSplitter);
    return true;
}

void COleFrame::OnDestroy()
{
    m_wndView.OnDestroy();
    m_wndSplitter.OnDestroy();
    COleBaseFrame::OnDestroy();
}

}  // namespace zl::browser
