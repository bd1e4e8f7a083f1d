#pragma once

// The caller's request value that travels with a command and comes back through
// CommNotify::FreeRequest when the command finishes.

#include <cstdint>

namespace zl::engine {

using Request = std::intptr_t;

inline constexpr Request kNoRequest = 0;
// Clears the session's halt flag when its command finishes; never reported back.
inline constexpr Request kRequestClearHalt = -1;
// Marks the session halted even on success; never reported back.
inline constexpr Request kRequestHalt = -2;

}  // namespace zl::engine
