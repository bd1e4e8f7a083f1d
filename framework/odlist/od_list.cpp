#include "framework/odlist/od_list.h"

#include "framework/odlist/list_notifier.h"
#include "framework/odlist/od_report_view.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/notify.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cassert>
#include <numeric>

namespace zl::fw {

namespace {

Q_LOGGING_CATEGORY(lcOdList, "zl.odlist", QtInfoMsg)

constexpr std::uint16_t kSelectionHidden = 2;
// Room between a column's edges and its text.
constexpr int kTextLeftMargin = 6;
constexpr int kTextRightMargin = 4;
// The bits that SetView replaces as a group; the other style bits survive a change of view.
constexpr unsigned kViewBits = LVS_TYPEMASK | LVS_OWNERDRAWFIXED;
constexpr int kIconCellWidth = 88;
constexpr int kListCellWidth = 180;

// Any value other than right or center is stored as left, so drawing and hit testing meet just
// three formats.
std::uint8_t FormatOf(int format)
{
    return format == LVCFMT_RIGHT || format == LVCFMT_CENTER ? std::uint8_t(format)
                                                             : std::uint8_t(LVCFMT_LEFT);
}

// Consecutive items of `items` (ascending) as row ranges.
QItemSelection RowRanges(const QAbstractItemModel& model, const std::vector<int>& items)
{
    QItemSelection selection;
    const int lastColumn = model.columnCount() - 1;
    for (std::size_t i = 0; i < items.size();) {
        // Items 2, 3, 4 and 7 become two ranges, 2 to 4 and 7 alone. A few ranges are much cheaper
        // for the selection model than one per row when a large selection is restored.
        std::size_t j = i + 1;
        while (j < items.size() && items[j] == items[j - 1] + 1)
            ++j;
        selection.select(model.index(items[i], 0), model.index(items[j - 1], lastColumn));
        i = j;
    }
    return selection;
}

}  // namespace

CODList::CODList(QWidget* parent) : QWidget(parent), m_model(*this)
{
    m_selection = new QItemSelectionModel(&m_model, this);
    m_iconView = new QListView;
    m_reportView = new ODReportView(*this);
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_iconView),
                                    static_cast<QAbstractItemView*>(m_reportView)}) {
        view->setModel(&m_model);
        QItemSelectionModel* own = view->selectionModel();
        view->setSelectionModel(m_selection);
        delete own;
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        // Right clicks and the keyboard's menu requests are the list's own: it tells its owner
        // once, after the click.
        view->setContextMenuPolicy(Qt::PreventContextMenu);
        view->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    }
    m_iconView->setResizeMode(QListView::Adjust);
    // The icon view lays its items out even while the report view is shown: measured one by
    // one, a folder of a hundred thousand files would take seconds. Its cells are all alike.
    m_iconView->setUniformItemSizes(true);
    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_iconView);
    m_stack->addWidget(m_reportView);
    m_notifier = std::make_unique<ListNotifier>(*this);
}

CODList::~CODList() = default;

bool CODList::Create(unsigned style, QRect rect, QWidget* parent, unsigned id, ui::ImageList* small,
                     ui::ImageList* large, ui::ImageList* state, bool clientEdge)
{
    setParent(parent);
    setGeometry(rect);
    m_id = id;
    ui::setControlId(this, int(id));
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(m_iconView),
                                    static_cast<QAbstractItemView*>(m_reportView)})
        view->setFrameShape(clientEdge ? QFrame::StyledPanel : QFrame::NoFrame);
    InitList(style, small, large, state);
    show();
    return true;
}

