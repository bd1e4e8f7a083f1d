// A setup script as a damaged or foreign medium holds it: every file it lists is a plain name
// and a line of the script; the same script with Windows line ends lists the same, and the
// sections written out again as a script list the same files.

#include "setup/setlib/setup_script.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zl::setup::SetupScript;

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t' || line.front() == '\r'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SetupScript script = SetupScript::Parse(text);
    std::string windows;
    for (char c : text)
        windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const SetupScript fromWindows = SetupScript::Parse(windows);

    // The sections the script names, each once.
    std::set<std::string> sections;
    std::set<std::string_view> lines;
    for (std::string_view line : Lines(text)) {
        line = Trimmed(line);
        lines.insert(line);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
            sections.insert(Lower(Trimmed(line.substr(1, line.size() - 2))));
    }
    std::string rewritten;
    for (const std::string& section : sections) {
        const std::vector<std::string>& files = script.Files(section);
        zl::fuzz::Check(fromWindows.Files(section) == files, "Windows line ends list the same");
        rewritten += "[" + section + "]\n";
        for (const std::string& file : files) {
            zl::fuzz::Check(!file.empty() && file != "." && file != ".." &&
                                file.find_first_of("/\\") == std::string::npos,
                            "a file is a plain name");
            zl::fuzz::Check(lines.contains(file), "a file is a line of the script");
            rewritten += file + "\n";
        }
    }
    const SetupScript again = SetupScript::Parse(rewritten);
    for (const std::string& section : sections)
        zl::fuzz::Check(again.Files(section) == script.Files(section),
                        "a rewritten script lists the same");
    return 0;
}
