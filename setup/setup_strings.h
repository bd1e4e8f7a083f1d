/*
 * Ids for the string table and the function that turns an id into text; an id added here also
 * needs its entry in the table in setup_strings.cpp.
 */
#pragma once

// The setup library's own string table.

#include <string>

namespace zl::setup {

// A font family name: TitleFont looks it up among the installed families and turns to a serif face
// when it is not listed.
inline constexpr unsigned kStrTitleFontFace = 1;
inline constexpr unsigned kStrNoUserName = 120;
inline constexpr unsigned kStrInformation = 121;
inline constexpr unsigned kStrNtVersionKey = 122;
inline constexpr unsigned kStrVersionKey = 123;
inline constexpr unsigned kStrEarlierInstallFound = 124;
inline constexpr unsigned kStrProgramFilesDir = 125;
inline constexpr unsigned kStrInstallFolderName = 126;
inline constexpr unsigned kStrNoEarlierInstall = 127;
// The name of a registry value, not a text to show; the user information page reads it when the
// record has no user name yet.
inline constexpr unsigned kStrRegisteredOwner = 128;
// Carries its own line end, so SummaryText can append the first component directly after it.
inline constexpr unsigned kStrSummaryHead = 129;
inline constexpr unsigned kStrRegisteredOrganization = 130;
inline constexpr unsigned kStrGeneralKey = 32774;
inline constexpr unsigned kStrHomePath = 32775;
inline constexpr unsigned kStrUserName = 32776;
inline constexpr unsigned kStrCompanyName = 32777;
inline constexpr unsigned kStrProductVersion = 32780;
inline constexpr unsigned kStrDisplayName = 32781;
inline constexpr unsigned kStrUninstallString = 32782;
inline constexpr unsigned kStrUninstallKey = 32783;
inline constexpr unsigned kStrInstallDirectory = 32784;
inline constexpr unsigned kStrAppPathsKey = 32785;

// A string of the setup library's table; "" when there is none.
[[nodiscard]] std::string SetupString(unsigned id);

}  // namespace zl::setup
