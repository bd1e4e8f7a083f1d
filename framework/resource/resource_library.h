#pragma once

// The resource library "Resources.dll": the suite's product texts and two dialog templates
// (ids in resource_ids.h), loaded once at start-up and kept for the program's life.

#include "framework/resource/resource_ids.h"
#include "platform/module/module.h"

namespace zl::fw {

// Null until loaded, and when it could not be loaded.
extern zl::HINSTANCE g_hResources;

// Start-up, in the application base's constructor: loads the library into g_hResources and
// then fills the registry names from it, so the names never precede the library. False when
// it cannot be loaded; start-up then stops with "Resources.dll not found.".
bool LoadResourceLibrary();

// The application base's destructor.
void FreeResourceLibrary();

}  // namespace zl::fw
