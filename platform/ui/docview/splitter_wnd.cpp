/*
 * Keeps an ideal and a minimum size for each row and column and turns them into QSplitter sizes.
 * CreateStatic fixes the shape and has to come first, because the pane and info methods check
 * positions against it. A resize runs through OnSize to RecalcLayout, which reads the ideals; a
 * dragged bar works the other way, with splitterMoved writing the sizes on screen back as ideals.
 * Ideals set by SetPane, SetRowInfo or SetColumnInfo are only stored until the next RecalcLayout.
 */
#include "platform/ui/docview/splitter_wnd.h"

#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/view.h"

#include <QMouseEvent>
#include <QSplitterHandle>

#include <algorithm>

namespace zl::ui {

// A splitter bar that asks its splitter for the tracking limit when a drag starts and keeps
// inside it.
class CSplitterWnd::Bar : public QSplitterHandle {
public:
    Bar(Qt::Orientation orientation, CSplitterWnd* splitter)
        : QSplitterHandle(orientation, splitter), m_splitter(splitter)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        // Qt counts a hidden handle 0 before the first pane, so the bar between panes 0 and 1 has
        // index 1 and is reported as bar 0.
        m_splitter->StartTracking(m_splitter->indexOf(this) - 1);
        m_grab = Along(event->position().toPoint());
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        // The event's position is relative to the bar, which itself moves during the drag, so it
        // is mapped to the splitter, whose coordinates the limit uses too. Grabbed 3 pixels in,
        // with the pointer now at 120, the bar goes to 117.
        const QPoint inSplitter = mapTo(m_splitter, event->position().toPoint());
        const QRect limit = m_splitter->TrackingLimit();
        const bool vertical = orientation() == Qt::Vertical;
        const int low = vertical ? limit.top() : limit.left();
        // QRect's right and bottom are the last pixel inside, hence the + 1; the bar's thickness
        // comes off so that all of it stays within the limit. A limit 400 wide and a 4-pixel bar
        // give 0 to 396.
        const int high = (vertical ? limit.bottom() + 1 : limit.right() + 1) -
                         m_splitter->handleWidth();
        const int wanted = (vertical ? inSplitter.y() : inSplitter.x()) - m_grab;
        // std::clamp requires low <= high, which a limit narrower than the bar would break.
        moveSplitter(std::clamp(wanted, low, std::max(low, high)));
    }

    void mouseReleaseEvent(QMouseEvent* event) override { mouseMoveEvent(event); }

private:
    int Along(QPoint point) const { return orientation() == Qt::Vertical ? point.y() : point.x(); }

    CSplitterWnd* m_splitter;
    int m_grab = 0;
};

CSplitterWnd::CSplitterWnd(QWidget* parent) : QSplitter(parent)
{
    setChildrenCollapsible(false);
    // setSizes does not emit splitterMoved, so a layout squeezed by a small window leaves the
    // ideals alone.
    connect(this, &QSplitter::splitterMoved, this, [this] { TakeIdealFromCurrent(); });
}

CSplitterWnd::~CSplitterWnd() = default;

bool CSplitterWnd::CreateStatic(QWidget* parent, int rows, int columns)
{
    // A single pane (1 x 1) passes and is kept as a column, since SplitsRows needs more than one
    // row.
    if (m_nRows != 0 || rows < 1 || columns < 1 || (rows > 1 && columns > 1))
        return false;
    if (parent != nullptr)
        setParent(parent);
    m_nRows = rows;
    m_nCols = columns;
    m_rowInfo.assign(static_cast<std::size_t>(rows), Info{});
    m_colInfo.assign(static_cast<std::size_t>(columns), Info{});
    setOrientation(rows > 1 ? Qt::Vertical : Qt::Horizontal);
    return true;
}

int CSplitterWnd::IndexOf(int row, int column) const
{
    if (row < 0 || row >= m_nRows || column < 0 || column >= m_nCols)
        return -1;
    return SplitsRows() ? row : column;
}

