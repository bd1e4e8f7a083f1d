#pragma once

// What scripts/demo and scripts/bench ask of a run where no one looks at the window: once the
// site's file list has been filled and the session is idle (or after a time-out), the main
// window is saved as a PNG file (HAULMARK_SHOT names the file), or "ready" is written to the
// standard output once the window is painted (HAULMARK_READY is set), and the program ends.

#include <string>

namespace zl::browser {

inline constexpr const char* kDemoShotVariable = "HAULMARK_SHOT";
inline constexpr const char* kReadyVariable = "HAULMARK_READY";

void StartDemoShot(const std::string& path);
void StartReadyReport();

}  // namespace zl::browser
