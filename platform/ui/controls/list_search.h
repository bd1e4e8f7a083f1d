#pragma once

// What Win32's list and combo boxes share: case-insensitive sorting and searching.

#include <QString>

#include <functional>

namespace zl::ui {

inline constexpr int LB_ERR = -1;
inline constexpr int CB_ERR = -1;

using ItemText = std::function<QString(int index)>;

// Where `text` goes in a sorted list of `count` items: after every item that compares
// less or equal, ignoring case (so "COM10" comes before "COM2").
[[nodiscard]] int SortedInsertIndex(int count, const ItemText& textAt, const QString& text);

// The first item after `start` (-1: from the top) that begins with `text` (or equals it when
// `exact`), ignoring case; the search wraps round to `start`. LB_ERR when none does.
[[nodiscard]] int FindItem(int count, const ItemText& textAt, int start, const QString& text,
                           bool exact);

}  // namespace zl::ui
