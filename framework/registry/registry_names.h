#pragma once

#include <string>

namespace zl::fw {

// The company and product names of the suite's registry key: strings 1 and 2 of the resource
// library, empty while it is not loaded.
extern std::string g_strCompany;
extern std::string g_strProduct;

// Fills the names from g_hResources. Called by LoadResourceLibrary right after the library is
// loaded, never from a static initialiser, whose order against the library's loading is not fixed.
void InitRegistryNames();

}  // namespace zl::fw
