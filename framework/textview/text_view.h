#pragma once

// The read-only view of coloured, scrolling text: text is appended at the end, passes line by
// line through the escape parser, is word-wrapped and shown in a fixed-pitch font with the
// colours that the owner sets while appending (SetColor). The view follows new lines while
// its end is in view. The user selects a block with the mouse (the view scrolls while the
// mouse is held beyond an edge), drags it out or copies it as text, searches with Find and
// Find Next, and gets a context menu that offers the registered URL handlers of the word
// under the mouse. The text, its wrapping and runs live in CTextStore; this class paints
// them and takes the input.

#include "framework/textstore/text_store.h"
#include "platform/ui/dialogs/find_dialog.h"
#include "platform/ui/docview/command.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>
#include <QFont>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QPainter;
class QPrinter;

namespace zl::fw {

class CTextView : public QAbstractScrollArea, public ui::CommandTarget {
    Q_OBJECT
public:
    // The select-all toggle (no menu of the program sends it) and the URL handler items of
    // the context menu, 40000 + entry.
    static constexpr unsigned kToggleSelectAll = 57645;
    static constexpr unsigned kFirstHandlerCommand = 40000;
    // The drag auto-scroll period.
    static constexpr int kDragScrollMilliseconds = 70;

    explicit CTextView(QWidget* parent = nullptr);
    ~CTextView() override;

    // Appending.
    void AddText(std::string_view text);
    CTextView& operator<<(std::string_view text);
    CTextView& operator<<(char c);
    void SetColor(int foreground, int background, int layer);
    // Colours.
    int AddPaletteColor(QColor colour);
    void ClearPalette();
    void SetTextColorIndex(int index);
    void SetBackColorIndex(int index);
    // The colour of palette entry `index`; -1 (and an entry that does not exist) gives the
    // default text colour, or with `background` the default background.
    [[nodiscard]] QColor PaletteColor(int index, bool background = false) const;
    // The wrap column; -1 wraps at the window's width. Existing lines keep their wrapping.
    void SetWrapColumn(int column);
    void Clear();
    std::string RemoveLastLine();
    // Drops the oldest lines; the selection goes, and what was shown stays in view.
    void RemoveFirstLines(int count);
    [[nodiscard]] int GetLineCount() const { return m_store.GetLineCount(); }
    [[nodiscard]] int GetDisplayLineCount() const { return m_store.GetDisplayLineCount(); }
    [[nodiscard]] const CTextStore& Store() const { return m_store; }
    [[nodiscard]] QSize CellSize() const { return m_sizeChar; }
    [[nodiscard]] const QFont& ViewFont() const { return m_font; }

    // Selection.
    void SetSelection(int left, int top, int right, int bottom);
    void SelectAll();
    [[nodiscard]] bool HasSelection() const;
    // Columns left..right (exclusive), display lines top..bottom (inclusive).
    [[nodiscard]] QRect Selection() const { return m_rcSelection; }
    [[nodiscard]] std::optional<LineStretch> WordSelection() const { return m_wordSelection; }
    [[nodiscard]] QPoint PointToCell(QPoint client) const;
    [[nodiscard]] bool IsInSelection(QPoint client) const;
    [[nodiscard]] std::optional<std::string> GetSelectedText() const;
    std::optional<std::string> GetWordAt(QPoint client);
    [[nodiscard]] const std::optional<std::string>& RememberedWord() const { return m_word; }

    // Find.
    virtual void FindNext();
    [[nodiscard]] ui::FindDialog* FindDialogShown() const { return m_pFindDlg.data(); }

    // The context menu: a derived view may add items before it is shown.
    virtual void PreparePopupMenu(QMenu* menu);
    void OpenContextMenu(QPoint client);

    // Draws the display lines of the visible range at their window positions, on the screen
    // or on a printer page.
    void OnDraw(QPainter& painter);
    void Print(QPrinter& printer);

    // Settings that nothing in the program changes; the view behaves accordingly when set.
    bool m_bAutoScroll = true;
    bool m_bGreyUnfocused = false;
    bool m_bNoIBeam = false;
    int m_nDisplayLayer = 0;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void CreateViewFont();
    void UpdateScrollSizes();
    void Relayout(QSize client, bool rewrap);
    void LineStored(int oldDisplayCount);
    [[nodiscard]] bool EndWasInView(int oldDisplayCount) const;
    [[nodiscard]] QPoint ScrollPos() const;
    [[nodiscard]] QPoint MaxScroll() const;
    void ScrollTo(QPoint position);
    void DrawLine(QPainter& painter, int displayLine, bool focused);
    [[nodiscard]] bool Focused() const;
    [[nodiscard]] QRect CellsToPixels(const QRect& cells) const;

    void RegisterCommands();
    void DragMove(QPoint client);
    void EndDrag();
    void StartDragOut();
    void OnEditCopy();
    void OnEditFind();
    void OnFindReplace(unsigned notification);
    void RunCommand(unsigned id);
    void OnLButtonDblClk(QPoint client);
    void InsertHandlerItems(QMenu& menu, const std::vector<std::string>& captions);
    void ScrollToHit(const LineStretch& hit);

    CTextStore m_store;
    std::vector<QColor> m_palette;
    QColor m_crText;
    QColor m_crBack;
    QFont m_font;
    QSize m_sizeChar{8, 16};
    int m_nWrapColumn = 80;
    bool m_bInScrollSizes = false;

    QRect m_rcSelection;
    std::optional<LineStretch> m_wordSelection;
    std::optional<LineStretch> m_clickedWord;
    std::optional<std::string> m_word;
    std::vector<std::string> m_handlers;
    bool m_bDragging = false;
    bool m_bTimerTick = false;
    QPoint m_ptAnchor;
    QBasicTimer m_dragTimer;
    // A press inside the selection: the text is dragged out once the mouse leaves the
    // system's drag distance around this point.
    std::optional<QPoint> m_dragOutFrom;

    std::optional<LineStretch> m_lastFind;
    QPointer<ui::FindDialog> m_pFindDlg;
    std::string m_strFind;
    bool m_bFindDown = true;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
};

}  // namespace zl::fw
