#pragma once

// CMainFrame: the program's main window, the site in three panes (folder tree and file list
// above, session log below). Its restored rectangle is kept in the profile ("AppWin").

#include "browser/app/main_split.h"
#include "browser/app/view_base.h"
#include "framework/frames/base_frame.h"

#include <QRect>

#include <optional>

namespace zl::browser {

class CMainFrame : public fw::CBaseFrame {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // The saved rectangle, when there is a usable one, pulled onto a screen that is present.
    [[nodiscard]] static std::optional<QRect> SavedRect();

    CMainSplit m_wndSplitter;
    ViewBase m_wndView;

    // The first show follows the application's show command (hidden for a download run).
    void ActivateFrame(int show = -1) override;

protected:
    int OnCreate(ui::CCreateContext* context) override;
    bool OnCreateClient(ui::CCreateContext* context) override;
    void OnDestroy() override;

private:
    bool m_bFocusPlaced = false;
};

}  // namespace zl::browser
