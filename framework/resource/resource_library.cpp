#include "framework/resource/resource_library.h"

#include "framework/registry/registry_names.h"

namespace zl::fw {

zl::HINSTANCE g_hResources = nullptr;

bool LoadResourceLibrary()
{
    // Loading again replaces the module, never keeps the old one loaded beside it.
    FreeResourceLibrary();
    g_hResources = zl::LoadLibrary("Resources.dll");
    InitRegistryNames();
    return g_hResources != nullptr;
}

void FreeResourceLibrary()
{
    zl::FreeLibrary(g_hResources);
    g_hResources = nullptr;
}

}  // namespace zl::fw
