#pragma once

// The texts last typed into a dialog's drop-down, kept in the profile section "Recent Lists" as
// the string values <prefix>1 (the most recent) to <prefix>10.

#include <string>
#include <string_view>

class QWidget;

namespace zl::browser {

inline constexpr const char* kRecentLists = "Recent Lists";

// Fills combo box `comboId` of `dialog` with <prefix>1 .. <prefix><count>, up to the first
// missing or empty value; a combo box that already holds items is left alone.
void FillHistory(QWidget* dialog, std::string_view prefix, int comboId, int count);

// Records `text` as the most recent entry: a text already in the list moves to the top without
// a duplicate, a new one pushes the others down and the tenth is lost. An empty text is not
// recorded, since it would end the list for FillHistory.
void AddHistory(std::string_view prefix, const std::string& text);

}  // namespace zl::browser
