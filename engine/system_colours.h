#pragma once

// The desktop's window and window-text colours as Windows colour values (0x00BBGGRR), which the
// options record keeps among its reserved values. The engine has no GUI: the program hands the
// desktop's palette in at start-up, so that the record's bytes never depend on a window system.

#include <cstdint>

namespace zl::engine {

struct SystemColours {
    std::uint32_t window = 0x00FFFFFF;
    std::uint32_t windowText = 0x00000000;
};

void SetSystemColours(SystemColours colours);
[[nodiscard]] SystemColours GetSystemColours();

}  // namespace zl::engine
