#pragma once

// The library's own settings, under HKEY_CURRENT_USER\Software\Quillon\VRELDIALC.

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::dialing {

// False when the value is missing or of another type.
bool ReadDwordSetting(std::string_view name, std::uint32_t* value);
void WriteDwordSetting(std::string_view name, std::uint32_t value);
// "" when the value is missing or no text.
[[nodiscard]] std::string ReadStringSetting(std::string_view name);
void WriteStringSetting(std::string_view name, const std::string& value);

}  // namespace zl::dialing
