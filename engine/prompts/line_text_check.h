#pragma once

// Data-exchange check for a text that goes onto the control connection.

#include "platform/ui/data_exchange.h"

#include <string>

namespace zl::engine {

// Refuses, when saving, a text with CR, LF or NUL: it would start a second command line.
void DDV_LineText(zl::ui::DataExchange* dx, const std::string& value);

}  // namespace zl::engine
