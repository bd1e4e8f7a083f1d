#pragma once

// CMainSplit: the site window's horizontal splitter, the browser panes above and the session
// log below. The browser row's share of the height is kept in the profile ("YSplit").

#include "browser/app/split_share.h"
#include "framework/frames/margin_splitter_wnd.h"

namespace zl::browser {

class MainCommLog;

class CMainSplit : public fw::CMarginSplitterWnd {
    Q_OBJECT
public:
    // The browser row's share of the height when the profile has none, in percent.
    static constexpr int kDefaultYSplit = 80;

    explicit CMainSplit(QWidget* parent = nullptr);
    ~CMainSplit() override;

    // As the window is destroyed (its frame's OnDestroy), while both rows are still there: the
    // browser row's share is kept.
    void OnDestroy();
    // The log pane in row 1, or null.
    [[nodiscard]] MainCommLog* GetLog() const;

protected:
    void OnSize(int cx, int cy) override;

private:
    SplitShare m_share;
};

}  // namespace zl::browser
