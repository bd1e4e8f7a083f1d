/*
 * Shows the lines of the text store in a scrolling viewport and keeps the scroll bars in step with
 * them. Added text goes to the store, which calls LineStored for each completed line; that updates
 * the scroll ranges and then either follows the end or repaints the new band. Painting runs from
 * paintEvent through OnDraw to DrawLine, which looks up the colour runs in the palette. Scroll
 * positions are pixels and selections are cells, with m_sizeChar converting between them, so the
 * font must exist before anything is wrapped, scrolled or drawn. Ranges are updated before a new
 * position is set, because a scroll bar clamps its value to its range.
 */
#include "framework/textview/text_view.h"

#include "framework/textview/text_view_helpers.h"
#include "platform/ui/dialogs/find_dialog.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/docview/command_ids.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>

#include <algorithm>

namespace zl::fw {

namespace {

constexpr int kFontPoints = 9;

// The sixteen colours of the escape sequences: black, red, green, brown, blue, magenta, cyan
// and light grey, then their bright forms.
constexpr QRgb kBuiltInPalette[16] = {
    qRgb(0, 0, 0),     qRgb(168, 0, 0),    qRgb(0, 168, 0),    qRgb(168, 84, 0),
    qRgb(0, 0, 168),   qRgb(168, 0, 168),  qRgb(0, 168, 168),  qRgb(168, 168, 168),
    qRgb(84, 84, 84),  qRgb(255, 84, 84),  qRgb(84, 255, 84),  qRgb(255, 255, 84),
    qRgb(84, 84, 255), qRgb(255, 84, 255), qRgb(84, 255, 255), qRgb(255, 255, 255),
};

// A character beyond the basic plane becomes two QString units, so columns are counted in the
// UTF-32 text and never in the result.
QString Text(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CTextView::CTextView(QWidget* parent) : QAbstractScrollArea(parent)
{
    m_crText = palette().color(QPalette::Text);
    m_crBack = palette().color(QPalette::Base);
    ClearPalette();
    // The built-in colours take indexes 0 to 15, so the next AddPaletteColor returns 16 unless the
    // palette is cleared first.
    for (const QRgb colour : kBuiltInPalette)
        AddPaletteColor(QColor(colour));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    // Must come before the wrap column is set, which may divide by the cell width, and before
    // Clear, which computes the scroll ranges from the cell.
    CreateViewFont();
    m_store.SetWrapAt(m_nWrapColumn == -1 ? viewport()->width() / m_sizeChar.width()
                                          : m_nWrapColumn);
    RegisterCommands();
    Clear();
}

CTextView::~CTextView()
{
    EndDrag();
    // The pointer is a QPointer and turns null when the dialog is destroyed elsewhere, so it is
    // not deleted twice.
    if (m_pFindDlg)
        delete m_pFindDlg.data();
}

// The cell is the extent of "M".
void CTextView::CreateViewFont()
{
    m_font = CourierNewFont(-PointSizeToHeight(kFontPoints));
    const QFontMetrics metrics(m_font);
    // At least one pixel each way, since the cell size is a divisor throughout the view.
    m_sizeChar = QSize(std::max(metrics.horizontalAdvance(QLatin1Char('M')), 1),
                       std::max(metrics.height(), 1));
}

void CTextView::AddText(std::string_view text)
{
    // The callback runs inside the store's AddText, once per completed line, so a text of three
    // lines updates the scroll bars three times.
    m_store.AddText(text, [this](int oldCount) { LineStored(oldCount); });
}

CTextView& CTextView::operator<<(std::string_view text)
{
    AddText(text);
    return *this;
}

CTextView& CTextView::operator<<(char c)
{
    AddText(std::string_view(&c, 1));
    return *this;
}

void CTextView::SetColor(int foreground, int background, int layer)
{
    m_store.SetColor(foreground, background, layer);
}

int CTextView::AddPaletteColor(QColor colour)
{
    m_palette.push_back(colour);
    return static_cast<int>(m_palette.size()) - 1;
}

void CTextView::ClearPalette()
{
    // Stored runs keep their indexes, so they show in the default colours until entries with those
    // indexes are added again.
    m_palette.clear();
}

void CTextView::SetTextColorIndex(int index)
{
    // The mask turns -1 into 255; with only the sixteen built-in entries that index does not
    // exist, and PaletteColor hands back the present colour unchanged.
    m_crText = PaletteColor(index & 0xFF);
}

void CTextView::SetBackColorIndex(int index)
{
    m_crBack = PaletteColor(index & 0xFF, true);
}

QColor CTextView::PaletteColor(int index, bool background) const
{
    if (index >= 0 && index < static_cast<int>(m_palette.size()))
        return m_palette[static_cast<std::size_t>(index)];
    return background ? m_crBack : m_crText;
}

void CTextView::SetWrapColumn(int column)
{
    m_nWrapColumn = column;
    // With -1 a viewport 640 pixels wide and cells of 8 give 80 columns; resizing works this out
    // again in Relayout.
    m_store.SetWrapAt(column == -1 ? viewport()->width() / m_sizeChar.width() : column);
}

void CTextView::Clear()
{
    m_store.Clear();
    EndDrag();
    m_rcSelection = QRect();
    m_wordSelection.reset();
    UpdateScrollSizes();
    viewport()->update();
    // A remembered hit names a line by its index, which means nothing once the text is gone.
    m_lastFind.reset();
}

std::string CTextView::RemoveLastLine()
{
    return m_store.RemoveLastLine();
}

void CTextView::RemoveFirstLines(int count)
{
    const int before = m_store.GetDisplayLineCount();
    m_store.RemoveFirstLines(count);
    // Counted in display lines, not in `count`, because one logical line can wrap into several and
    // the scroll position depends on the rows.
    const int removed = before - m_store.GetDisplayLineCount();
    if (removed == 0)
        return;
    EndDrag();
    m_rcSelection = QRect();
    m_wordSelection.reset();
    m_lastFind.reset();
    // Read before the ranges shrink, as that could already clamp the value. With 16-pixel rows, a
    // position of 800 and 10 rows removed, the view goes to 640 and shows the same text.
    const int y = verticalScrollBar()->value() - removed * m_sizeChar.height();
    UpdateScrollSizes();
    verticalScrollBar()->setValue(std::max(y, 0));
    viewport()->update();
}

QPoint CTextView::ScrollPos() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint CTextView::MaxScroll() const
{
    return {horizontalScrollBar()->maximum(), verticalScrollBar()->maximum()};
}

void CTextView::ScrollTo(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

// Setting the ranges can show or hide a scroll bar, which resizes the viewport and comes back
// here; the guard keeps that from recursing.
void CTextView::UpdateScrollSizes()
{
    if (m_bInScrollSizes)
        return;
    m_bInScrollSizes = true;
    const QSize client = viewport()->size();
    const int cw = m_sizeChar.width();
    const int lh = m_sizeChar.height();
    const int totalWidth = std::max(m_store.Widest() * cw, cw);
    const int totalHeight = std::max(m_store.GetDisplayLineCount() * lh, lh);
    horizontalScrollBar()->setRange(0, std::max(totalWidth - client.width(), 0));
    // A page is a whole number of cells: a client width of 645 with cells of 8 gives 640. It is at
    // least one cell, even in a tiny window.
    horizontalScrollBar()->setPageStep(std::max(client.width() / cw * cw, cw));
    horizontalScrollBar()->setSingleStep(cw);
    verticalScrollBar()->setRange(0, std::max(totalHeight - client.height(), 0));
    verticalScrollBar()->setPageStep(std::max(client.height() / lh * lh, lh));
    verticalScrollBar()->setSingleStep(lh);
    m_bInScrollSizes = false;
}

// The end was in view when every display line up to the last one was visible.
bool CTextView::EndWasInView(int oldDisplayCount) const
{
    // The extra one counts a row cut by the lower edge. At position 0 with a height of 320 and
    // rows of 16 this gives 21, so 21 old lines still count as in view.
    const int onePastLast =
        (viewport()->height() + verticalScrollBar()->value()) / m_sizeChar.height() + 1;
    return oldDisplayCount <= onePastLast;
}

// A new line scrolls the view to its end when the old end was in view; otherwise only the band
// of the new display lines is repainted.
void CTextView::LineStored(int oldDisplayCount)
{
    // Asked before the ranges change, because a horizontal scroll bar that appears then makes the
    // viewport lower.
    const bool endInView = EndWasInView(oldDisplayCount);
    UpdateScrollSizes();
    const int lh = m_sizeChar.height();
    const int clientHeight = viewport()->height();
    const int y = verticalScrollBar()->value();
    const int endPosition = m_store.GetDisplayLineCount() * lh - clientHeight;
    if (m_bAutoScroll && endInView && y < endPosition) {
        verticalScrollBar()->setValue(endPosition);
        // No update is needed here: the changed scroll value reaches scrollContentsBy, which
        // repaints the whole viewport.
        return;
    }
    // Going from 3 to 5 display lines at position 0 with rows of 16 repaints pixels 48 to 80.
    // Lines below the window clamp both ends to the same value, which leaves an empty band.
    const int top = std::clamp(oldDisplayCount * lh - y, 0, clientHeight);
    const int bottom = std::clamp(m_store.GetDisplayLineCount() * lh - y, 0, clientHeight);
    viewport()->update(QRect(0, top, viewport()->width(), bottom - top));
}

void CTextView::Relayout(QSize client, bool rewrap)
{
    const int lh = m_sizeChar.height();
    const int oldCount = m_store.GetDisplayLineCount();
    const bool endInView = EndWasInView(oldCount);
    const int first = verticalScrollBar()->value() / lh;
    // The logical line at the top is remembered because wrapping again renumbers the display
    // lines; -1 when there is none.
    const int anchor = first < oldCount ? m_store.Display(first).line : -1;
    if (m_nWrapColumn == -1)
        m_store.SetWrapAt(client.width() / m_sizeChar.width());
    // The block selection is held in display cells and would cover other text after wrapping. The
    // last find hit is a place in a logical line and stays valid.
    if (rewrap) {
        m_rcSelection = QRect();
        m_wordSelection.reset();
        m_store.Rewrap();
    }
    UpdateScrollSizes();
    const int endPosition = m_store.GetDisplayLineCount() * lh - client.height();
    // Following the end goes before keeping the place. Otherwise the view returns to the first
    // display line of the anchor, so one that began in the middle of a wrapped line moves up to
    // that line's start.
    if (m_bAutoScroll && endInView && verticalScrollBar()->value() < endPosition)
        verticalScrollBar()->setValue(endPosition);
    else if (anchor >= 0)
        verticalScrollBar()->setValue(m_store.FirstDisplayLineOf(anchor) * lh);
}

void CTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fixed wrap column keeps the display lines, and with them the selection, through a resize.
    if (!m_bInScrollSizes)
        Relayout(viewport()->size(), m_nWrapColumn == -1);
}

// The I-beam over the text, unless the setting leaves the cursor to the default handling.
bool CTextView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (m_bNoIBeam)
            viewport()->unsetCursor();
        else
            viewport()->setCursor(Qt::IBeamCursor);
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CTextView::scrollContentsBy(int, int)
{
    // The distances are not needed, since OnDraw reads the position from the scroll bars and draws
    // everything visible.
    viewport()->update();
}

bool CTextView::Focused() const
{
    // Unless greying is switched on the view counts as focused, so the selection stays highlighted
    // while another window has the focus.
    return hasFocus() || !m_bGreyUnfocused;
}

void CTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), m_crBack);
    OnDraw(painter);
}

