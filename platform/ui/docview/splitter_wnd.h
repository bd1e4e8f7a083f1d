#pragma once

// MFC's static splitter over QSplitter: panes in rows (stacked) or in columns (side by side),
// each row or column with an ideal and a minimum size. RecalcLayout gives every pane but the
// last its ideal size (none when that is below its minimum) and the last one the rest; a
// drag of a bar makes the new sizes the ideal ones. While a bar is dragged it stays inside
// the tracking limit that StartTracking sets (the splitter's rectangle in the base).

#include <QRect>
#include <QSize>
#include <QSplitter>

#include <vector>

namespace zl::ui {

struct CCreateContext;
class CView;

class CSplitterWnd : public QSplitter {
    Q_OBJECT
public:
    explicit CSplitterWnd(QWidget* parent = nullptr);
    ~CSplitterWnd() override;

    // `rows` x 1 or 1 x `columns` panes; false for any other shape, or when already made.
    bool CreateStatic(QWidget* parent, int rows, int columns);
    // Puts `pane` at (row, column); its size along the splitter becomes the ideal size.
    bool SetPane(int row, int column, QWidget* pane, QSize size);
    // The same for a view, which then belongs to the context's document.
    bool CreateView(int row, int column, CView* view, QSize size, CCreateContext* context);
    [[nodiscard]] QWidget* GetPane(int row, int column) const;

    [[nodiscard]] int GetRowCount() const { return m_nRows; }
    [[nodiscard]] int GetColumnCount() const { return m_nCols; }
    // A static splitter has as many as it was made with.
    [[nodiscard]] int GetMaxRowCount() const { return m_nRows; }
    [[nodiscard]] int GetMaxColumnCount() const { return m_nCols; }

    void SetRowInfo(int row, int ideal, int minimum);
    void SetColumnInfo(int column, int ideal, int minimum);
    // The current size and the minimum; false for a row or column the splitter has not.
    bool GetRowInfo(int row, int& current, int& minimum) const;
    bool GetColumnInfo(int column, int& current, int& minimum) const;

    virtual void RecalcLayout();
    // Sets the tracking limit for a drag of bar `bar`.
    virtual void StartTracking(int bar);
    [[nodiscard]] QRect TrackingLimit() const { return m_rectLimit; }

protected:
    // The base lays the panes out again.
    virtual void OnSize(int cx, int cy);
    void resizeEvent(QResizeEvent* event) override;
    QSplitterHandle* createHandle() override;

    QRect m_rectLimit;

private:
    class Bar;
    struct Info {
        int ideal = 0;
        int minimum = 0;
    };

    [[nodiscard]] bool SplitsRows() const { return m_nRows > 1; }
    [[nodiscard]] std::vector<Info>& SplitInfo() { return SplitsRows() ? m_rowInfo : m_colInfo; }
    [[nodiscard]] int IndexOf(int row, int column) const;
    void TakeIdealFromCurrent();

    int m_nRows = 0;
    int m_nCols = 0;
    std::vector<Info> m_rowInfo;
    std::vector<Info> m_colInfo;
};

}  // namespace zl::ui
