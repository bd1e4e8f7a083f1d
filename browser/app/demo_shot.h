#pragma once

// The picture scripts/demo takes where there is no display to look at: once the site's file
// list has been filled and the session is idle (or after a time-out), the main window is saved
// as a PNG file and the program ends. Started only when HAULMARK_SHOT names the file.

#include <string>

namespace zl::browser {

inline constexpr const char* kDemoShotVariable = "HAULMARK_SHOT";

void StartDemoShot(const std::string& path);

}  // namespace zl::browser
