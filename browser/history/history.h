#pragma once

// The texts last typed into a dialog's drop-down, kept in the profile section "Recent Lists" as
// the string values <prefix>1 (the most recent) to <prefix>10.

#include <string>
#include <string_view>
#include <vector>

namespace zl::browser {

inline constexpr const char* kRecentLists = "Recent Lists";

// <prefix>1 .. <prefix><count>, up to the first missing or empty value.
[[nodiscard]] std::vector<std::string> HistoryEntries(std::string_view prefix, int count);

// Records `text` as the most recent entry: a text already in the list moves to the top without
// a duplicate, a new one pushes the others down and the tenth is lost. An empty text is not
// recorded, since it would end the list.
void AddHistory(std::string_view prefix, const std::string& text);

}  // namespace zl::browser
