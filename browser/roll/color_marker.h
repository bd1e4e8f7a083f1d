#pragma once

// Colour changes embedded in the text of a roll window: six bytes, 0x01, a mask byte (bit 7
// always set, bit i set when byte i of the colour is zero), then the colour's four bytes low
// byte first with every zero byte written as 0xFF. A marker never holds a zero byte, so it
// can stand inside a NUL-terminated text.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zl::browser {

using COLORREF = std::uint32_t;  // 0x00BBGGRR

inline constexpr char kColorMarkerLead = '\x01';
inline constexpr std::size_t kColorMarkerSize = 6;

// Writes a marker for `colour` and a terminating zero (7 bytes) into `buffer` and answers 0;
// answers 7 without writing when the buffer is null or smaller than that.
int MakeColorMarker(char* buffer, int size, COLORREF colour);
int MakeColorMarker(char* buffer, int size, std::uint8_t red, std::uint8_t green,
                    std::uint8_t blue);

// The colour of a marker: `marker` holds its six bytes, the lead byte first.
[[nodiscard]] COLORREF DecodeColorMarker(std::string_view marker);

}  // namespace zl::browser
