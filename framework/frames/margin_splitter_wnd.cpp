/*
 * Adds edge margins to a splitter in two places: it narrows the drag limits when tracking starts,
 * and it shifts size between the outer panes after a resize. Panes between the first and the last
 * keep their sizes. All margins start at 0, which changes nothing.
 */
#include "framework/frames/margin_splitter_wnd.h"

namespace zl::fw {

CMarginSplitterWnd::CMarginSplitterWnd(QWidget* parent) : CSplitterWnd(parent)
{
}

CMarginSplitterWnd::~CMarginSplitterWnd() = default;

void CMarginSplitterWnd::SetColumnMargins(int first, int last)
{
    m_nFirstColMin = first;
    m_nLastColMin = last;
}

void CMarginSplitterWnd::SetRowMargins(int first, int last)
{
    m_nFirstRowMin = first;
    m_nLastRowMin = last;
}

void CMarginSplitterWnd::StartTracking(int bar)
{
    CSplitterWnd::StartTracking(bar);
    // The base call sets m_rectLimit, so it has to come first. A first column margin of 50 moves a
    // left limit of 0 to 50.
    m_rectLimit.adjust(m_nFirstColMin, m_nFirstRowMin, -m_nLastColMin, -m_nLastRowMin);
}

bool CMarginSplitterWnd::FixUp(bool rows)
{
    const int panes = rows ? GetMaxRowCount() : GetMaxColumnCount();
    if (panes <= 1 || count() < panes)
        return false;
    const int firstMin = rows ? m_nFirstRowMin : m_nFirstColMin;
    const int lastMin = rows ? m_nLastRowMin : m_nLastColMin;
    int a = 0;
    int b = 0;
    int aMin = 0;
    int bMin = 0;
    const bool known = rows ? GetRowInfo(0, a, aMin) && GetRowInfo(panes - 1, b, bMin)
                            : GetColumnInfo(0, a, aMin) && GetColumnInfo(panes - 1, b, bMin);
    if (!known)
        return false;
    int first = a;
    int last = b;
    // The last pane is checked first. With sizes 200 and 40 and margins 50 and 100, it needs 60,
    // which the first can spare, giving 140 and 100. With 80 and 40 the first can spare only 30,
    // so both get 60. The sum stays the same either way.
    if (lastMin > b) {
        int need = lastMin - b;
        if (a - firstMin < need)
            need = (a + b) / 2 - b;
        first = a - need;
        last = b + need;
    } else if (firstMin > a) {
        int need = firstMin - a;
        if (b - lastMin < need)
            need = (a + b) / 2 - a;
        first = a + need;
        last = b - need;
    } else {
        return false;
    }
    if (rows) {
        // The panes' own minimum sizes are written back unchanged.
        SetRowInfo(0, first, aMin);
        SetRowInfo(panes - 1, last, bMin);
    } else {
        SetColumnInfo(0, first, aMin);
        SetColumnInfo(panes - 1, last, bMin);
    }
    return true;
}

void CMarginSplitterWnd::OnSize(int cx, int cy)
{
    CSplitterWnd::OnSize(cx, cy);
    // FixUp only changes stored sizes, so the base layout runs again to apply them. Rows are
    // settled before columns, each corrected at most once per resize, so margins that cannot both
    // be met cause no loop.
    if (FixUp(true))
        CSplitterWnd::OnSize(cx, cy);
    if (FixUp(false))
        CSplitterWnd::OnSize(cx, cy);
}

}  // namespace zl::fw
