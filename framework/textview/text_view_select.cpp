// The text view's selection: the mouse block with its drag auto-scroll, dragging the block
// out, Copy, and Find with Find Next.

#include "framework/textstore/drag_scroll.h"
#include "framework/textview/text_data_source.h"
#include "framework/textview/text_view.h"
#include "framework/textview/text_view_helpers.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/find_dialog.h"
#include "platform/ui/services/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QMouseEvent>
#include <QRegion>
#include <QScrollBar>
#include <QTimerEvent>

#include <algorithm>

namespace zl::fw {

namespace {

// The right column is exclusive and the bottom row inclusive: (0, 0, 0, 0) is empty, while (0, 0,
// 1, 0) is one cell. QRect's own width() and isEmpty() count the right edge as inside, so they do
// not fit these blocks.
bool IsEmptyBlock(const QRect& r)
{
    return !(r.left() < r.right() && r.top() <= r.bottom());
}

}  // namespace

QRect CTextView::CellsToPixels(const QRect& cells) const
{
    if (IsEmptyBlock(cells))
        return {};
    const QPoint scroll = ScrollPos();
    // With cells 8 pixels wide and no scrolling, columns 2 to 5 start at x = 16 and are 24 wide.
    // The height gets one row more because the bottom row belongs to the block.
    return {cells.left() * m_sizeChar.width() - scroll.x(),
            cells.top() * m_sizeChar.height() - scroll.y(),
            (cells.right() - cells.left()) * m_sizeChar.width(),
            (cells.bottom() - cells.top() + 1) * m_sizeChar.height()};
}

void CTextView::SetSelection(int left, int top, int right, int bottom)
{
    QRect selection;
    // Left and top are only raised, right and bottom only lowered, so a block wholly past the text
    // becomes empty instead of moving onto it. With no display lines the bottom is -1, which is
    // empty too.
    selection.setCoords(std::max(left, 0), std::max(top, 0), std::min(right, m_store.Widest()),
                        std::min(bottom, GetDisplayLineCount() - 1));
    const QRect old = m_rcSelection;
    m_rcSelection = selection;
    // A word selection is drawn apart from the block, so the difference of the two blocks would
    // not cover it; the whole viewport is repainted.
    if (m_wordSelection) {
        m_wordSelection.reset();
        viewport()->repaint();
        return;
    }
    // Only cells that enter or leave the block are repainted, which keeps a mouse drag cheap.
    const QRegion changed = QRegion(CellsToPixels(old)).xored(QRegion(CellsToPixels(selection)));
    if (!changed.isEmpty())
        viewport()->repaint(changed);
}

void CTextView::SelectAll()
{
    SetSelection(0, 0, m_store.Widest(), GetDisplayLineCount() - 1);
}

bool CTextView::HasSelection() const
{
    // A word remembered from a click counts as well, since OnEditCopy would copy it.
    return !IsEmptyBlock(m_rcSelection) || m_wordSelection.has_value() || m_word.has_value();
}

QPoint CTextView::PointToCell(QPoint client) const
{
    const QPoint scroll = ScrollPos();
    return {(client.x() + scroll.x()) / m_sizeChar.width(),
            (client.y() + scroll.y()) / m_sizeChar.height()};
}

bool CTextView::IsInSelection(QPoint client) const
{
    // The division in PointToCell truncates toward zero, so a point just above the view still
    // lands in row 0; the word branch below therefore tests client.y() itself.
    const QPoint cell = PointToCell(client);
    if (!m_wordSelection) {
        return !IsEmptyBlock(m_rcSelection) && cell.y() >= m_rcSelection.top() &&
               cell.y() <= m_rcSelection.bottom() && cell.x() >= m_rcSelection.left() &&
               cell.x() < m_rcSelection.right();
    }
    if (client.y() < 0 || cell.y() < 0 || cell.y() >= GetDisplayLineCount())
        return false;
    // The row was checked above, before it is used as an index. For a display line that starts at
    // character 80 with an indent of 4, cell 10 is column 6 and character 86 of the logical line.
    const DisplayLine& d = m_store.Display(cell.y());
    const int column = cell.x() - d.indent;
    const int logical = d.start + column;
    return d.line == m_wordSelection->line && column >= 0 && column < d.length &&
           logical >= m_wordSelection->start &&
           logical < m_wordSelection->start + m_wordSelection->length;
}

std::optional<std::string> CTextView::GetSelectedText() const
{
    if (m_wordSelection)
        return m_store.StretchText(*m_wordSelection);
    if (IsEmptyBlock(m_rcSelection))
        return std::nullopt;
    return m_store.BlockText(m_rcSelection.left(), m_rcSelection.top(), m_rcSelection.right(),
                             m_rcSelection.bottom());
}

// A click inside the selection yields the selected text and leaves m_clickedWord empty. A click
// elsewhere clears both kinds of selection first, even when no word is found there, and records
// the word's place in m_clickedWord for the context menu to highlight.
std::optional<std::string> CTextView::GetWordAt(QPoint client)
{
    m_clickedWord.reset();
    if (IsInSelection(client))
        return GetSelectedText();
    SetSelection(0, 0, 0, 0);
    const QPoint cell = PointToCell(client);
    auto word = m_store.WordAt(cell.x(), cell.y());
    if (!word)
        return std::nullopt;
    m_clickedWord = word->where;
    return std::move(word->text);
}

void CTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    // A press on the selection may begin a drag, so the selection is kept and only the start point
    // is noted; mouseMoveEvent decides.
    if (IsInSelection(point)) {
        m_dragOutFrom = point;
        return;
    }
    // A word kept from a double click belongs to that click, not to the new selection.
    m_word.reset();
    const QPoint scroll = ScrollPos();
    // Half a cell is added so that the anchor snaps to the nearest column boundary: with cells 8
    // wide, x = 3 gives column 0 and x = 5 gives column 1. DragMove must round the same way.
    m_ptAnchor = {(scroll.x() + m_sizeChar.width() / 2 + point.x()) / m_sizeChar.width(),
                  (scroll.y() + point.y()) / m_sizeChar.height()};
    m_bDragging = true;
    SetSelection(m_ptAnchor.x(), m_ptAnchor.y(), m_ptAnchor.x(), m_ptAnchor.y());
}

