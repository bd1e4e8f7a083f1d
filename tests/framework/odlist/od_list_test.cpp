/*
 * Checks CODList with real Qt events and painted widgets: hit testing, right clicks, view modes,
 * layout cost, and the selection that is hidden while the list lacks the focus. The fixture builds
 * a list of six rows and three columns in a window whose attached Owner records the notifications
 * and menu requests that come up from the list. Events go straight to the viewport or active view
 * with sendEvent, so their effects can be checked as soon as the call returns. Hidden selection is
 * a flag per row, which has to follow its row through insertions and deletions.
 */
#include "framework/odlist/od_list.h"

#include "platform/ui/controls/window.h"
#include "platform/ui/services/screenshot.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

using namespace zl::fw;
using zl::ui::ImageList;

// The owner window: records what its list tells it.
class Owner : public zl::ui::Window {
public:
    // Keeps each code in order of arrival, so a test can tell a repeated notification from a
    // single one.
    bool OnNotify(zl::ui::NMHDR& header, std::intptr_t*) override
    {
        codes.push_back(header.code);
        return true;
    }
    // Counted apart from the codes, because one right click leads to both a notification and a
    // menu request.
    bool OnContextMenu(QWidget*, QPoint) override
    {
        ++menus;
        return true;
    }
    std::vector<int> codes;
    int menus = 0;
};

QPixmap Swatch(QColor colour, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(colour);
    return pixmap;
}

class ODListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        small.Add(QIcon(Swatch(Qt::darkYellow, 16)));
        large.Add(QIcon(Swatch(Qt::darkYellow, 32)));
        window = std::make_unique<QWidget>();
        window->resize(420, 220);
        owner.Attach(window.get());
        list = new CODList;
        list->Create(LVS_OWNERDRAWFIXED, QRect(0, 0, 420, 220), window.get(), 7, &small, &large,
                     nullptr);
        // The columns start at 0, 120 and 220 and the last one ends at 320. The x values in the
        // hit tests rest on these numbers.
        list->InsertColumn(0, {"Name", 120, LVCFMT_LEFT});
        list->InsertColumn(1, {"Size", 100, LVCFMT_RIGHT});
        list->InsertColumn(2, {"Type", 100, LVCFMT_CENTER});
        for (int i = 0; i < 6; ++i) {
            // An index of -1 appends; the returned index is then used to fill the other columns of
            // the same row.
            const int item = list->InsertItem(-1, "name" + std::to_string(i), 0);
            list->SetItemText(item, 1, "12KB");
            list->SetItemText(item, 2, "Folder");
        }
        window->show();
        (void)window->grab();  // the first paint measures the image
    }

    // A point on row `item`, `x` pixels from the rows' left edge, in list coordinates.
    QPoint At(int item, int x) const
    {
        // Only x is chosen by the caller; y is the row's middle, so a miss is due to x alone.
        const QRect row = list->GetItemRect(item);
        return QPoint(row.left() + x, row.center().y());
    }

    // Sends a full click, press then release, at a point in list coordinates. The rows are drawn
    // in the viewport, so the point is mapped there first, and the global position is derived from
    // the mapped one to keep the two consistent.
    void RightClick(QPoint at)
    {
        QWidget* viewport = list->ReportView()->viewport();
        const QPoint local = viewport->mapFrom(list, at);
        const QPoint global = viewport->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        // On release the right button is the cause of the event but no longer held, hence NoButton
        // for the buttons still down.
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
    }

    // Members are destroyed in reverse order, so the window and the list in it go before the owner
    // and the image lists the list was given by address. Moving window above them would break
    // that.
    ImageList small{QSize(16, 16)};
    ImageList large{QSize(32, 32)};
    Owner owner;
    std::unique_ptr<QWidget> window;
    CODList* list = nullptr;
};