bool CODList::CreateForDialog(unsigned id, unsigned style, QWidget* dialog, ui::ImageList* small,
                              ui::ImageList* large, ui::ImageList* state)
{
    QWidget* placeholder = dialog ? ui::findControl(dialog, int(id)) : nullptr;
    if (placeholder == nullptr) {
        qCDebug(lcOdList, "CODList: Create for dialog was passed non-valid conrtol ID! \n");
        assert(!"no placeholder control");
        return false;
    }
    const QRect place(placeholder->parentWidget()->mapTo(dialog, placeholder->pos()),
                      placeholder->size());
    ui::setControlId(placeholder, 0);
    if (!Create(style, place, dialog, id, small, large, state, true))
        return false;
    setFocusPolicy(Qt::TabFocus);
    placeholder->setGeometry(0, 0, 0, 0);
    return true;
}

// A null image list leaves the earlier one in place. The slots are 0 for large, 1 for small and 2
// for state images, the numbering GetImageList uses. The pointers are stored as given, so the
// lists must outlive their use here. SetView comes last because the view's layout depends on the
// fonts and images.
void CODList::InitList(unsigned style, ui::ImageList* small, ui::ImageList* large,
                       ui::ImageList* state)
{
    if (small)
        m_images[1] = small;
    if (large)
        m_images[0] = large;
    if (state)
        m_images[2] = state;
    m_style = style;
    m_fontNormal = QApplication::font();
    m_fontBold = m_fontNormal;
    m_fontBold.setWeight(QFont::Black);
    m_iconView->setFont(m_fontNormal);
    m_reportView->setFont(m_fontNormal);
    SetView(style & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED));
}

void CODList::SetView(unsigned mode)
{
    m_style &= ~kViewBits;
    switch (mode) {
    case LVS_ICON:
    case LVS_REPORT:
    case LVS_SMALLICON:
    case LVS_LIST:
        m_style |= mode;
        m_nStandardView = 1;
        break;
    case LVS_OWNERDRAWFIXED:
        m_style |= LVS_OWNERDRAWFIXED | LVS_REPORT;
        m_nStandardView = 0;
        break;
    default: m_style |= mode; break;
    }
    ApplyViewMode();
}

// Bits in both arguments end up set, since removal comes first. m_nStandardView is not touched, so
// a change of view type belongs in SetView.
void CODList::ModifyStyle(unsigned remove, unsigned add)
{
    m_style = (m_style & ~remove) | add;
    ApplyViewMode();
}

void CODList::ApplyViewMode()
{
    const unsigned type = m_style & LVS_TYPEMASK;
    const bool report = type == LVS_REPORT || (m_style & LVS_OWNERDRAWFIXED) != 0;
    // Read before the switch, because the view that is hidden loses its focus and the new one must
    // then be given it.
    const bool hadFocus = ActiveView()->hasFocus();
    if (!report) {
        const ui::ImageList* images = GetImageList(type == LVS_ICON ? 0 : 1);
        m_iconView->setViewMode(type == LVS_ICON ? QListView::IconMode : QListView::ListMode);
        m_iconView->setFlow(type == LVS_LIST ? QListView::TopToBottom : QListView::LeftToRight);
        m_iconView->setWrapping(true);
        m_iconView->setMovement(QListView::Static);
        m_iconView->setIconSize(images ? images->ImageSize()
                                       : (type == LVS_ICON ? QSize(32, 32) : QSize(16, 16)));
        // Every item of a mode takes the same cell, as in Win32's list: a long name is cut
        // with an ellipsis, and a hundred thousand items lay out without being measured.
        const int line = QFontMetrics(m_fontNormal).height();
        m_iconView->setWordWrap(type == LVS_ICON);
        // With a line height of 15, icon cells are 88 by 72 (32 + 30 + 10) and the other modes get
        // 180 by 20 (16 + 4): room for the icon and two lines of text, or for the taller of icon
        // and line.
        m_iconView->setGridSize(type == LVS_ICON ? QSize(kIconCellWidth, 32 + 2 * line + 10)
                                                 : QSize(kListCellWidth, std::max(line, 16) + 4));
    }
    if (const ui::ImageList* small = GetImageList(1))
        m_reportView->setIconSize(small->ImageSize());
    QAbstractItemView* view = report ? static_cast<QAbstractItemView*>(m_reportView)
                                     : static_cast<QAbstractItemView*>(m_iconView);
    m_stack->setCurrentWidget(view);
    setFocusProxy(view);
    if (hadFocus)
        view->setFocus();
    view->viewport()->update();
}

