/*
 * Exercises CListCtrlEx inside a plain parent widget. The tests fill the list with text rows,
 * change selection, focus or cut bits, and read the outcome back by row index, where -1 stands for
 * no row. Two helper classes play the other side of the list's traffic: one answers the end of a
 * label edit, the other records right clicks. Create comes first, then a column, then the rows.
 */
#include "framework/odlist/list_ctrl_ex.h"

#include "platform/ui/controls/window.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

using namespace zl::fw;

class ListCtrlExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        window = std::make_unique<QWidget>();
        window->resize(300, 200);
        // Held by a raw pointer: Create makes it a child of the window, and Qt deletes children
        // with their parent.
        list = new CListCtrlEx;
        list->Create(LVS_OWNERDRAWFIXED | LVS_ICON, QRect(0, 0, 300, 200), window.get(), 3, nullptr,
                     nullptr, nullptr);
        list->InsertColumn(0, "Name", -1, LVCFMT_LEFT);
        window->show();
    }
    std::unique_ptr<QWidget> window;
    CListCtrlEx* list = nullptr;
};

TEST_F(ListCtrlExTest, InsertFillsSubItemsAndAFullWidthColumn)
{
    // Only column 0 exists, yet the three further texts are kept as sub-items 1 to 3.
    EXPECT_EQ(list->InsertItem(-1, 0, 42, "a", {"b", "c", "d"}), 0);
    EXPECT_EQ(list->GetItemText(0, 3), "d");
    EXPECT_EQ(list->GetItemData(0), 42u);
    EXPECT_EQ(list->FindItemByData(42), 0);
    // The column was inserted with width -1. The accepted range, 251 to 299, leaves room for what
    // the style's frame takes from the 300 pixels.
    EXPECT_LT(list->GetColumnWidth(0), 300);
    EXPECT_GT(list->GetColumnWidth(0), 250);
}

TEST_F(ListCtrlExTest, DeleteSelectedSelectsTheRowNowAtTheFirstDeletedPlace)
{
    for (int i = 0; i < 6; ++i)
        list->InsertTextItem(-1, std::to_string(i));
    // Rows 0 1 2 3 4 5 lose 2 and 5, which leaves 0 1 3 4, so index 2 now holds the text "3" and
    // takes both selection and focus.
    list->SetStateBits(2, LVIS_SELECTED);
    list->SetStateBits(5, LVIS_SELECTED);
    list->DeleteSelected();
    ASSERT_EQ(list->GetItemCount(), 4);
    EXPECT_EQ(list->GetItemText(2, 0), "3");
    EXPECT_EQ(list->GetNextSelected(-1), 2);
    EXPECT_EQ(list->GetNextSelected(2), -1);
    EXPECT_EQ(list->GetNextFocused(-1), 2);

    // The end of an edit with an empty text deletes the only row and selects nothing.
    list->DeleteAllItems();
    list->InsertTextItem(-1, "x");
    list->SetTextOrDelete(0, "");
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetNextSelected(-1), -1);
}

TEST_F(ListCtrlExTest, HitTestBelowTheRowsAnswersTheRowCount)
{
    unsigned flags = 0;
    EXPECT_EQ(list->HitTest(QPoint(10, 150), &flags), 0);  // an empty list
    list->InsertTextItem(-1, "a");
    list->InsertTextItem(-1, "b");
    // With two rows the answer is 2, one past the last valid index, so it is no row to read from.
    EXPECT_EQ(list->HitTest(QPoint(250, 150), &flags), 2);
    const QRect first = list->GetItemRect(0);
    EXPECT_EQ(list->HitTest(QPoint(250, first.center().y()), &flags), -1);  // beside a row
}

TEST_F(ListCtrlExTest, ToggleAndClearStates)
{
    for (int i = 0; i < 3; ++i)
        list->InsertTextItem(-1, "r");
    list->ToggleSelected(1);
    EXPECT_EQ(list->GetItemState(1, LVIS_SELECTED), LVIS_SELECTED);
    // Inverts each row instead of selecting all: row 1 drops out, rows 0 and 2 come in.
    list->ToggleSelectionAll();
    EXPECT_EQ(list->GetNextSelected(-1), 0);
    EXPECT_EQ(list->GetNextSelected(0), 2);
    list->SetStateAll(LVIS_CUT);
    list->ClearState(LVIS_SELECTED | LVIS_CUT);
    EXPECT_EQ(list->GetNextSelected(-1), -1);
    EXPECT_EQ(list->GetItemState(0, LVIS_CUT), 0u);
    EXPECT_FALSE(list->ToggleSelected(-1));
}

// The summary window's part at the end of a label edit.
class EditOwner : public zl::ui::Window {
public:
    bool OnNotify(zl::ui::NMHDR& header, std::intptr_t*) override
    {
        // Other notifications are left unhandled. The check also makes the cast below valid, as
        // the code tells which structure the header belongs to.
        if (header.code != LVN_ENDLABELEDIT)
            return false;
        auto& edited = static_cast<NMLVENDLABELEDIT&>(header);
        list->SetTextOrDelete(edited.item, edited.text);
        return true;
    }
    CListCtrlEx* list = nullptr;
};

TEST_F(ListCtrlExTest, AnEditedLabelEndsAsItsOwnerDecides)
{
    EditOwner owner;
    owner.Attach(window.get());
    // Must be set before the first edit ends, as OnNotify dereferences it.
    owner.list = list;
    list->InsertTextItem(-1, "a");
    list->InsertTextItem(-1, "b");
    QAbstractItemModel* model = list->ReportView()->model();
    // Writing the edit role is what an item editor does when it commits, so this ends an edit
    // without opening one.
    model->setData(model->index(0, 0), QString("renamed"), Qt::EditRole);
    EXPECT_EQ(list->GetItemText(0, 0), "renamed");
    model->setData(model->index(1, 0), QString(), Qt::EditRole);
    EXPECT_EQ(list->GetItemCount(), 1);
    // Row 1 was the last, so no row moves up into its place and the selection goes to row 0.
    EXPECT_EQ(list->GetNextSelected(-1), 0);
}

// The list's parent, recording the right clicks it is sent.
class Parent : public QWidget {
public:
    std::vector<QPoint> clicks;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::RightButton)
            clicks.push_back(event->position().toPoint());
    }
};

TEST(ListCtrlExMenu, TheKeyboardsMenuRequestIsARightClickAtTheFocusedRow)
{
    zl::test::qtApp();
    Parent parent;
    parent.resize(300, 200);
    auto* list = new CListCtrlEx;
    // The offset of (10, 20) makes list and parent coordinates differ, so an unmapped point would
    // fail the last check.
    list->Create(LVS_OWNERDRAWFIXED, QRect(10, 20, 280, 170), &parent, 3, nullptr, nullptr,
                 nullptr);
    list->InsertColumn(0, "Name", 100, LVCFMT_LEFT);
    for (int i = 0; i < 3; ++i)
        list->InsertTextItem(-1, "row");
    list->SetStateBits(1, LVIS_FOCUSED);
    parent.show();
    // The request carries (0, 0), so the place of the click has to come from row 1, which is
    // focused but not selected.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(list->ActiveView(), &request);
    ASSERT_EQ(parent.clicks.size(), 1u);
    // A row centre at (50, 30) in the list, for example, has to arrive as (60, 50).
    EXPECT_EQ(parent.clicks[0], list->mapTo(&parent, list->GetItemRect(1).center()));
}

}  // namespace