TEST_F(ODListTest, HitTestFindsRowsByImageAndTextOnlyInEachColumnFormat)
{
    // Text widths depend on the font in use, so they are measured and not written as numbers.
    const int nameWidth = list->GetTextWidth("name1");
    const int sizeWidth = list->GetTextWidth("12KB");
    const int typeWidth = list->GetTextWidth("Folder");
    struct Case {
        const char* where;
        int x;
        unsigned flags;
        int item;
    };
    // Size ends at 220, so x = 214 is 6 pixels inside its right edge. Type spans 220 to 320 and
    // its middle is 270. At 330 the point is 10 pixels beyond every column but still level with
    // the row.
    const Case cases[] = {
        {"on the image", 5, LVHT_ONITEMICON, 1},
        {"on the left-aligned name", 17 + 8, LVHT_ONITEMLABEL, 1},
        {"beside the name", 17 + nameWidth + 4, LVHT_NOWHERE, -1},
        {"on the right-aligned size", 220 - 4 - 2, LVHT_ONITEMLABEL, 1},
        {"left of the size", 120 + 220 - 120 - sizeWidth, LVHT_NOWHERE, -1},
        {"on the centred type", 220 + 50, LVHT_ONITEMLABEL, 1},
        {"left of the centred type", 220 + (100 - typeWidth) / 2 + 2, LVHT_NOWHERE, -1},
        {"past the last column", 330, LVHT_NOWHERE, -1},
    };
    for (const Case& c : cases) {
        // Starts at 0, which no case expects, so HitTest has to write the flags even when it finds
        // nothing.
        unsigned flags = 0;
        EXPECT_EQ(list->HitTest(At(1, c.x), &flags), c.item) << c.where;
        EXPECT_EQ(flags, c.flags) << c.where;
    }
    // A selected row is hit anywhere across it.
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    unsigned flags = 0;
    // The same point was a miss in the last case above; only the selection has changed.
    EXPECT_EQ(list->HitTest(At(1, 330), &flags), 1);
    EXPECT_EQ(flags, LVHT_ONITEM);
}

TEST_F(ODListTest, RightClickOnNothingDeselectsAndTellsTheOwnerOnce)
{
    list->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    // Row 2 is not selected and 330 lies past the columns, so this counts as a click on nothing.
    RightClick(At(2, 330));
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), 0);  // the focus stays
    // Comparing the whole vector also shows that filling the list and setting states sent the
    // owner nothing.
    EXPECT_EQ(owner.codes, std::vector<int>{zl::ui::NM_RCLICK});
    EXPECT_EQ(owner.menus, 1);

    // On a row's text the control selects it as usual, and the owner hears of it once too.
    RightClick(At(4, 30));
    // x = 30 is beyond the 16-pixel image, on the text of row 4. The earlier click had left no
    // selection, so the first selected row is the clicked one.
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 4);
    EXPECT_EQ(owner.codes.size(), 2u);
    EXPECT_EQ(owner.menus, 2);
}

TEST_F(ODListTest, SetViewSwitchesBetweenTheStandardModesAndTheOwnerDrawnReport)
{
    // Masks out unrelated style bits, so the comparisons see only the view type and the
    // owner-drawn bit.
    constexpr unsigned kView = LVS_TYPEMASK | LVS_OWNERDRAWFIXED;
    EXPECT_EQ(list->GetStyle() & kView, LVS_OWNERDRAWFIXED | LVS_REPORT);
    EXPECT_TRUE(list->IsOwnerDrawn());
    list->SetView(LVS_LIST);
    EXPECT_EQ(list->GetStyle() & kView, LVS_LIST);
    EXPECT_FALSE(list->IsOwnerDrawn());
    // The list mode is shown by the icon view; the report view serves the owner-drawn mode.
    EXPECT_EQ(list->ActiveView(), list->IconView());
    list->SetView(LVS_OWNERDRAWFIXED);
    EXPECT_TRUE(list->IsOwnerDrawn());
    EXPECT_EQ(list->ActiveView(), list->ReportView());
    list->SetView(0x8000);  // unknown: or-ed in as given, the mode stays
    EXPECT_TRUE(list->GetStyle() & 0x8000);
    EXPECT_TRUE(list->IsOwnerDrawn());
}

// Counts the items a view measures.
class MeasuringDelegate : public QStyledItemDelegate {
public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const.
    mutable int measured = 0;
};

