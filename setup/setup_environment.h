#pragma once

// What the library's own code asks of where it runs: its module, the platform it reports, the
// system's version key and the folder it was loaded from. Not exported (see zeph_setup.h).

#include "platform/module/module.h"

#include <string>

namespace zl::setup {

// The library's own module (its strings and bitmaps).
[[nodiscard]] zl::HINSTANCE GetModuleInstance();
inline constexpr int kPlatformMultiUser = 2;
// As the install sequence reads it: 2, a multi-user system.
[[nodiscard]] int GetPlatformId();
// The registry key of the system's version values (registered owner, program files folder)
// for that platform.
[[nodiscard]] std::string SystemVersionKey();

// The folder the library was loaded from.
[[nodiscard]] std::string LibraryFolder();

}  // namespace zl::setup
