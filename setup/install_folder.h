#pragma once

// Whether the suite can go into a folder: the folder, or the nearest of its parents that
// exists, takes a new file. Nothing is created: the installation makes the folder, so that a
// wizard left with Back or Cancel leaves no folder behind.

#include <string>

namespace zl::setup {

// False when the folder cannot be made or nothing can be written into it. The probe file has
// a name of its own, created exclusively and removed at once, so no file of the user's is ever
// truncated or removed.
[[nodiscard]] bool CanInstallInto(const std::string& folder);

}  // namespace zl::setup
