/*
 * Draws and drives a list whose entries keep their check state in their item data. The delegate
 * reads that state and asks the list for the matching picture, while the mouse, the space bar and
 * the menu change it through SetChecked. A toggle by the user emits entryToggled; SelectAll
 * changes the entries without the signal.
 */
#include "setup/check_list_box.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/services/menu.h"
#include "setup/setup_bitmaps.h"
#include "setup/setup_resources.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace zl::setup {

namespace {

constexpr int kEntryHeight = 17;
// The zone is measured in viewport pixels and includes both ends. Text starts at 21, so a click at
// x 16 to 20 selects the entry without toggling it.
constexpr int kBoxZoneLeft = 1;
constexpr int kBoxZoneRight = 15;
constexpr int kTextLeft = 21;

// Draws an entry: its box picture and its text on the button face, or in the highlight
// colours when it is selected.
class CheckListDelegate : public QStyledItemDelegate {
public:
    explicit CheckListDelegate(CCheckListBox* box) : QStyledItemDelegate(box), m_box(box) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect rect = option.rect;
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QPalette& palette = option.palette;
        painter->fillRect(rect, selected ? palette.highlight() : palette.button());
        // This must be the role under which the list box keeps its item data. Any non-zero value
        // counts as checked, as in IsChecked.
        const bool checked = index.data(Qt::UserRole).toULongLong() != 0;
        painter->drawPixmap(2, rect.top() + 2, m_box->StatePicture(checked));
        painter->setPen(selected ? palette.highlightedText().color()
                                 : palette.windowText().color());
        const QRect text(rect.left() + kTextLeft, rect.top() + 2, rect.width() - kTextLeft,
                         rect.height() - 2);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs,
                          index.data(Qt::DisplayRole).toString());
        // Drawn last, so that the frame lies over the background and the text. The focus handlers
        // below repaint the list to make it appear and vanish.
        if ((option.state & QStyle::State_HasFocus) != 0) {
            QStyleOptionFocusRect focus;
            focus.initFrom(m_box);
            focus.rect = rect;
            focus.backgroundColor = selected ? palette.highlight().color()
                                             : palette.button().color();
            m_box->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_box);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // As wide as the viewport, so that the highlight runs across the whole list and not just
        // behind the text.
        return {m_box->viewport()->width(), kEntryHeight};
    }

private:
    CCheckListBox* m_box;
};

}  // namespace

CCheckListBox::CCheckListBox(QWidget* parent)
    : ListBox(false, parent),
      m_checked(SetupBitmap(kBmpChecked)),
      m_unchecked(SetupBitmap(kBmpUnchecked))
{
    setItemDelegate(new CheckListDelegate(this));
    // Lets Qt measure one entry for all of them, which holds because sizeHint gives the same size
    // for every index. Entries of differing height would need this turned off.
    setUniformItemSizes(true);
    // The background between and below the entries is the button face.
    QPalette colours = palette();
    // Base is the role an item view fills its background with.
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    // The right button's menu is the list's own.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void CCheckListBox::SelectAll()
{
    for (int i = 0; i < GetCount(); ++i)
        SetChecked(i, true);
    viewport()->update();
}

void CCheckListBox::ToggleSelected()
{
    // Works on the selected entry, not on a position, so that mouse and keyboard share it. Without
    // a selection nothing changes and no signal goes out.
    const int selected = GetCurSel();
    if (selected == zl::ui::LB_ERR)
        return;
    SetChecked(selected, !IsChecked(selected));
    emit entryToggled();
}

void CCheckListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Toggling on release relies on the press having already selected the entry under the pointer.
    if (event->button() == Qt::LeftButton && at.x() >= kBoxZoneLeft && at.x() <= kBoxZoneRight) {
        ToggleSelected();
        // Repaints only a strip around the click: at y 50 it covers x 0 to 22 and y 37 to 63.
        viewport()->update(QRect(0, at.y() - 13, 23, 27));
    } else if (event->button() == Qt::RightButton) {
        ShowMenu(event->globalPosition().toPoint());
    }
    ListBox::mouseReleaseEvent(event);
}

void CCheckListBox::keyPressEvent(QKeyEvent* event)
{
    // A plain space ends here, so the base class cannot also use it for selecting. With a modifier
    // held it goes to the base class as usual.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        ToggleSelected();
        viewport()->update();
        return;
    }
    ListBox::keyPressEvent(event);
}

void CCheckListBox::focusInEvent(QFocusEvent* event)
{
    ListBox::focusInEvent(event);
    viewport()->update();
}

void CCheckListBox::focusOutEvent(QFocusEvent* event)
{
    ListBox::focusOutEvent(event);
    viewport()->update();
}

void CCheckListBox::ShowMenu(QPoint screenPos)
{
    QMenu menu(this);
    zl::ui::AddMenuItem(&menu, kCmdSelectAll, "&Select All");
    zl::ui::AddMenuItem(&menu, kCmdDetails, "&Details");
    // Any answer other than the two commands changes nothing.
    const unsigned chosen = zl::ui::PopupMenus().Choose(menu, screenPos);
    if (chosen == kCmdSelectAll) {
        SelectAll();
    } else if (chosen == kCmdDetails) {
        // Sent to the owning window as a click on its Details control, so one handler serves both
        // the button and the menu.
        if (zl::ui::Window* owner = zl::ui::Window::OwnerOf(this))
            owner->OnCommand(zl::ui::BN_CLICKED, static_cast<unsigned>(kIdcDetails));
    }
}

}  // namespace zl::setup
