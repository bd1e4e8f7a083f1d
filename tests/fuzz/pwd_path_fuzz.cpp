// Any text as the line of a 257 reply: the path read from it is the quoted text exactly as the
// line holds it (quotes doubled), and any text quoted as a server quotes it reads back whole.

#include "engine/pwd_command.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The path as a 257 reply quotes it.
std::string Quoted(std::string_view path)
{
    std::string quoted = "\"";
    for (char c : path) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zl::engine::PwdCommand;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> path = PwdCommand::QuotedPath(line)) {
        zl::fuzz::Check(line.substr(line.find('"')).starts_with(Quoted(*path)),
                        "the path is the line's first quoted text");
    } else {
        const std::size_t open = line.find('"');
        zl::fuzz::Check(
            open == std::string_view::npos || PwdCommand::QuotedPath(std::string(line) + '"'),
            "a line without a path has no quote, or its quote is still open");
    }
    const std::optional<std::string> back = PwdCommand::QuotedPath("257 " + Quoted(line) +
                                                                   " is the current directory.");
    zl::fuzz::Check(back && *back == line, "a quoted path reads back whole");
    return 0;
}