void CTextView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragOutFrom) {
        if ((point - *m_dragOutFrom).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared before the drag runs, because exec() takes over the mouse and the release
            // may not reach this view.
            m_dragOutFrom.reset();
            StartDragOut();
        }
        return;
    }
    if (m_bDragging)
        DragMove(point);
}

// The block spans the anchor and the cell under the mouse; beyond an edge the timer scrolls
// one step per tick, and a move alone never scrolls.
void CTextView::DragMove(QPoint client)
{
    const QPoint scroll = ScrollPos();
    const int column = (scroll.x() + m_sizeChar.width() / 2 + client.x()) / m_sizeChar.width();
    const int line = (scroll.y() + client.y()) / m_sizeChar.height();
    SetSelection(std::min(column, m_ptAnchor.x()), std::min(line, m_ptAnchor.y()),
                 std::max(column, m_ptAnchor.x()), std::max(line, m_ptAnchor.y()));
    const QPoint target = DragScrollTarget(scroll, client, viewport()->size(), m_sizeChar,
                                           MaxScroll());
    // An unchanged target means there is nothing to scroll. The next mouse move can start the
    // timer again.
    if (target == scroll) {
        m_dragTimer.stop();
        return;
    }
    // Starting a running timer would restart its interval, and a steadily moving mouse could hold
    // off the tick.
    if (!m_dragTimer.isActive())
        m_dragTimer.start(kDragScrollMilliseconds, this);
    if (m_bTimerTick)
        ScrollTo(target);
}

void CTextView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_dragTimer.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    // The flag is what lets DragMove scroll. The position comes from the cursor, since a mouse
    // held still beyond the edge sends no move events.
    m_bTimerTick = true;
    DragMove(viewport()->mapFromGlobal(QCursor::pos()));
    m_bTimerTick = false;
}

