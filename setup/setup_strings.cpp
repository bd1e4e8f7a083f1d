/*
 * Holds the setup's texts, registry key paths and registry value names as one table of id and
 * string, and looks them up by id. SetupString does not read the table directly but asks
 * LoadString for the entry in the linked library's module.
 */
#include "setup/setup_strings.h"

#include "platform/module/module_table.h"

namespace zl::setup {

namespace {

// Each id should appear once. Entries that name registry keys or values are used for lookups and
// not just shown, so changing their spelling changes what is read or written.
const zl::ModuleStrings strings{
    {kStrTitleFontFace, "Times New Roman"},
    {kStrNoUserName, "You must enter a username before continuing."},
    {kStrInformation, "Information"},
    {kStrNtVersionKey, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"},
    {kStrVersionKey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion"},
    {kStrEarlierInstallFound, "A previous installation of ZephLine was found in ..."},
    {kStrProgramFilesDir, "ProgramFilesDir"},
    {kStrInstallFolderName, "Zephline 7.0"},
    {kStrNoEarlierInstall,
     "No previous instalations of ZephLine were found.\nZephLine will install to ..."},
    {kStrRegisteredOwner, "RegisteredOwner"},
    {kStrSummaryHead, "These Zephline components will be installed.\r\n"},
    {kStrRegisteredOrganization, "RegisteredOrganization"},
    {kStrGeneralKey, "Software\\Quillon\\Zephline\\CurrentVersion\\General"},
    {kStrHomePath, "HomePath"},
    {kStrUserName, "UserName"},
    {kStrCompanyName, "CompanyName"},
    {kStrProductVersion, "Zephline 7.0"},
    {kStrDisplayName, "DisplayName"},
    {kStrUninstallString, "UninstallString"},
    {kStrUninstallKey, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zephline"},
    {kStrInstallDirectory, "Installation Directory"},
    {kStrAppPathsKey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
};

}  // namespace

std::string SetupString(unsigned id)
{
    char buffer[256];
    // The buffer is uninitialised and is read only when LoadString reports a length above 0;
    // otherwise the result is "".
    return zl::LoadString(zl::LinkedLibraryModule(), id, buffer, sizeof buffer) > 0 ? buffer : "";
}

}  // namespace zl::setup
