#pragma once

// One debug trace line for a failed registry call, in the category "zl.registry"; `format`
// begins with "Error %lX".

namespace zl::fw {

[[gnu::format(printf, 1, 2)]] void TraceRegistryError(const char* format, ...);

}  // namespace zl::fw
