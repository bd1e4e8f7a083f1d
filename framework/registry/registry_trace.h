#pragma once

// One debug trace line for a failed registry call; `format` begins with "Error %lX". The lines
// go to the logging category zl.registry, off unless turned on (QT_LOGGING_RULES).

namespace zl::fw {

[[gnu::format(printf, 1, 2)]] void TraceRegistryError(const char* format, ...);

}  // namespace zl::fw
