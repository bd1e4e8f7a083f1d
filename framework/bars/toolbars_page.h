#pragma once

// The "Toolbars" page of the options: one box for each bar of the frame, ticked while the bar
// shows; saving shows or hides each bar. The menu bar's View > Toolbars brings them all back.

#include "framework/propsht/prop_sheet_page_lite.h"

namespace zl::fw {

class CToolBarArray;

class ToolbarsPage : public CPropSheetPageLite {
public:
    static constexpr unsigned kTemplateId = 30900;
    static constexpr int kBarList = 30901;

    // `bars` may be null (a frame without bars): the page then lists none.
    explicit ToolbarsPage(CToolBarArray* bars);

    void DoDataExchange(zl::ui::DataExchange* dx) override;

private:
    CToolBarArray* m_pBars;
};

}  // namespace zl::fw
