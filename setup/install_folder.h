#pragma once

// The installation folder made ready: it exists, with its missing parents, and a file can be
// created in it.

#include <string>

namespace zl::setup {

// False when the folder cannot be created or nothing can be written into it. The probe file
// has a name of its own, created exclusively, so no file of the user's is ever truncated or
// removed.
[[nodiscard]] bool PrepareInstallFolder(const std::string& folder);

}  // namespace zl::setup
