#pragma once

// Key and value names as the registry compares them.

#include <string>
#include <string_view>
#include <vector>

namespace zl::reg {

// The components of a key path written with backslashes. Leading, trailing and doubled
// backslashes separate nothing, so "\Software\x\" and "Software\x" name one key.
std::vector<std::string_view> SplitKeyPath(std::string_view path);

// The form in which names are compared and sorted: ASCII letters in upper case, every other
// byte as it is. Upper case rather than lower case, so that '_' sorts after the letters as it
// does in the Windows registry.
std::string FoldName(std::string_view name);

}  // namespace zl::reg
