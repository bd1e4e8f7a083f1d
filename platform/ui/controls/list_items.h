#pragma once

// The item calls that Win32's list and combo boxes answer alike. `Box` gives IsSorted(),
// count(), Insert(index, text), Texts() (for the searches), GetItemData and SetItemData.

#include "platform/ui/controls/list_search.h"
#include "platform/ui/controls/qt_text.h"

#include <cstdint>
#include <string_view>

namespace zl::ui {

template <typename Box>
class ListItems {
public:
    // The index of the new item: its sorted place, or the end.
    int AddString(std::string_view text)
    {
        const QString item = ToQString(text);
        const int count = Self().count();
        const int index = Self().IsSorted() ? SortedInsertIndex(count, Self().Texts(), item)
                                            : count;
        Self().Insert(index, item);
        return index;
    }

    // At `index` (-1: the end), also in a sorted box; LB_ERR (CB_ERR) for a bad index.
    int InsertString(int index, std::string_view text)
    {
        if (index < -1 || index > Self().count())
            return LB_ERR;
        const int at = index < 0 ? Self().count() : index;
        Self().Insert(at, ToQString(text));
        return at;
    }

    [[nodiscard]] void* GetItemDataPtr(int index) const
    {
        return reinterpret_cast<void*>(Self().GetItemData(index));
    }
    bool SetItemDataPtr(int index, void* data)
    {
        return Self().SetItemData(index, reinterpret_cast<std::uintptr_t>(data));
    }

    // Case-insensitive searches after `start` (-1: from the top), wrapping round.
    [[nodiscard]] int FindString(int start, std::string_view prefix) const
    {
        return FindItem(Self().count(), Self().Texts(), start, ToQString(prefix), false);
    }
    [[nodiscard]] int FindStringExact(int start, std::string_view text) const
    {
        return FindItem(Self().count(), Self().Texts(), start, ToQString(text), true);
    }

private:
    Box& Self() { return static_cast<Box&>(*this); }
    const Box& Self() const { return static_cast<const Box&>(*this); }
};

}  // namespace zl::ui
