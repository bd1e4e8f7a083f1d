#pragma once

// Data-exchange checks for texts that go onto the control connection.

#include "platform/ui/dialogs/data_exchange.h"

#include <string>

namespace zl::engine {

// Refuses, when saving, a text with CR, LF or NUL: it would start a second command line.
// DDV_LineText speaks of the log-on's user name and password, DDV_SingleLine of any field.
void DDV_LineText(zl::ui::DataExchange* dx, const std::string& value);
void DDV_SingleLine(zl::ui::DataExchange* dx, const std::string& value);
// DDX_Text of a field that holds one line, then DDV_SingleLine.
void DDX_SingleLine(zl::ui::DataExchange* dx, int id, std::string& value);

}  // namespace zl::engine
