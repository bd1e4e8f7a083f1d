#pragma once

// COleFrame: the frame a container gets when it shows a site in place, with the same three
// panes as the main window.

#include "browser/app/main_split.h"
#include "browser/app/view_base.h"
#include "framework/olebase/ole_base_frame.h"

namespace zl::browser {

class COleFrame : public fw::COleBaseFrame {
    Q_OBJECT
public:
    COleFrame();
    ~COleFrame() override;

    CMainSplit m_wndSplitter;
    ViewBase m_wndView;

protected:
    bool OnCreateClient(ui::CCreateContext* context) override;
    void OnDestroy() override;
};

}  // namespace zl::browser
