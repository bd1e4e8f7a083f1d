#pragma once

// Filters for the file dialogs, in the form "Text (*.txt)|*.txt|All Files (*.*)|*.*||".

#include <string>
#include <string_view>

namespace zl::fw {

// extensions and typeNames are "|"-separated lists read in step ("txt|doc", "Text|Word"):
// one pair per extension, in the given order, then All Files. The default extension is the
// first one, lower-cased ("" when there is none).
void BuildFilter(std::string_view extensions, std::string_view typeNames, std::string* filter,
                 std::string* defaultExtension);

}  // namespace zl::fw