void CTextView::OnDraw(QPainter& painter)
{
    const bool focused = Focused();
    const QPoint scroll = ScrollPos();
    const int lh = m_sizeChar.height();
    const int count = m_store.GetDisplayLineCount();
    const int first = std::min(scroll.y() / lh, count);
    const int onePastLast = std::min((viewport()->height() + scroll.y()) / lh + 1, count);
    painter.save();
    painter.setFont(m_font);
    // DrawLine can then place each row at its index times the row height, whatever the scroll
    // position.
    painter.translate(-scroll);
    for (int i = first; i < onePastLast; ++i)
        DrawLine(painter, i, focused);
    painter.restore();
}

// The line in its colour segments, with the selected columns in the highlight colours; the
// text is padded to the widest line so that backgrounds run to it.
void CTextView::DrawLine(QPainter& painter, int displayLine, bool focused)
{
    std::u32string text = m_store.GetDisplayText(displayLine);
    const int width = std::max(m_store.Widest(), static_cast<int>(text.size()));
    // The padding also keeps the segment columns, which run to this same width, inside the text,
    // as substr throws when it starts past the end.
    text.resize(static_cast<std::size_t>(width), U' ');

    int highlightFrom = 0;
    int highlightTo = 0;
    const DisplayLine& d = m_store.Display(displayLine);
    // A selected word takes the place of the block. Its logical columns are cut to this display
    // line and shifted: a word at 85 of length 4, on a slice from 80 with indent 2, highlights
    // columns 7 to 11. A word broken by wrapping is highlighted on each of its rows.
    if (focused && m_wordSelection) {
        const int from = std::max(m_wordSelection->start, d.start);
        const int to = std::min(m_wordSelection->start + m_wordSelection->length,
                                d.start + d.length);
        if (m_wordSelection->line == d.line && from < to) {
            highlightFrom = from - d.start + d.indent;
            highlightTo = to - d.start + d.indent;
        }
    } else if (focused && displayLine >= m_rcSelection.top() &&
               displayLine <= m_rcSelection.bottom() &&
               m_rcSelection.left() < m_rcSelection.right()) {
        highlightFrom = m_rcSelection.left();
        highlightTo = std::min(m_rcSelection.right(), width);
    }

    const int cw = m_sizeChar.width();
    const int lh = m_sizeChar.height();
    const int y = displayLine * lh;
    const int ascent = QFontMetrics(m_font).ascent();
    auto draw = [&](int from, int to, const QColor& fore, const QColor& back) {
        if (from >= to)
            return;
        const QRect box(from * cw, y, (to - from) * cw, lh);
        painter.fillRect(box, back);
        painter.setPen(fore);
        const std::u32string_view part = std::u32string_view(text).substr(
            static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        // Each piece starts at its own cell, so text widths cannot add up to a drift; drawText
        // takes the baseline, hence the ascent.
        painter.drawText(box.left(), y + ascent, Text(part));
    };
    const QColor highlightText = palette().color(QPalette::HighlightedText);
    const QColor highlight = palette().color(QPalette::Highlight);
    for (const ColourSegment& s : m_store.Segments(displayLine, m_nDisplayLayer)) {
        const QColor fore = focused ? PaletteColor(s.fore)
                                    : palette().color(QPalette::Disabled, QPalette::Text);
        const QColor back = focused ? PaletteColor(s.back, true) : m_crBack;
        // Splits the segment around the highlight: 0 to 20 with a highlight of 5 to 8 draws 0 to
        // 5, 5 to 8 and 8 to 20. A highlight outside the segment collapses to an empty middle, and
        // one outer piece draws it all.
        const int hFrom = std::clamp(highlightFrom, s.from, s.to);
        const int hTo = std::clamp(highlightTo, hFrom, s.to);
        draw(s.from, hFrom, fore, back);
        draw(hFrom, hTo, highlightText, highlight);
        draw(hTo, s.to, fore, back);
    }
}

void CTextView::Print(QPrinter& printer)
{
    QPainter painter(&printer);
    OnDraw(painter);
}

void CTextView::keyPressEvent(QKeyEvent* event)
{
    QPoint position = ScrollPos();
    switch (event->key()) {
    case Qt::Key_PageUp: position.ry() -= verticalScrollBar()->pageStep(); break;
    case Qt::Key_PageDown: position.ry() += verticalScrollBar()->pageStep(); break;
    case Qt::Key_Left: position.rx() -= m_sizeChar.width(); break;
    case Qt::Key_Right: position.rx() += m_sizeChar.width(); break;
    case Qt::Key_Up: position.ry() -= m_sizeChar.height(); break;
    case Qt::Key_Down: position.ry() += m_sizeChar.height(); break;
    // Calls QWidget rather than the scroll area, which leaves the key ignored so that the parent
    // widget can handle it.
    default: QWidget::keyPressEvent(event); return;
    }
    const QPoint max = MaxScroll();
    ScrollTo({std::clamp(position.x(), 0, max.x()), std::clamp(position.y(), 0, max.y())});
}

void CTextView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    if (m_bGreyUnfocused)
        viewport()->repaint();
}

