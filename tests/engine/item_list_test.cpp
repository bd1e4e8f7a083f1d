/*
 * Checks the list of names that the item commands work through. A list has a fixed number of
 * slots, some of which may be empty, and one cursor that adding, seeking and walking share. A slot
 * may carry a tail beside its name: a number, a text or shared details. The end is told by
 * comparing the cursor with the count, because a null name can also mean an empty slot.
 */
#include "engine/item_list.h"

#include <gtest/gtest.h>

namespace {

using zl::engine::ItemData;
using zl::engine::ItemDetails;
using zl::engine::ItemList;

// The names a walk from the start gives, "-" for an empty slot; the cursor is left at the end.
std::vector<std::string> Walk(ItemList& list)
{
    // Empty slots give null as well, so the loop goes by the cursor; stopping at the first null
    // would miss names behind a gap.
    std::vector<std::string> names;
    list.Seek(-1);
    while (list.GetCursor() < list.GetCount()) {
        const std::string* name = list.GetNext(true);
        names.push_back(name != nullptr ? *name : "-");
    }
    EXPECT_EQ(list.GetNext(true), nullptr);
    return names;
}

TEST(ItemListTest, EmptySlotsAreWalkedOverAndCounted)
{
    ItemList list(3);
    ASSERT_TRUE(list.IsValid());
    EXPECT_TRUE(list.Add("a"));
    EXPECT_TRUE(list.Add("b"));
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "-"}));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetCursor(), 3);
    // Adding past the end fails and leaves the cursor at the end.
    EXPECT_FALSE(list.Add("c"));
    EXPECT_EQ(list.GetCursor(), 3);
    EXPECT_FALSE(list.SetAt(3, "c"));
    EXPECT_FALSE(list.SetAt(-1, "c"));
    EXPECT_TRUE(list.SetAt(0, "z"));
    EXPECT_EQ(*list.GetAt(0), "z");
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(list.GetAt(7), nullptr);
}

TEST(ItemListTest, SeekOnlyToFilledSlots)
{
    ItemList empty(0);
    // Seeking to -1 goes to the start and works even on a list without slots.
    EXPECT_TRUE(empty.Seek(-1));
    EXPECT_FALSE(empty.Seek(0));
    EXPECT_EQ(empty.GetNext(true), nullptr);

    ItemList list(3);
    list.Add("a");
    list.Add("b");
    EXPECT_TRUE(list.Seek(1));
    // Index -1 reads the slot at the cursor.
    EXPECT_EQ(*list.GetAt(-1), "b");
    // Slot 2 exists but is empty, and slot 3 does not exist. Both are refused and the cursor stays
    // at 1.
    EXPECT_FALSE(list.Seek(2));
    EXPECT_FALSE(list.Seek(3));
    EXPECT_EQ(list.GetCursor(), 1);
}

TEST(ItemListTest, ResizeKeepsTheFirstSlots)
{
    ItemList list{"a", "b"};
    ASSERT_TRUE(list.Resize(5));
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "-", "-", "-"}));
    ASSERT_TRUE(list.SetAt(4, "e"));
    ASSERT_TRUE(list.Resize(1));
    // The walk had left the cursor at 5; shrinking to one slot pulls it back to the new end.
    EXPECT_EQ(list.GetCursor(), 1);
    EXPECT_EQ(Walk(list), std::vector<std::string>{"a"});
    EXPECT_FALSE(list.Resize(-1));
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(ItemListTest, CopyStopsAtTheFirstEmptySlotAndDropsTails)
{
    ItemList other(4);
    other.AddLong("a", 7);
    other.AddLong("b", 8);
    // Leaves slot 2 empty, so "d" lands behind a gap.
    other.Advance();
    other.Add("d");
    ASSERT_TRUE(other.Seek(1));
    ItemList list{"x", "y", "z", "w", "v"};
    list.Copy(other);
    // The count is taken over from the source, but the names stop at the gap: "d" is not copied,
    // and the cursor rests on slot 2.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetCursor(), 2);
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "-", "-"}));
    // Given a value beforehand, so that it shows that the look-up clears it: the 7 stored with "a"
    // was not copied.
    std::optional<std::int32_t> value = 1;
    ASSERT_NE(list.GetAtLong(0, &value), nullptr);
    EXPECT_EQ(value, std::nullopt);
    EXPECT_EQ(other.GetCursor(), 1);
}

TEST(ItemListTest, TailsComeBackAsTheyWereStored)
{
    auto details = std::make_shared<ItemDetails>();
    details->sizeText = "5GB";
    // 5 * 2^30 = 5368709120, more than 32 bits hold.
    details->size = std::int64_t{5} << 30;
    ItemList list(5);
    list.AddLong("n", -2);
    list.Add("d", details);
    list.Add("t", std::string("/pub/dir/file"));
    list.Add("plain");

    list.Seek(-1);
    std::optional<std::int32_t> value;
    ASSERT_EQ(*list.GetNextLong(true, &value), "n");
    EXPECT_EQ(value, -2);
    const ItemData* data = nullptr;
    ASSERT_EQ(*list.GetNext(true, &data), "d");
    const auto* held = std::get_if<std::shared_ptr<ItemDetails>>(data);
    ASSERT_NE(held, nullptr);
    // The same object, not a copy: the list shares the details with its caller.
    EXPECT_EQ(held->get(), details.get());
    EXPECT_EQ((*held)->size, std::int64_t{5} << 30);
    ASSERT_EQ(*list.GetNext(true, &data), "t");
    EXPECT_EQ(std::get<std::string>(*data), "/pub/dir/file");
    // A name without a number gives no number, whatever its tail.
    value = 3;
    ASSERT_EQ(*list.GetNextLong(true, &value), "plain");
    EXPECT_EQ(value, std::nullopt);
    value = 3;
    ASSERT_NE(list.GetAtLong(1, &value), nullptr);
    EXPECT_EQ(value, std::nullopt);
}

TEST(ItemListTest, ATextTailTooLongIsRefusedNotCut)
{
    ItemList list(2);
    EXPECT_TRUE(list.SetAt(0, "fits", std::string(ItemList::kMaxTextLength, 'p')));
    const ItemData* data = nullptr;
    ASSERT_NE(list.GetAt(0, &data), nullptr);
    EXPECT_EQ(std::get<std::string>(*data).size(), ItemList::kMaxTextLength);
    EXPECT_FALSE(list.SetAt(0, "long", std::string(ItemList::kMaxTextLength + 1, 'p')));
    // The refused text also emptied the slot: "fits", stored there before, is gone.
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_FALSE(list.Add("long", std::string(300, 'p')));
    EXPECT_EQ(list.GetCursor(), 1);
}

}  // namespace
