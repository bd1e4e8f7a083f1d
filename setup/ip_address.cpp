/*
 * Checks whether text is a complete or an unfinished IPv4 address, and cuts an address off after
 * its last dot.
 */
#include "setup/ip_address.h"

#include <algorithm>

namespace zl::setup {

bool IsIpv4Address(std::string_view text)
{
    int parts = 0;
    while (true) {
        std::size_t digits = 0;
        int value = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            value = value * 10 + (text[digits] - '0');
            ++digits;
            // Stopping at the fourth digit also keeps the value from overflowing on long input.
            if (digits > 3)
                return false;
        }
        if (digits == 0 || value > 255)
            return false;
        ++parts;
        text.remove_prefix(digits);
        if (text.empty())
            return parts == 4;
        // A dot after the fourth part fails, as in "1.2.3.4."; after an earlier part, the next
        // round needs a digit.
        if (text.front() != '.' || parts == 4)
            return false;
        text.remove_prefix(1);
    }
}

bool IsIpv4AddressStart(std::string_view text)
{
    if (text.empty() || IsIpv4Address(text))
        return false;
    // Completed with the smallest parts it lacks, it is an address.
    std::string completed(text);
    if (completed.back() == '.')
        completed += '0';
    for (std::size_t dots = std::count(completed.begin(), completed.end(), '.'); dots < 3; ++dots)
        completed += ".0";
    return IsIpv4Address(completed);
}

std::string AddressPrefix(std::string_view address)
{
    const std::size_t dot = address.rfind('.');
    return std::string(dot == std::string_view::npos ? address : address.substr(0, dot + 1));
}

}  // namespace zl::setup
