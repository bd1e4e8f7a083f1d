#pragma once

// Small text tests shared by the listing formats. Listing lines are bytes: only ASCII is
// classified, so multi-byte characters stay whole inside names.

#include <cstddef>
#include <cstdint>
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
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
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

// The decimal value at the start of the text (after blanks, with a sign), as atoi reads it;
// 0 when there is none, held at the 64-bit limits.
[[nodiscard]] std::int64_t DecimalValue(std::string_view text);

}  // namespace zl::browser