ui::ImageList* CODList::GetImageList(int which) const
{
    return which >= 0 && which < 3 ? m_images[which] : nullptr;
}

QWidget* CODList::ActiveView() const
{
    return m_stack->currentWidget();
}

QTreeView* CODList::ReportView() const
{
    return m_reportView;
}

QListView* CODList::IconView() const
{
    return m_iconView;
}

// A position past the end is clamped, so column 9 in a list of three goes in at 3; a negative one
// is refused. Returns the position used.
int CODList::InsertColumn(int column, const ColumnInfo& info)
{
    if (column < 0)
        return -1;
    const int at = std::min(column, GetColumnCount());
    // The model comes first, since the header has no section to resize until the column exists.
    // m_colFormats takes its entry at the same position and must stay as long as the model's
    // columns.
    m_model.InsertColumn(at, {info.text, info.width});
    m_colFormats.insert(m_colFormats.begin() + at, FormatOf(info.format));
    m_reportView->header()->resizeSection(at, info.width);
    return at;
}

bool CODList::GetColumn(int column, ColumnInfo* info) const
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    // A null info just asks whether the column exists.
    if (info) {
        info->text = m_model.Columns()[std::size_t(column)].text;
        // The width is read from the header, which knows the current size, and not from the value
        // the column was made with.
        info->width = GetColumnWidth(column);
        info->format = m_colFormats[std::size_t(column)];
    }
    return true;
}

bool CODList::SetColumn(int column, const ColumnInfo& info)
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    m_model.SetColumn(column, {info.text, info.width});
    m_colFormats[std::size_t(column)] = FormatOf(info.format);
    m_reportView->header()->resizeSection(column, info.width);
    m_reportView->viewport()->update();
    return true;
}

bool CODList::DeleteColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    m_model.RemoveColumn(column);
    m_colFormats.erase(m_colFormats.begin() + column);
    return true;
}

int CODList::GetColumnCount() const
{
    return static_cast<int>(m_model.Columns().size());
}

int CODList::GetColumnWidth(int column) const
{
    return m_reportView->header()->sectionSize(column);
}

// An index that is negative or past the end appends the row. Returns the row's actual position,
// which callers need when they pass -1.
int CODList::InsertItem(int index, std::string_view text, int image, std::uintptr_t data,
                        unsigned state)
{
    const int at = index < 0 || index > GetItemCount() ? GetItemCount() : index;
    ODListModel::Row row;
    row.data = data;
    row.image = image;
    // Focus and selection live in the shared selection model, not in the row; they are applied
    // below, once the row exists.
    row.state = state & ~(LVIS_FOCUSED | LVIS_SELECTED);
    if (!text.empty())
        row.texts.emplace_back(text);
    m_model.Insert(at, std::move(row));
    // A hidden selection belongs to its item, so it moves down with it.
    if (std::size_t(at) < m_itemFlags.size())
        m_itemFlags.insert(m_itemFlags.begin() + at, 0);
    // m_nFocusItem remembers the focused row while the list is without focus, so it must follow
    // its row down. When nothing is remembered it is -1 and stays so, because at is not negative.
    if (m_nFocusItem >= at)
        ++m_nFocusItem;
    if (state & (LVIS_FOCUSED | LVIS_SELECTED))
        SetItemState(at, state, LVIS_FOCUSED | LVIS_SELECTED);
    return at;
}

bool CODList::DeleteItem(int item)
{
    if (!ValidItem(item))
        return false;
    m_model.Remove(item);
    // m_itemFlags may be shorter than the row count; rows beyond its end count as unflagged and
    // have nothing to erase.
    if (std::size_t(item) < m_itemFlags.size())
        m_itemFlags.erase(m_itemFlags.begin() + item);
    // With row 5 remembered, deleting row 2 makes it 4, and deleting row 5 itself forgets it.
    if (m_nFocusItem == item)
        m_nFocusItem = -1;
    else if (m_nFocusItem > item)
        --m_nFocusItem;
    return true;
}

