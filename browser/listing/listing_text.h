#pragma once

// Small text tests shared by the listing formats. Listing lines are bytes: only ASCII is
// classified, so multi-byte characters stay whole inside names.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zl::browser {

[[nodiscard]] constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

[[nodiscard]] constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

[[nodiscard]] constexpr bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

[[nodiscard]] constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           EqualsNoCase(std::string_view(text.data(), prefix.size()), prefix);
}

// The high bit of each of eight bytes (read as a little-endian number) that is an ASCII digit.
[[nodiscard]] constexpr std::uint64_t DigitBits(std::uint64_t bytes)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t high = 0x8080808080808080u;
    const std::uint64_t low7 = bytes & ~high;
    // Seven-bit sums cannot carry into the next byte.
    const std::uint64_t atLeast0 = low7 + (0x80 - '0') * ones;
    const std::uint64_t above9 = low7 + (0x80 - '9' - 1) * ones;
    return atLeast0 & ~above9 & ~bytes & high;
}

// The number of eight digit values (0 to 9, one per byte), the first in the lowest byte.
[[nodiscard]] constexpr std::uint64_t EightDigitsValue(std::uint64_t digits)
{
    digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FFu;
    digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFFu;
    return (digits * 10000 + (digits >> 32)) & 0xFFFFFFFFu;
}

// Eight bytes of the text from `at` as a little-endian number: the first in the lowest byte.
[[nodiscard]] inline std::uint64_t LoadEight(const char* at)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, at, 8);
    if constexpr (std::endian::native == std::endian::big)
        bytes = __builtin_bswap64(bytes);
    return bytes;
}

// The position of the first blank at or after `from`, or the text's length.
[[nodiscard]] constexpr std::size_t FindBlank(std::string_view text, std::size_t from)
{
    while (from < text.size() && !IsBlank(text[from]))
        ++from;
    return from;
}

// The position of the first character at or after `from` that is no blank, or the length.
[[nodiscard]] constexpr std::size_t SkipBlanks(std::string_view text, std::size_t from)
{
    while (from < text.size() && IsBlank(text[from]))
        ++from;
    return from;
}

// The text without the run of CR and LF characters at its end.
[[nodiscard]] constexpr std::string_view TrimLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    return line;
}

// The decimal value at the start of the text (after blanks, with a sign), as atoi reads it;
// 0 when there is none, held at the 64-bit limits.
[[nodiscard]] std::int64_t DecimalValue(std::string_view text);

}  // namespace zl::browser
