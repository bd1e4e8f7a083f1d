#pragma once

// Whether a download may write over a local file that is there already.

#include <string>

namespace zl::browser {

// True when `path` names no file, when the suite does not ask ("ConfirmFileOverwrite" 0), or
// when the user agrees to replace it.
[[nodiscard]] bool MayReplaceLocalFile(const std::string& path);

}  // namespace zl::browser
