#pragma once

// A dialog's drop-down filled from its history (browser/history/history.h).

#include <string_view>

class QWidget;

namespace zl::browser {

// Fills combo box `comboId` of `dialog` with HistoryEntries(prefix, count); a combo box that
// already holds items is left alone.
void FillHistory(QWidget* dialog, std::string_view prefix, int comboId, int count);

}  // namespace zl::browser
