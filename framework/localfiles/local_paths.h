#pragma once

// Local folder paths, in the native form ('/' between the parts).

#include <string>
#include <string_view>

namespace zl::fw {

// Creates every folder along `path`, then the path itself. Each '/' ends a folder to create
// (a run of them counts once, and the empty text before a leading one is skipped). Every
// failure (an existing folder, no permission) is ignored.
void CreateDirectoryPath(std::string_view path);

// The user's own download folder as the desktop names it (XDG_DOWNLOAD_DIR in user-dirs.dirs),
// else ~/Downloads; the home folder when there is no home for it.
[[nodiscard]] std::string UserDownloadFolder();
// Where downloads go: the suite's "DownloadPath" when the user set one and it exists, else
// the user's download folder.
[[nodiscard]] std::string DownloadFolder();

}  // namespace zl::fw
