// A URL pattern, a text and wildcards as any program may write them into the URL-handler
// registry: the input's lines are the pattern, the text, the wildcard characters and then
// one definition a line; without wildcard lines the FTP program's own are used. The match
// ignores case, never leaves its strings, and the text with every character escaped is a
// pattern that accepts it.

#include "browser/url/ftp_url_patterns.h"
#include "framework/url/url_pattern_match.h"
#include "framework/url/url_pattern_table.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zl::fw;

struct Wildcards {
    std::string chars;
    std::vector<std::string> defs;
};

const Wildcards& FtpWildcards()
{
    static const Wildcards ftp = [] {
        CUrlPatternTable table;
        zl::browser::AddFtpUrlPatterns(table);
        Wildcards made;
        for (const std::string& entry : table.Wildcards()) {
            made.chars += entry[0];
            made.defs.push_back(entry.substr(2));
        }
        return made;
    }();
    return ftp;
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Every character of `text` as itself.
std::string Escaped(std::string_view text)
{
    std::string pattern;
    for (char c : text) {
        pattern += '\\';
        pattern += c;
    }
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string_view> lines = Lines(
        std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string_view pattern = lines[0];
    const std::string_view text = lines.size() > 1 ? lines[1] : std::string_view();
    Wildcards wildcards = FtpWildcards();
    if (lines.size() > 2) {
        wildcards.chars = lines[2];
        wildcards.defs.assign(lines.begin() + 3, lines.end());
    }

    const bool accepted = MatchWholeText(text, pattern, wildcards.chars, wildcards.defs);
    zl::fuzz::Check(MatchWholeText(LowerAscii(text), LowerAscii(pattern),
                                   LowerAscii(wildcards.chars), wildcards.defs) == accepted,
                    "case does not matter");
    zl::fuzz::Check(!accepted || IsWellFormedPattern(pattern),
                    "a malformed pattern matches nothing");

    if (IsWellFormedPattern(pattern)) {
        // Matched as the whole-text match does, the pattern is read to its end and the text
        // stays within itself; a failure sets it back.
        const std::string upperText = UpperAscii(text.substr(0, text.find('\0')));
        const std::string upperPattern = UpperAscii(pattern);
        const char* textAt = upperText.c_str();
        const char* patternAt = upperPattern.c_str();
        const bool matched = MatchPattern(&textAt, &patternAt, '\0', UpperAscii(wildcards.chars),
                                          wildcards.defs);
        zl::fuzz::Check(patternAt == upperPattern.c_str() + upperPattern.size(),
                        "a well-formed pattern is read to its end");
        zl::fuzz::Check(
            textAt >= upperText.c_str() && textAt <= upperText.c_str() + upperText.size(),
            "the text stays within itself");
        zl::fuzz::Check(matched || textAt == upperText.c_str(),
                        "a failed match sets the text back");
    }

    const std::string_view plain = text.substr(0, text.find('\0'));
    zl::fuzz::Check(MatchWholeText(plain, Escaped(plain), wildcards.chars, wildcards.defs),
                    "an escaped text accepts itself");
    return 0;
}
