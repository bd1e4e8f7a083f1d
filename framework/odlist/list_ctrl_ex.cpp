#include "framework/odlist/list_ctrl_ex.h"

#include "platform/ui/controls/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QStyle>
#include <QTreeView>

namespace zl::fw {

namespace {

// CODList::SetView picks the owner-drawn mode only when the view bits equal LVS_OWNERDRAWFIXED
// exactly, so 0x401 must become 0x400 first. Styles without that bit pass unchanged.
unsigned ReportStyle(unsigned style)
{
    return (style & LVS_OWNERDRAWFIXED) ? style & ~LVS_TYPEMASK : style;
}

}  // namespace

bool CListCtrlEx::Create(unsigned style, QRect rect, QWidget* parent, unsigned id,
                         ui::ImageList* small, ui::ImageList* large, ui::ImageList* state)
{
    return CODList::Create(ReportStyle(style), rect, parent, id, small, large, state, false);
}

bool CListCtrlEx::CreateForDialog(unsigned id, unsigned style, QWidget* dialog,
                                  ui::ImageList* small, ui::ImageList* large, ui::ImageList* state)
{
    return CODList::CreateForDialog(id, ReportStyle(style), dialog, small, large, state);
}

int CListCtrlEx::InsertItem(int index, int image, std::uintptr_t data, std::string_view text,
                            std::initializer_list<std::string_view> subItems)
{
    // The returned row is used from here on, since index may be -1 and would not name the new row.
    const int item = CODList::InsertItem(index, text, image, data);
    int subItem = 1;
    for (std::string_view subText : subItems)
        SetItemText(item, subItem++, subText);
    return item;
}

int CListCtrlEx::InsertEmptyItem(int index)
{
    return CODList::InsertItem(index, {});
}

int CListCtrlEx::InsertTextItem(int index, std::string_view text)
{
    return CODList::InsertItem(index, text);
}

int CListCtrlEx::InsertDataItem(int index, std::uintptr_t data, std::string_view text)
{
    return CODList::InsertItem(index, text, -1, data);
}

int CListCtrlEx::InsertStateItem(int index, std::uintptr_t data, unsigned state,
                                 std::string_view text)
{
    return CODList::InsertItem(index, text, -1, data, state);
}

void CListCtrlEx::InsertColumn(int column, std::string_view text, int width, int format)
{
    // Taken from the view's width at the time of the call; a later resize does not change the
    // column. A view 300 wide with a scroll bar of 16 gives 284.
    if (width == -1)
        width = ActiveView()->width() -
                QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    CODList::InsertColumn(column, {std::string(text), width, format});
}

// For an item out of range the outputs keep their old values.
bool CListCtrlEx::GetItemTextAndData(int item, std::string& text, std::uintptr_t& data) const
{
    if (item < 0 || item >= GetItemCount())
        return false;
    text = GetItemText(item, 0);
    data = GetItemData(item);
    return true;
}

bool CListCtrlEx::GetItemImageAndData(int item, int& image, std::uintptr_t& data) const
{
    if (item < 0 || item >= GetItemCount())
        return false;
    image = GetItemImage(item);
    data = GetItemData(item);
    return true;
}

bool CListCtrlEx::GetItemTextDataState(int item, std::string& text, std::uintptr_t& data,
                                       unsigned& state) const
{
    if (!GetItemTextAndData(item, text, data))
        return false;
    state = GetItemState(item, ~0u);
    return true;
}

// Scans from the top, so of several rows with equal data the first is found; -1 when there is
// none.
int CListCtrlEx::FindItemByData(std::uintptr_t data) const
{
    for (int item = 0; item < GetItemCount(); ++item) {
        if (GetItemData(item) == data)
            return item;
    }
    return -1;
}

// The -1 test matters: a failed search passed on to SetItemState would change every row.
bool CListCtrlEx::SetStateBits(int item, unsigned bits)
{
    return item != -1 && SetItemState(item, bits, bits);
}

bool CListCtrlEx::ClearStateBits(int item, unsigned bits)
{
    return item != -1 && SetItemState(item, 0, bits);
}

bool CListCtrlEx::ToggleSelected(int item)
{
    if (item == -1)
        return false;
    return SetItemState(item, GetItemState(item, LVIS_SELECTED) ^ LVIS_SELECTED, LVIS_SELECTED);
}

void CListCtrlEx::SetStateAll(unsigned bits)
{
    SetItemState(-1, bits, bits);
}

// The mask keeps other bits, such as those for bold rows, even when the caller passes ~0u.
void CListCtrlEx::ClearState(unsigned bits)
{
    SetItemState(-1, 0, bits & (LVIS_FOCUSED | LVIS_SELECTED | LVIS_CUT | LVIS_DROPHILITED));
}

void CListCtrlEx::ToggleSelectionAll()
{
    InvertAllSelections();
}

void CListCtrlEx::FocusAndSelect(int item)
{
    SetItemState(item, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

// The old selection goes first, so that the edited row ends as the sole selected one. The views
// have no edit triggers of their own, so the editor is opened by the explicit edit call.
void CListCtrlEx::EditItem(int item)
{
    ClearState(LVIS_FOCUSED | LVIS_SELECTED);
    FocusAndSelect(item);
    auto* view = static_cast<QAbstractItemView*>(ActiveView());
    view->setFocus();
    ModifyStyle(0, LVS_EDITLABELS);
    view->edit(view->model()->index(item, 0));
}

void CListCtrlEx::InsertAndEdit(int index)
{
    EditItem(InsertEmptyItem(index));
}

// Typing "a" adds a row at index, opens its label and replays the "a" into the edit box. Keys
// without a printable character are ignored, and so are keys that arrive during an edit, which
// would otherwise add another row.
void CListCtrlEx::TypeToEdit(int key, const QString& text, int index)
{
    if (text.isEmpty() || !text.at(0).isPrint() || IsEditing())
        return;
    InsertAndEdit(index);
    // Posted, so that it reaches the edit box once it exists.
    if (QWidget* editor = QApplication::focusWidget())
        QApplication::postEvent(editor, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
}

bool CListCtrlEx::IsEditing() const
{
    const auto* view = static_cast<const QAbstractItemView*>(ActiveView());
    for (const QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>()) {
        // Qt deletes a closed editor later, so a hidden one may still be among the children and
        // must not count.
        if (editor->isVisible())
            return true;
    }
    return false;
}

void CListCtrlEx::SetTextOrDelete(int item, std::string_view text)
{
    if (!text.empty()) {
        SetItemText(item, 0, text);
        return;
    }
    // After deletion the row that moved up is selected, or the last one: deleting row 4 of 5
    // selects row 3.
    DeleteItem(item);
    const int count = GetItemCount();
    if (count > 0)
        FocusAndSelect(item < count ? item : count - 1);
}

void CListCtrlEx::DeleteSelected()
{
    const int first = GetNextSelected(-1);
    if (first < 0)
        return;
    // The search restarts at the deleted row's index because the rows below have moved up. With 1,
    // 2 and 4 selected it deletes at 1, again at 1, then at 2.
    for (int item = first; item >= 0; item = GetNextSelected(item - 1))
        DeleteItem(item);
    const int count = GetItemCount();
    if (count > 0)
        FocusAndSelect(first < count ? first : count - 1);
}

// Turns a miss into a place for a new row. With three rows ending at y = 59, a point at y = 80
// gives 3, while one at y = 40 beside a row's text gives -1. The rows' end and the point are both
// in the list's coordinates.
int CListCtrlEx::HitTest(QPoint point, unsigned* flags) const
{
    unsigned found = 0;
    const int item = HitTestBase(point, &found);
    if (flags)
        *flags = found;
    if (item >= 0 || (found & 0xF) == 0)
        return item;
    const int count = GetItemCount();
    // Where the rows end; an empty list's rows end where its first row would begin.
    int bottom = 0;
    if (count > 0) {
        bottom = GetItemRect(count - 1).bottom();
    } else {
        auto* view = static_cast<const QAbstractItemView*>(ActiveView());
        bottom = view->viewport()->mapTo(this, QPoint(0, 0)).y();
    }
    return point.y() > bottom ? count : -1;
}

// Replaces the base's direct call to the owner. The release is sent, not posted, so the parent has
// handled it before this returns, and the event can live on the stack. Without a parent nothing
// happens.
void CListCtrlEx::OnKeyboardContextMenu()
{
    const int focused = GetNextFocused(-1);
    const QRect rect = focused >= 0 ? GetItemRect(focused) : QRect(QPoint(0, 0), size());
    QWidget* parent = parentWidget();
    if (parent == nullptr)
        return;
    const QPoint centre = mapTo(parent, rect.center());
    QMouseEvent release(QEvent::MouseButtonRelease, centre, parent->mapToGlobal(centre),
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(parent, &release);
}

}  // namespace zl::fw
