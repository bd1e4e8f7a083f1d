#pragma once

// A string of a resource module used as a template with inserts %1, %2, ... (as FormatMessage
// reads it): each insert is copied as it stands and never read again as a template, "%%"
// gives "%", and the result is at most 1023 bytes (whole characters).

#include "platform/module/module.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace zl::fw {

[[nodiscard]] std::string FormatResString(zl::HINSTANCE module, unsigned id,
                                          std::initializer_list<std::string_view> inserts);

// The same with the template given.
[[nodiscard]] std::string FormatInserts(std::string_view format,
                                        std::initializer_list<std::string_view> inserts);

}  // namespace zl::fw
