#include "setup/setup_strings.h"

#include "platform/module/module_table.h"

namespace zl::setup {

namespace {

const zl::ModuleStrings strings{
    {kStrGeneralKey, "Software\\Quillon\\Zephline\\CurrentVersion\\General"},
    {kStrHomePath, "HomePath"},
    {kStrUserName, "UserName"},
    {kStrCompanyName, "CompanyName"},
    {kStrProductVersion, "Zephline 7.0"},
    {kStrDisplayName, "DisplayName"},
    {kStrUninstallString, "UninstallString"},
    {kStrUninstallKey, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zephline"},
    {kStrAppPathsKey, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths"},
};

}  // namespace

std::string SetupString(unsigned id)
{
    char buffer[256];
    return zl::LoadString(zl::LinkedLibraryModule(), id, buffer, sizeof buffer) > 0 ? buffer : "";
}

}  // namespace zl::setup
