/*
 * Reads a signed decimal number from the front of a text in one pass: blocks of eight digits
 * first, then single digits, then digits that need an overflow test. The first non-digit ends the
 * number, and the sign is applied last.
 */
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
    // Up to 18 digits stay below the limit: no test for it. The first 16 are read eight at a
    // time where eight bytes are there.
    const char* const fast = end - p > 18 ? p + 18 : end;
    for (const char* const eights = p + 16; p + 8 <= fast && p + 8 <= eights; p += 8) {
        const std::uint64_t bytes = LoadEight(p);
        // A block with a non-digit is left to the next loop, which takes its leading digits.
        if (DigitBits(bytes) != 0x8080808080808080u)
            break;
        value = value * 100000000 + EightDigitsValue(bytes - 0x3030303030303030u);
    }
    for (; p < fast; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            return negative ? -std::int64_t(value) : std::int64_t(value);
        value = value * 10 + digit;
    }
    for (; p < end; ++p) {
        const unsigned digit = unsigned(static_cast<unsigned char>(*p)) - '0';
        if (digit > 9)
            break;
        // Tested before multiplying, so value never passes the limit: after 922337203685477580 a 7
        // still fits, an 8 returns the limit.
        if (value > (limit - digit) / 10)
            return negative ? -std::int64_t(limit) : std::int64_t(limit);
        value = value * 10 + digit;
    }
    return negative ? -std::int64_t(value) : std::int64_t(value);
}

}  // namespace zl::browser