void CTextView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    if (m_bGreyUnfocused)
        viewport()->repaint();
}

void CTextView::RegisterCommands()
{
    using namespace ui;
    const auto anyLines = [this](CmdUI& cmd) { cmd.Enable(GetDisplayLineCount() > 0); };
    OnUpdateCommandUI(ID_EDIT_SELECT_ALL, anyLines);
    OnCommandId(ID_EDIT_SELECT_ALL, [this] { SelectAll(); });
    // True when the block reaches from the first cell to the widest column and the last row: with
    // 100 display lines and a widest of 80, right must be at least 80 and bottom at least 99.
    const auto everything = [this] {
        return m_rcSelection.left() <= 0 && m_rcSelection.top() <= 0 &&
               m_rcSelection.right() >= m_store.Widest() &&
               m_rcSelection.bottom() >= GetDisplayLineCount() - 1 && !m_wordSelection;
    };
    // A partial selection disables the toggle, and the handler below does nothing for it either.
    OnUpdateCommandUI(kToggleSelectAll, [this, everything](CmdUI& cmd) {
        cmd.Enable(!HasSelection() || everything());
    });
    OnCommandId(kToggleSelectAll, [this, everything] {
        if (!HasSelection())
            SelectAll();
        else if (everything())
            SetSelection(0, 0, 0, 0);
    });
    OnUpdateCommandUI(ID_EDIT_COPY, [this](CmdUI& cmd) { cmd.Enable(HasSelection()); });
    OnCommandId(ID_EDIT_COPY, [this] { OnEditCopy(); });
    OnUpdateCommandUI(ID_EDIT_FIND, anyLines);
    OnCommandId(ID_EDIT_FIND, [this] { OnEditFind(); });
    OnUpdateCommandUI(ID_EDIT_REPEAT, [this](CmdUI& cmd) {
        cmd.Enable(GetDisplayLineCount() > 0 && !m_strFind.empty());
    });
    OnCommandId(ID_EDIT_REPEAT, [this] { FindNext(); });
    OnCommandId(ID_FILE_PRINT, [this] {
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (RunModal(&dialog) == QDialog::Accepted)
            Print(printer);
    });
    OnCommandId(ID_FILE_PRINT_PREVIEW, [this] {
        QPrintPreviewDialog preview(this);
        // The preview can ask for its pages more than once, and each request draws the view again
        // as it then stands.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this](QPrinter* printer) { Print(*printer); });
        RunModal(&preview);
    });
}

}  // namespace zl::fw
