// Any text as typed into an address field of the TCP/IP pages: an address that passes is
// four numbers of 0 to 255 that write it back, its prefix ends after its third dot, and the
// four numbers of the input's first bytes, written out, always pass.

#include "setup/ip_address.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zl::setup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (IsIpv4Address(text)) {
        zl::fuzz::Check(text.size() >= 7 && text.size() <= 15, "an address is 7 to 15 characters");
        const char* at = text.data();
        const char* const end = text.data() + text.size();
        for (int part = 0; part < 4; ++part) {
            unsigned value = 256;
            const auto [next, error] = std::from_chars(at, end, value);
            zl::fuzz::Check(error == std::errc() && next > at && next - at <= 3 && value <= 255,
                            "an address is four numbers of 0 to 255");
            at = next;
            if (part < 3) {
                zl::fuzz::Check(at < end && *at == '.', "the numbers are joined by dots");
                ++at;
            }
        }
        zl::fuzz::Check(at == end, "nothing follows the fourth number");
        const std::string prefix = AddressPrefix(text);
        zl::fuzz::Check(text.starts_with(prefix) && prefix.ends_with('.') &&
                            std::count(prefix.begin(), prefix.end(), '.') == 3,
                        "the prefix ends after the third dot");
    }
    if (size >= 4) {
        const std::string address = std::to_string(data[0]) + '.' + std::to_string(data[1]) + '.' +
                                    std::to_string(data[2]) + '.' + std::to_string(data[3]);
        zl::fuzz::Check(IsIpv4Address(address), "an address written out passes");
        zl::fuzz::Check(!IsIpv4Address(address + '.') && !IsIpv4Address(' ' + address) &&
                            !IsIpv4Address(address + ".1"),
                        "nothing may follow or lead");
    }
    return 0;
}