bool CSplitterWnd::SetPane(int row, int column, QWidget* pane, QSize size)
{
    const int index = IndexOf(row, column);
    if (index < 0 || pane == nullptr)
        return false;
    // Sizes are the splitter's to give: the pane's own hint sets no floor.
    pane->setMinimumSize(1, 1);
    // A pane made as the splitter's child is in it already.
    const int at = indexOf(pane);
    // Panes may be set in any order: pane 2 of an empty splitter first gets two blank widgets
    // before it, and a later call for pane 0 replaces the blank one there.
    if (at != index) {
        while (count() < index)
            addWidget(new QWidget);
        // replaceWidget takes only a widget the splitter does not hold yet and hands back the old
        // one, which is deleted here, whether blank or a real pane. A pane already inside is moved
        // by insertWidget instead.
        if (at < 0 && index < count())
            replaceWidget(index, pane)->deleteLater();
        else
            insertWidget(index, pane);
    }
    SplitInfo()[static_cast<std::size_t>(index)].ideal = SplitsRows() ? size.height()
                                                                      : size.width();
    return true;
}

bool CSplitterWnd::CreateView(int row, int column, CView* view, QSize size, CCreateContext* context)
{
    if (view == nullptr || !SetPane(row, column, view->Widget(), size))
        return false;
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(view);
    return true;
}

QWidget* CSplitterWnd::GetPane(int row, int column) const
{
    const int index = IndexOf(row, column);
    return index >= 0 && index < count() ? widget(index) : nullptr;
}

void CSplitterWnd::SetRowInfo(int row, int ideal, int minimum)
{
    if (row >= 0 && row < m_nRows)
        m_rowInfo[static_cast<std::size_t>(row)] = Info{ideal, minimum};
}

void CSplitterWnd::SetColumnInfo(int column, int ideal, int minimum)
{
    if (column >= 0 && column < m_nCols)
        m_colInfo[static_cast<std::size_t>(column)] = Info{ideal, minimum};
}

bool CSplitterWnd::GetRowInfo(int row, int& current, int& minimum) const
{
    if (row < 0 || row >= m_nRows)
        return false;
    minimum = m_rowInfo[static_cast<std::size_t>(row)].minimum;
    const QList<int> now = sizes();
    // With panes side by side the one row is as high as the splitter. In a stacked splitter a row
    // that has no pane yet reads 0.
    current = !SplitsRows() ? height() : row < now.size() ? now[row] : 0;
    return true;
}

bool CSplitterWnd::GetColumnInfo(int column, int& current, int& minimum) const
{
    if (column < 0 || column >= m_nCols)
        return false;
    minimum = m_colInfo[static_cast<std::size_t>(column)].minimum;
    const QList<int> now = sizes();
    current = SplitsRows() ? width() : column < now.size() ? now[column] : 0;
    return true;
}

void CSplitterWnd::RecalcLayout()
{
    const int panes = count();
    if (panes == 0)
        return;
    const int length = SplitsRows() ? height() : width();
    // Three panes in 300 pixels with 4-pixel bars leave 292. Ideals of 100 and 50, the second with
    // a minimum of 60, ask for 100, 0 and 192.
    int rest = std::max(0, length - (panes - 1) * handleWidth());
    std::vector<Info>& info = SplitInfo();
    QList<int> layout;
    for (int i = 0; i < panes; ++i) {
        if (i == panes - 1) {
            layout.push_back(rest);
            break;
        }
        const Info& pane = info[static_cast<std::size_t>(i)];
        const int size = std::min(pane.ideal < pane.minimum ? 0 : pane.ideal, rest);
        layout.push_back(size);
        rest -= size;
    }
    setSizes(layout);
}

void CSplitterWnd::StartTracking(int)
{
    m_rectLimit = rect();
}

void CSplitterWnd::OnSize(int, int)
{
    RecalcLayout();
}

void CSplitterWnd::resizeEvent(QResizeEvent* event)
{
    // The base shares out the new length in its own way, so OnSize has to follow it for the ideal
    // sizes to win.
    QSplitter::resizeEvent(event);
    OnSize(width(), height());
}

QSplitterHandle* CSplitterWnd::createHandle()
{
    return new Bar(orientation(), this);
}

void CSplitterWnd::TakeIdealFromCurrent()
{
    // Without this the next resize would put a dragged bar back where it was.
    const QList<int> now = sizes();
    std::vector<Info>& info = SplitInfo();
    for (int i = 0; i < now.size() && i < static_cast<int>(info.size()); ++i)
        info[static_cast<std::size_t>(i)].ideal = now[i];
}

}  // namespace zl::ui