bool CODList::DeleteAllItems()
{
    m_model.Clear();
    m_itemFlags.clear();
    m_nFocusItem = -1;
    return true;
}

int CODList::GetItemCount() const
{
    return m_model.Count();
}

bool CODList::SetItemText(int item, int subItem, std::string_view text)
{
    if (!ValidItem(item) || subItem < 0)
        return false;
    std::vector<std::string>& texts = m_model.At(item).texts;
    // A row holds just as many texts as were set: writing sub-item 3 of a row with one text makes
    // four, with 1 and 2 empty.
    if (texts.size() <= std::size_t(subItem))
        texts.resize(std::size_t(subItem) + 1);
    texts[std::size_t(subItem)] = text;
    m_model.RowChanged(item);
    return true;
}

std::string CODList::GetItemText(int item, int subItem) const
{
    return ValidItem(item) ? std::string(ItemText(item, subItem)) : std::string();
}

// The caller must pass a valid row; a missing sub-item gives an empty view. The view points into
// the row, so it must not be kept past a change of the row's text or its removal.
std::string_view CODList::ItemText(int item, int subItem) const
{
    const std::vector<std::string>& texts = m_model.At(item).texts;
    return subItem >= 0 && std::size_t(subItem) < texts.size() ? texts[std::size_t(subItem)]
                                                               : std::string_view();
}

std::uintptr_t CODList::GetItemData(int item) const
{
    return ValidItem(item) ? m_model.At(item).data : 0;
}

bool CODList::SetItemData(int item, std::uintptr_t data)
{
    if (!ValidItem(item))
        return false;
    m_model.At(item).data = data;
    return true;
}

int CODList::GetItemImage(int item) const
{
    return ValidItem(item) ? m_model.At(item).image : -1;
}

bool CODList::SetItemImage(int item, int image)
{
    if (!ValidItem(item))
        return false;
    m_model.At(item).image = image;
    m_model.RowChanged(item);
    return true;
}

QModelIndex CODList::IndexOf(int item, int column) const
{
    return m_model.index(item, column);
}

