#pragma once

#include "platform/module/module.h"

#include <string>

namespace zl::fw {

// String `id` of `module`'s string table, at most 1023 bytes (whole characters); "" when the
// module is null or has no such string.
[[nodiscard]] std::string LoadResString(zl::HINSTANCE module, unsigned id);

}  // namespace zl::fw
