#include "framework/registry/registry_names.h"

#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"

namespace zl::fw {

// The application object is a global whose constructor fills these names: they must be built
// before it whatever the order of the objects at link time. Not every compiler can build a
// std::string at compile time (clang with libstdc++ 12 cannot), so they come first by priority.
[[gnu::init_priority(101)]] std::string g_strCompany;
[[gnu::init_priority(101)]] std::string g_strProduct;

void InitRegistryNames()
{
    g_strCompany = LoadResString(g_hResources, IDS_RES_COMPANY);
    g_strProduct = LoadResString(g_hResources, IDS_RES_PRODUCT);
}

}  // namespace zl::fw
