#pragma once

// Local folder paths, in the native form ('/' between the parts).

#include <string>
#include <string_view>

namespace zl::fw {

// Creates every folder along `path`, then the path itself. Each '/' ends a folder to create
// (a run of them counts once, and the empty text before a leading one is skipped). Every
// failure (an existing folder, no permission) is ignored.
void CreateDirectoryPath(std::string_view path);

}  // namespace zl::fw
