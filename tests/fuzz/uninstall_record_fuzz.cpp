// An uninstall record as a damaged or foreign file holds it, and entries of any key written
// into it: every entry written reads back with the value it was last given, whatever its key
// (one that begins with "[" or holds "=" or ":" included), and writing one never loses another.
// The input is the record's text, then entries of four fields (section, key, value, tag), all
// parts separated by zero bytes.

#include "setup/setlib/uninstall_record.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

std::vector<std::string_view> Parts(std::string_view data)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t end = data.find('\0');
        parts.push_back(data.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        data.remove_prefix(end + 1);
    }
}

// As the record keeps a text: on one line.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> parts = Parts(
        std::string_view(reinterpret_cast<const char*>(data), size));
    std::string text(parts[0]);
    std::map<std::tuple<std::string, std::string, std::string>, std::string> written;
    for (std::size_t at = 1; at + 4 <= parts.size() && written.size() < 64; at += 4) {
        const std::string_view section = parts[at], key = parts[at + 1], value = parts[at + 2],
                               extra = parts[at + 3];
        text = zl::setup::WithEntry(text, section, key, value, extra);
        written[{OneLine(section), OneLine(key), OneLine(extra)}] = OneLine(value);
        for (const auto& [entry, expected] : written) {
            const auto& [s, k, e] = entry;
            zl::fuzz::Check(zl::setup::EntryValue(text, s, k, e) == expected,
                            "every entry written reads back as last written");
        }
    }
    return 0;
}
