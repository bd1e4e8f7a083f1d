#pragma once

// A text of the library's own string table.

#include <string>

namespace zl::dialing {

// "" when the table has no such string.
[[nodiscard]] std::string LibraryString(unsigned id);

}  // namespace zl::dialing
