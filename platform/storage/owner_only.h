#pragma once

// Files that may hold secrets (remembered passwords, card numbers) exist owner-only before any
// library opens them, in folders only their owner can enter.

#include <filesystem>
#include <string>

namespace zl {

// Makes every missing folder on the way, each 0700; false when one cannot be made.
[[nodiscard]] bool MakeOwnerOnlyFolders(const std::filesystem::path& folder);
// Creates the file 0600 unless it exists; false when it can be neither created nor found.
[[nodiscard]] bool CreateOwnerOnly(const std::string& path);

}  // namespace zl
