#pragma once

// A heap copy of a NUL-terminated text (length + 1 bytes); null for a null text.

#include <memory>

namespace zl::fw {

[[nodiscard]] std::unique_ptr<char[]> StrDupNew(const char* text);

}  // namespace zl::fw
