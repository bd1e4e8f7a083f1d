#pragma once

// Heap copies of texts: null for a null text or when no memory is left.

#include <cstddef>
#include <memory>

namespace zl::engine {

[[nodiscard]] std::unique_ptr<char[]> StrDup(const char* text);
// The first n characters (fewer when the text ends before) and a terminating NUL.
[[nodiscard]] std::unique_ptr<char[]> StrDupN(const char* text, std::size_t n);

}  // namespace zl::engine
