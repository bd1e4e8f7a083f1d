#pragma once

// ItemList: the list of names that passes between the panes, the dialogs, the document and the
// engine. It has a fixed number of slots (changed only by Resize), each empty or holding a name
// with a short typed tail, and a cursor for walking it.
//
// A tail is nothing, a 32-bit number, a detail record, or a text of at most 254 bytes (255
// with its NUL, the most a tail holds). A longer text is refused, never cut: a remote path
// that was cut would name another file.

#include "engine/item_details.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zl::engine {

using ItemData =
    std::variant<std::monostate, std::int32_t, std::shared_ptr<ItemDetails>, std::string>;

class ItemList {
public:
    static constexpr std::size_t kMaxDataLength = 255;
    static constexpr std::size_t kMaxTextLength = kMaxDataLength - 1;

    // A list that is not valid until Init.
    ItemList() = default;
    explicit ItemList(int size) { (void)Init(size); }
    // One filled slot per name, no tails, cursor at 0.
    ItemList(std::initializer_list<std::string_view> names);
    ItemList(int count, const char* const* names);
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;
    ItemList(ItemList&&) noexcept = default;
    ItemList& operator=(ItemList&&) noexcept = default;

    // size empty slots, cursor 0; false (the list not valid) for a negative size or no memory.
    [[nodiscard]] bool Init(int size);

    // Replaces the slot's item. False for an index out of range, a text tail longer than
    // kMaxTextLength or no memory; the slot is then empty (out of range: untouched).
    bool SetAt(int index, std::string_view name, ItemData data = {});
    bool SetAtLong(int index, std::string_view name, std::int32_t value);
    // SetAt at the cursor, then the cursor moves on, also when SetAt failed.
    bool Add(std::string_view name, ItemData data = {});
    bool AddLong(std::string_view name, std::int32_t value);

    // The name at the cursor (null for an empty slot, or at the end) and its tail; the cursor
    // moves on with advance, also past an empty slot.
    const std::string* GetNext(bool advance, const ItemData** data = nullptr);
    // As GetNext; *value is the tail's number, none when the tail holds no number.
    const std::string* GetNextLong(bool advance, std::optional<std::int32_t>* value);
    // index -1 is the cursor; null for an empty slot or an index out of range.
    [[nodiscard]] const std::string* GetAt(int index, const ItemData** data = nullptr) const;
    const std::string* GetAtLong(int index, std::optional<std::int32_t>* value) const;

    // -1 rewinds (true); a filled slot becomes the cursor (true); otherwise false and the
    // cursor stays.
    bool Seek(int index);
    ItemList& Advance();

    // Keeps the first min(count, n) slots; new slots are empty; the cursor is not changed
    // (but never beyond the end). False, the list unchanged, when there is no memory.
    bool Resize(int n);
    // This list gets other's count and other's names, without tails, up to other's first empty
    // slot; the rest of its slots are empty. Other's cursor is restored when it was at a
    // filled slot.
    ItemList& Copy(ItemList& other);

    [[nodiscard]] int GetCount() const { return static_cast<int>(m_slots.size()); }
    [[nodiscard]] bool IsValid() const { return m_valid; }
    [[nodiscard]] int GetCursor() const { return m_cursor; }

private:
    struct Item {
        std::string name;
        ItemData data;
    };

    [[nodiscard]] const Item* ItemAt(int index) const;
    static std::optional<std::int32_t> LongOf(const ItemData* data);

    std::vector<std::unique_ptr<Item>> m_slots;
    int m_cursor = 0;
    bool m_valid = false;
};

}  // namespace zl::engine
