#pragma once

// Unique temporary files in the manner of GetTempFileName: `<prefix><hex>.TMP` in a folder,
// created empty when the name is chosen, so that nobody else can take the name in between.
// The file is created exclusively (never through an existing name or link) and is readable
// and writable by its owner only, since it may come to hold a site.

#include <string>
#include <string_view>

namespace zl {

// The folder for temporary files, with a trailing '/': $TMPDIR, else /tmp.
[[nodiscard]] std::string GetTempPath();

// Creates an empty file `<folder><prefix><1 to 4 hex digits>.TMP` and gives its path. `folder`
// ends with '/' (or is empty for the current folder). False, with the reason in *error, when no
// name could be made there.
[[nodiscard]] bool GetTempFileName(std::string_view folder, std::string_view prefix,
                                   std::string* path, std::string* error = nullptr);

}  // namespace zl
