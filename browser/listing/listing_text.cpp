#include "browser/listing/listing_text.h"

#include <limits>

namespace zl::browser {

std::int64_t DecimalValue(std::string_view text)
{
    std::size_t i = SkipBlanks(text, 0);
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    constexpr std::uint64_t limit = std::numeric_limits<std::int64_t>::max();
    std::uint64_t value = 0;
    const char* p = text.data() + i;
    const char* const end = text.data() + text.size();
    // Up to 18 digits stay below the limit: no test for it.
    for (const char* fast = end - p > 18 ? p + 18 : end; p < fast; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            return negative ? -std::int64_t(value) : std::int64_t(value);
        value = value * 10 + digit;
    }
    for (; p < end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        if (value > (limit - digit) / 10)
            return negative ? -std::int64_t(limit) : std::int64_t(limit);
        value = value * 10 + digit;
    }
    return negative ? -std::int64_t(value) : std::int64_t(value);
}

}  // namespace zl::browser