void CTextView::mouseReleaseEvent(QMouseEvent* event)
{
    // The menu for a right click opens here, on release; contextMenuEvent ignores requests that do
    // not come from the keyboard.
    if (event->button() == Qt::RightButton) {
        OpenContextMenu(event->position().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_dragOutFrom.reset();
        EndDrag();
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void CTextView::EndDrag()
{
    m_dragTimer.stop();
    m_bDragging = false;
}

void CTextView::StartDragOut()
{
    CTextDataSource source(GetSelectedText());
    if (!source.HasData())
        return;
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, hence Release(); Qt disposes of the drag object
    // itself after exec().
    drag->setMimeData(source.Release());
    drag->exec(Qt::CopyAction);
}

// The remembered word of a context menu or double click goes first: Copy chosen in that menu
// copies the word.
void CTextView::OnEditCopy()
{
    CTextDataSource source(m_word ? m_word : GetSelectedText());
    if (source.HasData())
        QApplication::clipboard()->setMimeData(source.Release());
}

// The dialog is modal to the view's window only: the view goes on showing what the session
// logs while the dialog is open.
void CTextView::OnEditFind()
{
    if (m_pFindDlg) {
        m_pFindDlg->raise();
        m_pFindDlg->activateWindow();
        return;
    }
    unsigned flags = 0;
    if (m_bFindDown)
        flags |= ui::FR_DOWN;
    if (m_bMatchCase)
        flags |= ui::FR_MATCHCASE;
    if (m_bWholeWord)
        flags |= ui::FR_WHOLEWORD;
    m_pFindDlg = new ui::FindDialog(this, m_strFind, flags,
                                    [this](unsigned notification) { OnFindReplace(notification); });
    m_pFindDlg->setWindowModality(Qt::WindowModal);
    m_pFindDlg->show();
}

void CTextView::OnFindReplace(unsigned notification)
{
    // The member is cleared before anything else, so the next OnEditFind builds a new dialog, and
    // a notification that arrives during close() finds none and only sets the focus.
    ui::FindDialog* dialog = m_pFindDlg.data();
    m_pFindDlg = nullptr;
    if ((notification & ui::FR_DIALOGTERM) == 0 && dialog != nullptr) {
        m_bFindDown = dialog->SearchDown();
        m_bMatchCase = dialog->MatchCase();
        m_bWholeWord = dialog->MatchWholeWord();
        m_strFind = dialog->GetFindString();
        // A new search must not continue from the hit of the previous one. The dialog's settings
        // are read before it is closed.
        m_lastFind.reset();
        dialog->close();
        FindNext();
    }
    setFocus();
}

void CTextView::FindNext()
{
    const CWaitCursorGuard wait;
    const auto hit = m_store.Find(m_strFind, {m_bFindDown, m_bMatchCase, m_bWholeWord}, m_lastFind);
    if (!hit) {
        ui::MessageBox(this, "The string '" + m_strFind + "' was not found.", {},
                       ui::MB_ICONEXCLAMATION);
        return;
    }
    // On a miss m_lastFind keeps its value, so a repeated search goes on from the same hit. The
    // hit is stored directly because SetSelection would clear m_wordSelection; the block stays,
    // but the word selection takes precedence over it.
    m_lastFind = hit;
    m_wordSelection = hit;
    ScrollToHit(*hit);
    viewport()->repaint();
}

void CTextView::ScrollToHit(const LineStretch& hit)
{
    const int displayLine = m_store.DisplayLineAt(hit.line, hit.start);
    const DisplayLine& d = m_store.Display(displayLine);
    const QSize client = viewport()->size();
    QPoint scroll = ScrollPos();
    // For a display line starting at character 80 with an indent of 4, a hit at character 90
    // begins at (90 - 80 + 4) * 8 = 112 when cells are 8 wide.
    const int start = (hit.start - d.start + d.indent) * m_sizeChar.width();
    const int end = start + hit.length * m_sizeChar.width();
    if (start < scroll.x())
        scroll.setX(start);
    else if (end > scroll.x() + client.width())
        scroll.setX(end - client.width());
    // The view moves only as far as needed. With rows 16 high and a view 200 high, a hit at y =
    // 400 below the view gives 400 - 200 + 16 = 216, which puts its row flush with the bottom
    // edge.
    const int y = displayLine * m_sizeChar.height();
    if (y < scroll.y())
        scroll.setY(y);
    else if (y > scroll.y() + client.height() - m_sizeChar.height())
        scroll.setY(y - client.height() + m_sizeChar.height());
    ScrollTo(scroll);
}

}  // namespace zl::fw