// The icon view lays out its items while the report view is shown, and in its own modes: a
// large folder must not be measured item by item.
TEST_F(ODListTest, IconViewMeasuresNoItemOneByOne)
{
    auto* delegate = new MeasuringDelegate;
    // setItemDelegate does not take ownership, so the parent is what gets the delegate deleted.
    delegate->setParent(list->IconView());
    list->IconView()->setItemDelegate(delegate);
    // The casts give the braced list a single element type. The first mode keeps the icon view
    // inactive while rows are added.
    for (const unsigned view : {unsigned(LVS_OWNERDRAWFIXED), unsigned(LVS_LIST),
                                unsigned(LVS_SMALLICON), unsigned(LVS_ICON)}) {
        SCOPED_TRACE(view);
        list->SetView(view);
        list->DeleteAllItems();
        // Reset after the old rows are gone, so only the new ones are counted.
        delegate->measured = 0;
        for (int i = 0; i < 2000; ++i)
            list->InsertItem(-1, "file" + std::to_string(i) + ".txt", 0);
        // Lets any posted layout run before the count is read; the grab then forces a paint.
        QApplication::processEvents();
        (void)window->grab();
        // Measuring each item would give at least 2000, so 50 allows a few samples but no pass
        // over the rows.
        EXPECT_LT(delegate->measured, 50);
    }
}

TEST_F(ODListTest, ShotsOfEachMode)
{
    list->SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list->SetItemBold(4, true);
    // The focus is set so that the selected row can be painted as in an active list.
    list->ActiveView()->setFocus();
    const std::pair<unsigned, const char*> modes[] = {
        {LVS_ICON, "od_list_icons"},
        {LVS_SMALLICON, "od_list_small_icons"},
        {LVS_LIST, "od_list_list"},
        {LVS_REPORT, "od_list_report"},
        {LVS_OWNERDRAWFIXED, "od_list_owner_drawn_report"},
    };
    for (const auto& [mode, name] : modes) {
        list->SetView(mode);
        QApplication::processEvents();
        // Switching the view must keep the rows.
        EXPECT_EQ(list->GetItemCount(), 6);
        zl::ui::SaveShot(window.get(), name);
    }
}

TEST_F(ODListTest, LosingAndRegainingTheFocusRestoresTheSelection)
{
    list->ActiveView()->setFocus();
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    list->SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Focus events are sent by hand, so the test does not depend on the window system activating
    // the window.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(list->ActiveView(), &out);
    // The rows leave the selection itself; the hidden flag is all that remembers them.
    EXPECT_EQ(list->GetSelectedCount(), 0);
    EXPECT_TRUE(list->IsSelectionHidden(1));
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), -1);

    // A row inserted above the hidden ones moves them down with their items.
    list->InsertItem(0, "new");
    // Hidden rows 1 and 4 became 2 and 5 with the insertion. Deleting row 3 leaves 2 alone and
    // moves 5 to 4, the rows expected below.
    list->DeleteItem(3);  // was row 2
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list->ActiveView(), &in);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_SELECTED), 2);
    EXPECT_EQ(list->GetNextItem(2, LVNI_SELECTED), 4);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), 4);
    // Restoring the selection also clears the flag, so a later focus change starts afresh.
    EXPECT_FALSE(list->IsSelectionHidden(2));

    // With LVS_SHOWSELALWAYS the selection stays and only the focus moves.
    list->ModifyStyle(0, LVS_SHOWSELALWAYS);
    QApplication::sendEvent(list->ActiveView(), &out);
    EXPECT_EQ(list->GetSelectedCount(), 2);
    EXPECT_EQ(list->GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(ODListTest, DeletingARowShiftsTheFlagsOfLaterRows)
{
    for (int i = 0; i < 4; ++i)
        list->InsertItem(-1, "more");
    ASSERT_EQ(list->GetItemCount(), 10);
    list->SetSelectionHidden(5, true);
    list->SetSelectionHidden(9, true);
    // Flags at 5 and 9 move to 4 and 8. Row 5 must then read false, or the flag would have been
    // copied and not moved.
    list->DeleteItem(3);
    EXPECT_TRUE(list->IsSelectionHidden(4));
    EXPECT_TRUE(list->IsSelectionHidden(8));
    EXPECT_FALSE(list->IsSelectionHidden(5));
    // Nine rows are left, so the last valid index is 8.
    EXPECT_FALSE(list->SetSelectionHidden(9, true));  // past the last item
}

}  // namespace
