/*
 * Holds the two names for the suite's registry path and fills them from the resource library.
 */
#include "framework/registry/registry_names.h"

#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"

namespace zl::fw {

// Constant initialisation makes both strings usable, and empty, before dynamic initialisers run.
constinit std::string g_strCompany;
constinit std::string g_strProduct;

void InitRegistryNames()
{
    g_strCompany = LoadResString(g_hResources, IDS_RES_COMPANY);
    g_strProduct = LoadResString(g_hResources, IDS_RES_PRODUCT);
}

}  // namespace zl::fw
