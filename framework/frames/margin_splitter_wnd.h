#pragma once

// A splitter that keeps its first and last row and its first and last column at least a
// margin high or wide: a dragged bar stops that far from the edges, and after a resize a
// row (column) below its margin takes the missing size from the other one, or both get half
// when the other cannot give it without going below its own margin.

#include "platform/ui/docview/splitter_wnd.h"

namespace zl::fw {

class CMarginSplitterWnd : public zl::ui::CSplitterWnd {
    Q_OBJECT
public:
    explicit CMarginSplitterWnd(QWidget* parent = nullptr);
    ~CMarginSplitterWnd() override;

    void SetColumnMargins(int first, int last);
    void SetRowMargins(int first, int last);

    void StartTracking(int bar) override;

protected:
    void OnSize(int cx, int cy) override;

    int m_nFirstColMin = 0;
    int m_nLastColMin = 0;
    int m_nFirstRowMin = 0;
    int m_nLastRowMin = 0;

private:
    // Moves size between the first and the last pane along one direction; true when it did.
    bool FixUp(bool rows);
};

}  // namespace zl::fw