int CODList::FocusedItem() const
{
    const QModelIndex current = m_selection->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Joins the row's stored bits with focus and selection from the selection model, so those two are
// never stale. An invalid row gives 0.
unsigned CODList::GetItemState(int item, unsigned mask) const
{
    if (!ValidItem(item))
        return 0;
    unsigned state = m_model.At(item).state;
    if (FocusedItem() == item)
        state |= LVIS_FOCUSED;
    if (m_selection->isSelected(IndexOf(item)))
        state |= LVIS_SELECTED;
    return state & mask;
}

// Changes the bits named in mask to their values in state and leaves the others alone. Item -1
// means every row, and on an empty list that succeeds without doing anything.
bool CODList::SetItemState(int item, unsigned state, unsigned mask)
{
    if (item != -1 && !ValidItem(item))
        return false;
    const int first = item == -1 ? 0 : item;
    const int last = item == -1 ? GetItemCount() - 1 : item;
    if (last < first)
        return true;
    if (mask & LVIS_SELECTED) {
        const QItemSelection rows(IndexOf(first), IndexOf(last, m_model.columnCount() - 1));
        m_selection->select(rows, (state & LVIS_SELECTED) ? QItemSelectionModel::Select
                                                          : QItemSelectionModel::Deselect);
    }
    if (mask & LVIS_FOCUSED) {
        // Only one row can have the focus, so setting it for every row puts it on the last.
        // Clearing it takes effect only when the focused row is among those addressed. NoUpdate
        // keeps the selection as it is in both cases.
        if (state & LVIS_FOCUSED)
            m_selection->setCurrentIndex(IndexOf(last), QItemSelectionModel::NoUpdate);
        else if (FocusedItem() >= first && FocusedItem() <= last)
            m_selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    // The remaining bits, such as cut, drop highlight and bold, are stored in the rows themselves.
    const unsigned own = mask & ~(LVIS_FOCUSED | LVIS_SELECTED);
    if (own != 0) {
        for (int i = first; i <= last; ++i) {
            unsigned& bits = m_model.At(i).state;
            bits = (bits & ~own) | (state & own);
        }
        if (first == last)
            m_model.RowChanged(first);
        else
            ActiveView()->update();
    }
    return true;
}

// The search begins after start, so -1 covers the whole list from row 0. With both flags a row
// must be focused and selected; with LVNI_ALL the next row is returned as it is.
int CODList::GetNextItem(int start, unsigned flags) const
{
    for (int item = std::max(start + 1, 0); item < GetItemCount(); ++item) {
        if ((flags & LVNI_FOCUSED) && FocusedItem() != item)
            continue;
        if ((flags & LVNI_SELECTED) && !m_selection->isSelected(IndexOf(item)))
            continue;
        return item;
    }
    return -1;
}

int CODList::GetSelectedCount() const
{
    return static_cast<int>(m_selection->selectedRows().size());
}

// Neither branch moves the focused row: selecting names just the selected bit, and clearSelection
// leaves the current index alone.
void CODList::SelectAllItems(bool select)
{
    if (select)
        SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
    else
        m_selection->clearSelection();
}

void CODList::InvertAllSelections()
{
    if (GetItemCount() == 0)
        return;
    const QItemSelection all(IndexOf(0), IndexOf(GetItemCount() - 1, m_model.columnCount() - 1));
    m_selection->select(all, QItemSelectionModel::Toggle);
}

bool CODList::EnsureVisible(int item)
{
    if (!ValidItem(item))
        return false;
    static_cast<QAbstractItemView*>(ActiveView())->scrollTo(IndexOf(item));
    return true;
}

QRect CODList::GetItemRect(int item) const
{
    if (!ValidItem(item))
        return {};
    auto* view = static_cast<QAbstractItemView*>(ActiveView());
    QRect rect = view->visualRect(IndexOf(item));
    // visualRect covers the first column alone; a report row is widened to the whole viewport.
    if (view == m_reportView)
        rect = QRect(0, rect.top(), m_reportView->viewport()->width(), rect.height());
    // The view answers in viewport coordinates, while callers work in this widget's.
    return rect.translated(view->viewport()->mapTo(this, QPoint(0, 0)));
}

// compare gets the data of two rows, not their positions, and a negative answer puts the first one
// before the second. Rows that compare equal keep their order.
bool CODList::SortItems(CompareFunc compare, std::intptr_t parameter)
{
    std::vector<int> order(static_cast<std::size_t>(GetItemCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return compare(m_model.At(a).data, m_model.At(b).data, parameter) < 0;
    });
    // order[i] is the old position of the row that goes to position i: data 30, 10, 20 sorted
    // upward gives 1, 2, 0. The hidden-selection flags below are moved by the same table, so the
    // flag of old row 0 ends at position 2.
    m_model.Reorder(order);
    if (!m_itemFlags.empty()) {
        std::vector<std::uint16_t> flags(order.size(), 0);
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (std::size_t(order[i]) < m_itemFlags.size())
                flags[i] = m_itemFlags[std::size_t(order[i])];
        }
        m_itemFlags = std::move(flags);
    }
    return true;
}

// Sets or clears the four bold bits together, while IsItemBold accepts any one of them, so a
// caller may keep its own state in those bits.
bool CODList::SetItemBold(int item, bool bold)
{
    if (!ValidItem(item))
        return false;
    return SetItemState(item, bold ? kBoldStateBits : 0, kBoldStateBits);
}

bool CODList::IsItemBold(int item) const
{
    return ValidItem(item) && (m_model.At(item).state & kBoldStateBits) != 0;
}

bool CODList::SetSelectionHidden(int item, bool hidden)
{
    if (item < 0 || item >= GetItemCount())
        return false;
    // The flags grow only as far as the highest row ever marked, so lists that never hide a
    // selection keep no flags.
    if (m_itemFlags.size() <= std::size_t(item))
        m_itemFlags.resize(std::size_t(item) + 1, 0);
    std::uint16_t& flag = m_itemFlags[std::size_t(item)];
    flag = hidden ? std::uint16_t(flag | kSelectionHidden)
                  : std::uint16_t(flag & ~kSelectionHidden);
    return true;
}

bool CODList::IsSelectionHidden(int item) const
{
    return item >= 0 && std::size_t(item) < m_itemFlags.size() &&
           (m_itemFlags[std::size_t(item)] & kSelectionHidden) != 0;
}

// The extra 10 is the sum of the left margin of 6 and the right margin of 4, which HitTestEx takes
// off again.
int CODList::GetTextWidth(std::string_view text) const
{
    return QFontMetrics(m_fontNormal).horizontalAdvance(ui::ToQString(text)) + 10;
}

int CODList::HitTest(QPoint point, unsigned* flags) const
{
    assert(m_nStandardView != -1);
    unsigned ignored = 0;
    return HitTestEx(point, flags ? flags : &ignored);
}

// The plain test, without regard to where the text lies. flags must not be null; HitTest supplies
// a dummy when its caller passes none.
int CODList::OwnHitTest(QPoint point, unsigned* flags) const
{
    auto* view = static_cast<QAbstractItemView*>(ActiveView());
    const QPoint at = view->viewport()->mapFrom(this, point);
    *flags = LVHT_NOWHERE;
    // Points over the header or the scroll bars are outside the viewport and hit no row.
    if (!view->viewport()->rect().contains(at))
        return -1;
    QModelIndex index;
    if (view == m_reportView) {
        // The control's own test finds a row of the report anywhere across its width.
        const int first = m_reportView->header()->sectionViewportPosition(0);
        // The x of the point is ignored. The left edge is tried first, then the place where the
        // first column begins, which differs from the edge when the view is scrolled sideways.
        index = m_reportView->indexAt(QPoint(0, at.y()));
        if (!index.isValid())
            index = m_reportView->indexAt(QPoint(first, at.y()));
    } else {
        index = view->indexAt(at);
    }
    if (!index.isValid())
        return -1;
    *flags = LVHT_ONITEM;
    return index.row();
}

int CODList::HitTestEx(QPoint point, unsigned* flags) const
{
    const int item = OwnHitTest(point, flags);
    if (m_nStandardView != 0 || item < 0)
        return item;
    if (m_selection->isSelected(IndexOf(item))) {
        *flags = LVHT_ONITEM;
        return item;
    }
    const QHeaderView* header = m_reportView->header();
    const int origin = header->sectionViewportPosition(0);
    const int x = m_reportView->viewport()->mapFrom(this, point).x() - origin;
    if (x < m_cxImage) {
        *flags = LVHT_ONITEMICON;
        return item;
    }
    int left = 0;
    int column = 0;
    for (; column < GetColumnCount(); ++column) {
        const int width = header->sectionSize(column);
        if (x < left + width)
            break;
        left += width;
    }
    if (column >= GetColumnCount()) {
        *flags = LVHT_NOWHERE;
        return -1;
    }
    int right = left + header->sectionSize(column);
    // The first column's text begins after the image, where it is drawn.
    if (column == 0)
        left = std::min(m_cxImage, right);
    const int extent = std::min(GetTextWidth(ItemText(item, column)), right - left);
    int begin = left;
    switch (m_colFormats[std::size_t(column)]) {
    case LVCFMT_RIGHT: begin = right - extent; break;
    case LVCFMT_CENTER: begin = left + (right - left - extent) / 2; break;
    default: break;
    }
    if (x < begin + kTextLeftMargin || x >= begin + extent - kTextRightMargin) {
        *flags = LVHT_NOWHERE;
        return -1;
    }
    *flags = LVHT_ONITEMLABEL;
    return item;
}

// Paints one row in three steps: the image, the background from the text start to the right edge,
// and then the column texts. The margins and the text start must match those in HitTestEx, or
// clicks would miss the visible text. The painter's state is saved and restored, so the font and
// pen do not reach the next row.
void CODList::DrawItem(QPainter& painter, const QRect& rowRect, int item)
{
    assert(m_nStandardView != -1);
    // A drop target looks like a selected row without being one in the selection model.
    const bool selected = m_selection->isSelected(IndexOf(item)) ||
                          (m_model.At(item).state & LVIS_DROPHILITED) != 0;
    const bool focused = FocusedItem() == item && m_reportView->hasFocus();
    painter.save();
    painter.setFont(IsItemBold(item) ? m_fontBold : m_fontNormal);

    const QHeaderView* header = m_reportView->header();
    const int columns = GetColumnCount();
    const int origin = header->sectionViewportPosition(0);
    const int firstWidth = columns > 0 ? header->sectionSize(0) : rowRect.width();
    int textStart = origin;
    if (const ui::ImageList* small = GetImageList(1)) {
        const QSize size = small->ImageSize();
        // An image wider than the first column is cut at the column's edge and not drawn over the
        // next one.
        const int shown = std::min(size.width(), firstWidth);
        const QPixmap image = small->Image(m_model.At(item).image);
        if (!image.isNull()) {
            const QRect target(origin, rowRect.top() + (rowRect.height() - size.height()) / 2,
                               shown, size.height());
            painter.drawPixmap(target, image, QRect(0, 0, shown, size.height()));
            if (selected) {
                QColor tint = palette().color(QPalette::Highlight);
                tint.setAlpha(96);
                painter.fillRect(target, tint);
            }
        }
        // One pixel separates image and text, so a 16-pixel image starts the text at 17. This
        // happens even when the row has no image, which keeps the texts aligned.
        m_cxImage = size.width() + 1;
        textStart = origin + std::min(m_cxImage, firstWidth);
    }

    // QRect's right() is the last pixel inside, hence the + 1: from 17 to 299 the width is 283.
    const QRect fill(textStart, rowRect.top(), rowRect.right() - textStart + 1, rowRect.height());
    painter.fillRect(fill, palette().color(selected ? QPalette::Highlight : QPalette::Base));
    painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(painter.font());
    for (int column = 0; column < columns; ++column) {
        const int left = column == 0 ? textStart : header->sectionViewportPosition(column);
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        const QRect span(left + kTextLeftMargin, rowRect.top(),
                         right - left - kTextLeftMargin - kTextRightMargin, rowRect.height());
        // A column no wider than its margins has no room for text.
        if (span.width() <= 0)
            continue;
        const std::uint8_t format = m_colFormats[std::size_t(column)];
        const Qt::Alignment align = format == LVCFMT_RIGHT    ? Qt::AlignRight
                                    : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
        // Measured with the row's own font, since bold text needs more room and is shortened
        // earlier.
        const QString text = metrics.elidedText(ui::ToQString(ItemText(item, column)),
                                                Qt::ElideRight, span.width());
        painter.drawText(span, int(align | Qt::AlignVCenter | Qt::TextSingleLine), text);
    }
    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(m_reportView);
        option.rect = fill;
        option.backgroundColor = palette().color(selected ? QPalette::Highlight : QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, m_reportView);
    }
    painter.restore();
}

