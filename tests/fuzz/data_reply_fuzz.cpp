// Any text as the line of a 150 or 227 reply: the size is never negative, the port is usable,
// and the size and the address as servers write them after any text read back whole. The
// input's first eight bytes are the size and its next six the address's numbers.

#include "engine/data_command.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zl::engine::DataCommand;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    zl::fuzz::Check(DataCommand::ParseSize(line) >= 0, "a size is never negative");
    if (const std::optional<unsigned> port = DataCommand::ParsePassivePort(line))
        zl::fuzz::Check(*port >= 1 && *port <= 65535, "a port is usable");

    if (size < 14)
        return 0;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    const auto announced = static_cast<std::int64_t>(bits >> 1);
    const std::uint8_t* numbers = data + 8;
    const std::string_view text = line.substr(14);

    // The size is read from the first "bytes" of the line.
    if (text.find("bytes") == std::string_view::npos) {
        const std::string opening = "150 " + std::string(text) + " (" + std::to_string(announced) +
                                    " bytes).";
        zl::fuzz::Check(DataCommand::ParseSize(opening) == announced, "a size reads back");
    }
    std::string passive = "227 " + std::string(text) + " (";
    for (int i = 0; i < 6; ++i)
        passive += std::to_string(numbers[i]) + (i < 5 ? "," : ")");
    const unsigned port = numbers[4] * 256U + numbers[5];
    const std::optional<unsigned> read = DataCommand::ParsePassivePort(passive);
    zl::fuzz::Check(port == 0 ? !read : read && *read == port, "a port reads back");
    return 0;
}
