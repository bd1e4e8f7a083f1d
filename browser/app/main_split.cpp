/*
 * Carries the upper row's share of the height from one run to the next. The first usable OnSize
 * reads it from the profile as a percentage and sizes row 0; OnDestroy measures that row and
 * writes the share back under the same entry.
 */
#include "browser/app/main_split.h"

#include "browser/ui/main_comm_log.h"
#include "platform/app/app_context.h"

namespace zl::browser {

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kYSplitEntry = "YSplit";

}  // namespace

CMainSplit::CMainSplit(QWidget* parent) : CMarginSplitterWnd(parent)
{
}

CMainSplit::~CMainSplit() = default;

void CMainSplit::OnDestroy()
{
    // A splitter never laid out has no share to keep.
    int current = 0;
    int minimum = 0;
    const int height = this->height();
    if (m_share.Applied() && height > 0 && GetRowInfo(0, current, minimum))
        appContext().WriteProfileInt(kSettingsSection, kYSplitEntry,
                                     m_share.ToKeep(current, height));
}

MainCommLog* CMainSplit::GetLog() const
{
    return dynamic_cast<MainCommLog*>(GetPane(1, 0));
}

void CMainSplit::OnSize(int cx, int cy)
{
    CMarginSplitterWnd::OnSize(cx, cy);
    // An early size event, with a row still to be added or no height, leaves the share for a later
    // one.
    if (!m_share.Applied() && GetRowCount() == 2 && cy > 0) {
        const int percent = static_cast<int>(
            appContext().GetProfileInt(kSettingsSection, kYSplitEntry, kDefaultYSplit));
        SetRowInfo(0, m_share.Apply(cy, percent), 0);
        RecalcLayout();
    }
}

}  // namespace zl::browser
