/*
 * Keeps names in heap-allocated items behind a vector of slots, where a null pointer is an empty
 * slot. Add fills slots at the cursor, and GetNext and GetAt read through the same cursor, so a
 * list that has just been filled must be rewound before it is walked. Index checks sit in SetAt
 * and ItemAt, which the other methods go through. The pointers handed out belong to the list and
 * last until their slot is replaced or dropped.
 */
#include "engine/item_list.h"

#include <algorithm>
#include <new>

namespace zl::engine {

ItemList::ItemList(std::initializer_list<std::string_view> names)
{
    if (!Init(static_cast<int>(names.size())))
        return;
    for (std::string_view name : names)
        Add(name);
    // Each Add moved the cursor on, so without this the first GetNext would find the end of the
    // list.
    m_cursor = 0;
}

ItemList::ItemList(int count, const char* const* names)
{
    if (!Init(count))
        return;
    for (int i = 0; i < count; ++i)
        Add(names[i] != nullptr ? std::string_view(names[i]) : std::string_view());
    m_cursor = 0;
}

bool ItemList::Init(int size)
{
    m_slots.clear();
    m_cursor = 0;
    m_valid = false;
    if (size < 0)
        return false;
    try {
        m_slots.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_valid = true;
    return true;
}

bool ItemList::SetAt(int index, std::string_view name, ItemData data)
{
    if (index < 0 || index >= GetCount())
        return false;
    std::unique_ptr<Item>& slot = m_slots[static_cast<std::size_t>(index)];
    // The old item is freed before the name is copied, so the name must not be a view into the
    // item being replaced.
    slot.reset();
    const auto* text = std::get_if<std::string>(&data);
    if (text != nullptr && text->size() > kMaxTextLength)
        return false;
    try {
        slot = std::make_unique<Item>(Item{std::string(name), std::move(data)});
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool ItemList::SetAtLong(int index, std::string_view name, std::int32_t value)
{
    return SetAt(index, name, value);
}

bool ItemList::Add(std::string_view name, ItemData data)
{
    const bool stored = SetAt(m_cursor, name, std::move(data));
    // A failed Add still uses up its slot, so the names after it keep their positions.
    Advance();
    return stored;
}

bool ItemList::AddLong(std::string_view name, std::int32_t value)
{
    return Add(name, value);
}

const ItemList::Item* ItemList::ItemAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_slots[static_cast<std::size_t>(index)].get();
}

std::optional<std::int32_t> ItemList::LongOf(const ItemData* data)
{
    if (const auto* number = data != nullptr ? std::get_if<std::int32_t>(data) : nullptr)
        return *number;
    return std::nullopt;
}

// Null means either an empty slot or the end; a caller that must tell them apart compares the
// cursor with the count. In both cases the data pointer is left as it was.
const std::string* ItemList::GetNext(bool advance, const ItemData** data)
{
    if (m_cursor >= GetCount())
        return nullptr;
    const Item* item = ItemAt(m_cursor);
    if (advance)
        ++m_cursor;
    if (item == nullptr)
        return nullptr;
    if (data != nullptr)
        *data = &item->data;
    return &item->name;
}

const std::string* ItemList::GetNextLong(bool advance, std::optional<std::int32_t>* value)
{
    const ItemData* data = nullptr;
    const std::string* name = GetNext(advance, &data);
    // A found name whose tail is no number sets the value to none, while a missing name leaves the
    // caller's value untouched.
    if (name != nullptr && value != nullptr)
        *value = LongOf(data);
    return name;
}

const std::string* ItemList::GetAt(int index, const ItemData** data) const
{
    const Item* item = ItemAt(index == -1 ? m_cursor : index);
    if (item == nullptr)
        return nullptr;
    if (data != nullptr)
        *data = &item->data;
    return &item->name;
}

const std::string* ItemList::GetAtLong(int index, std::optional<std::int32_t>* value) const
{
    const ItemData* data = nullptr;
    const std::string* name = GetAt(index, &data);
    if (name != nullptr && value != nullptr)
        *value = LongOf(data);
    return name;
}

bool ItemList::Seek(int index)
{
    if (index == -1) {
        m_cursor = 0;
        return true;
    }
    if (ItemAt(index) == nullptr)
        return false;
    m_cursor = index;
    return true;
}

ItemList& ItemList::Advance()
{
    if (m_cursor < GetCount())
        ++m_cursor;
    return *this;
}

bool ItemList::Resize(int n)
{
    if (n < 0)
        return false;
    if (n == GetCount())
        return true;
    // Growing may move the slots but not the items they point to, so names handed out earlier stay
    // valid unless shrinking drops their slot.
    try {
        m_slots.resize(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) {
        return false;
    }
    m_cursor = std::min(m_cursor, n);
    m_valid = true;
    return true;
}

ItemList& ItemList::Copy(ItemList& other)
{
    // When the resize fails, this list keeps its old names, and the caller gets no other sign of
    // it than the contents. The other list must not be this one, since the slots are emptied
    // before the names are read.
    if (!Resize(other.GetCount()))
        return *this;
    // A copy holds other's names only, never items this list had before.
    for (auto& slot : m_slots)
        slot.reset();
    const int remembered = other.m_cursor;
    m_cursor = 0;
    other.m_cursor = 0;
    while (const std::string* name = other.GetNext(false)) {
        Add(*name);
        other.Advance();
    }
    // If the other cursor stood at the end or on an empty slot, Seek fails and it stays where the
    // walk stopped. With slots a, b and empty and a cursor of 3, it ends at 2.
    other.Seek(remembered);
    return *this;
}

}  // namespace zl::engine
