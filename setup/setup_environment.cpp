/*
 * Tells the library's code which module, platform and folder it runs in.
 */
#include "setup/setup_environment.h"

#include "platform/module/module_table.h"
#include "setup/setup_strings.h"

#include <filesystem>

#include <dlfcn.h>

namespace zl::setup {

zl::HINSTANCE GetModuleInstance()
{
    return zl::LinkedLibraryModule();
}

int GetPlatformId()
{
    return kPlatformMultiUser;
}

std::string SystemVersionKey()
{
    return SetupString(GetPlatformId() == kPlatformMultiUser ? kStrNtVersionKey : kStrVersionKey);
}

std::string LibraryFolder()
{
    // dladdr names the loaded file that contains this function's own address. That name can be
    // relative, so it is made absolute before its folder is taken.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&LibraryFolder), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::absolute(info.dli_fname).parent_path().string();
}

}  // namespace zl::setup
