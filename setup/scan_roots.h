#pragma once

// Where the installation folder page looks for an earlier installation: by default the user's
// home and the local file systems' mount points; network and pseudo file systems are left out,
// since walking them is slow or endless and an installation is never there.

#include <string>
#include <string_view>
#include <vector>

namespace zl::setup {

// The mount points of the local file systems in a mount table ("/proc/self/mounts" form:
// source, mount point with octal escapes, type, ...), in table order.
[[nodiscard]] std::vector<std::string> LocalMountPoints(std::string_view mountTable);

// The home folder, then the local mount points of this system.
[[nodiscard]] std::vector<std::string> DefaultScanRoots();

// The user's trash: $XDG_DATA_HOME/Trash, else ~/.local/share/Trash.
[[nodiscard]] std::string UserTrashFolder();

// The roots in use: the default ones unless others were set.
[[nodiscard]] std::vector<std::string> ScanRoots();
// Sets the roots (empty: the default ones again).
void SetScanRoots(std::vector<std::string> roots);

}  // namespace zl::setup
