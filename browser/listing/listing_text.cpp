#include "browser/listing/listing_text.h"

#include <limits>

namespace zl::browser {

namespace {

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::size_t FindBlank(std::string_view text, std::size_t from)
{
    while (from < text.size() && !IsBlank(text[from]))
        ++from;
    return from;
}

std::size_t SkipBlanks(std::string_view text, std::size_t from)
{
    while (from < text.size() && IsBlank(text[from]))
        ++from;
    return from;
}

std::int64_t DecimalValue(std::string_view text)
{
    std::size_t i = SkipBlanks(text, 0);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        if (value > (limit - digit) / 10)
            return negative ? -limit : limit;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace zl::browser
