#pragma once

// Shortens a path to a width the way a path ellipsis does: the start of the path is kept as
// far as it fits, then "..." and the last component, which is always kept whole.

#include <functional>
#include <string>
#include <string_view>

namespace zl::browser {

// `width` measures a text; the path is changed in place when it is wider than `maxWidth`.
void ShortenPath(std::string& path, int maxWidth,
                 const std::function<int(std::string_view)>& width);

}  // namespace zl::browser