bool CODList::eventFilter(QObject* watched, QEvent* event)
{
    const bool isView = watched == m_iconView || watched == m_reportView;
    switch (event->type()) {
    case QEvent::FocusOut:
        // A menu opened from the list does not take the selection it acts on.
        if (isView && watched == ActiveView() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            OnKillFocus();
        return false;
    case QEvent::FocusIn:
        if (isView && watched == ActiveView() &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            OnSetFocus();
        return false;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
            OnKeyboardContextMenu();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (isView || mouse->button() != Qt::RightButton)
            return false;
        const QPoint point = static_cast<QWidget*>(watched)->mapTo(this,
                                                                   mouse->position().toPoint());
        unsigned flags = 0;
        const int item = HitTest(point, &flags);
        const bool onNothing = m_nStandardView == 0 && flags == LVHT_NOWHERE;
        if (event->type() == QEvent::MouseButtonPress) {
            // As a left click would, but a selected row keeps the whole selection.
            if (item >= 0) {
                if (!m_selection->isSelected(IndexOf(item)))
                    m_selection->select(IndexOf(item), QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
                m_selection->setCurrentIndex(IndexOf(item), QItemSelectionModel::NoUpdate);
            }
            return true;
        }
        OnRightButton(mouse, onNothing);
        return true;
    }
    default: return false;
    }
}

// The order matters to the owner: the selection is settled first, then the click notification goes
// out, and the menu request with the screen position comes last.
void CODList::OnRightButton(QMouseEvent* event, bool onNothing)
{
    if (onNothing)
        m_selection->clearSelection();
    ui::NMHDR header{this, m_id, ui::NM_RCLICK};
    ui::SendNotify(header);
    if (ui::Window* owner = ui::Window::OwnerOf(this))
        owner->OnContextMenu(this, event->globalPosition().toPoint());
}

// The position (-1, -1) is the Win32 sign for a menu asked for by keyboard, which has no mouse
// point.
void CODList::OnKeyboardContextMenu()
{
    if (ui::Window* owner = ui::Window::OwnerOf(this))
        owner->OnContextMenu(this, QPoint(-1, -1));
}

// Remembers the focused row and whether it was selected, then takes the focus mark away. Without
// LVS_SHOWSELALWAYS the selected rows are flagged as hidden and deselected, so until focus returns
// GetItemState and GetSelectedCount report no selection.
void CODList::OnKillFocus()
{
    m_nFocusItem = FocusedItem();
    // Must be read before clearSelection below, which would make the answer false.
    m_bFocusSelected = m_nFocusItem >= 0 && m_selection->isSelected(IndexOf(m_nFocusItem));
    if (m_nFocusItem >= 0)
        m_selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    if (m_style & LVS_SHOWSELALWAYS)
        return;
    for (const QModelIndex& row : m_selection->selectedRows())
        SetSelectionHidden(row.row(), true);
    m_selection->clearSelection();
}

void CODList::OnSetFocus()
{
    if (ValidItem(m_nFocusItem)) {
        const QItemSelectionModel::SelectionFlags select = m_bFocusSelected
                                                               ? QItemSelectionModel::Select |
                                                                     QItemSelectionModel::Rows
                                                               : QItemSelectionModel::NoUpdate;
        m_selection->setCurrentIndex(IndexOf(m_nFocusItem), select);
    }
    m_nFocusItem = -1;
    if (m_style & LVS_SHOWSELALWAYS)
        return;
    std::vector<int> hidden;
    for (std::size_t item = 0; item < m_itemFlags.size(); ++item) {
        if (m_itemFlags[item] & kSelectionHidden) {
            m_itemFlags[item] &= std::uint16_t(~kSelectionHidden);
            hidden.push_back(int(item));
        }
    }
    if (!hidden.empty())
        m_selection->select(RowRanges(m_model, hidden), QItemSelectionModel::Select);
}

// The row still has its old text while the owner decides, and a non-zero answer writes the new
// one. An owner that deletes the row in its handler must answer zero, or the text would go to the
// row that moved into its place.
void CODList::OnLabelEdited(int item, const std::string& text)
{
    NMLVENDLABELEDIT edited;
    edited.hwndFrom = this;
    edited.idFrom = m_id;
    edited.code = LVN_ENDLABELEDIT;
    edited.item = item;
    edited.text = text;
    if (ui::SendNotify(edited) != 0)
        SetItemText(item, 0, text);
}

}  // namespace zl::fw
