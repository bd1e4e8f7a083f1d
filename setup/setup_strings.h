#pragma once

// The setup library's own string table.

#include <string>

namespace zl::setup {

inline constexpr unsigned kStrGeneralKey = 32774;
inline constexpr unsigned kStrHomePath = 32775;
inline constexpr unsigned kStrUserName = 32776;
inline constexpr unsigned kStrCompanyName = 32777;
inline constexpr unsigned kStrProductVersion = 32780;
inline constexpr unsigned kStrDisplayName = 32781;
inline constexpr unsigned kStrUninstallString = 32782;
inline constexpr unsigned kStrUninstallKey = 32783;
inline constexpr unsigned kStrAppPathsKey = 32785;

// A string of the setup library's table; "" when there is none.
[[nodiscard]] std::string SetupString(unsigned id);

}  // namespace zl::setup
