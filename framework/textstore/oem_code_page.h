#pragma once

// The characters of the DOS (OEM) code page 437, which servers' hexadecimal escapes name.

namespace zl::fw {

// The Unicode character of OEM code `code` (0 to 255); codes below 0x80 are ASCII.
[[nodiscard]] char32_t OemToUnicode(unsigned char code);

}  // namespace zl::fw
