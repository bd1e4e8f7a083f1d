#pragma once

// A view of a rolling log: text is appended at the end, the oldest line goes when the buffer
// is full, and the view keeps its last line in view. Lines are drawn in a small fixed-pitch
// font in the colours that markers in the text ask for. The left button selects a block
// (the view scrolls while the mouse is held above or below it), the right button a word, and
// a press inside the selection drags it out as text. The lines and the selection live in
// RollBuffer; this class shows them and takes the input.

#include "browser/roll/roll_buffer.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QFont>

#include <memory>
#include <optional>
#include <string_view>

namespace zl::browser {

class RollDataSource;

class RollWindow : public QAbstractScrollArea {
    Q_OBJECT
public:
    // The font's em height in pixels.
    static constexpr int kFontPixels = 11;
    // A drag out starts once the mouse leaves this many pixels around the press, and not
    // before this many milliseconds have passed.
    static constexpr int kDragOutSlop = 2;
    static constexpr int kDragOutDelayMs = 200;
    // While the mouse is held above or below the view, the selection goes on at this period.
    static constexpr int kAutoScrollMs = 50;

    // Where a point lies: in the text area, left or right of it, above or below the view.
    enum class HitCode { Inside = 1, LeftOf = 2, RightOf = 3, Above = 4, Below = 5 };
    struct Hit {
        HitCode code = HitCode::Inside;
        int line = 0;
        int column = 0;
    };

    explicit RollWindow(QWidget* parent = nullptr);

    bool AddText(std::string_view text);
    bool AddLine(std::string_view text = {});
    bool SetMaxLines(int lines);

    // Move the first shown line (kept within the lines); the move made.
    int ScrollBy(int delta);
    int ScrollToTop();
    int ScrollToBottom();

    [[nodiscard]] int GetSelectedText(char* buffer, int size) const
    {
        return m_buffer.GetSelectedText(buffer, size);
    }
    [[nodiscard]] Hit HitTest(QPoint client) const;

    [[nodiscard]] const RollBuffer& Buffer() const { return m_buffer; }
    [[nodiscard]] int TopLine() const { return m_nTopLine; }
    [[nodiscard]] int PageLines() const { return m_nPageLines; }
    // The average character width and the line height.
    [[nodiscard]] QSize CellSize() const { return {m_nCharWidth, m_nLineHeight}; }
    [[nodiscard]] bool IsSelecting() const { return m_bSelecting; }

protected:
    // Runs the drag of `source` out of the view (copy, move or link); the drop's action.
    virtual Qt::DropAction DoDragDrop(std::unique_ptr<RollDataSource> source);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void LineAdded(RollBuffer::Added how);
    void UpdateScrollRange();
    void SetTopLine(int line);
    void SelectTo(QPoint client);
    void EndSelection();
    bool DragOut();

    RollBuffer m_buffer;
    QFont m_font;
    int m_nLineHeight = 1;
    int m_nCharWidth = 1;
    int m_nLastLine = 0;
    int m_nTopLine = 0;
    int m_nPageLines = 0;
    bool m_bSelecting = false;
    QPoint m_lastMouse;
    QBasicTimer m_autoScroll;
    // A press inside the selection, waiting to become a drag.
    std::optional<QPoint> m_dragOutFrom;
    QElapsedTimer m_dragOutClock;
};

}  // namespace zl::browser
