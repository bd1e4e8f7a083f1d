/*
 * Matches a text against patterns of literals, optional groups in square brackets, repeated groups
 * in braces, backslash escapes and wildcard characters with their own definitions. MatchWholeText
 * checks the pattern's form, converts both sides to upper case, runs MatchPattern and requires
 * that the text is used up. MatchPattern calls itself for groups and MatchWildcard for wildcards,
 * moving the caller's two positions forward in NUL-terminated strings. It does not limit its depth
 * itself, so a pattern should pass IsWellFormedPattern first.
 */
#include "framework/url/url_pattern_match.h"

#include <charconv>
#include <optional>

namespace zl::fw {

namespace {

// Far beyond any real pattern; the match recurses once per level, so a deeper one from the
// registry would run out of stack.
constexpr std::size_t kMaxGroupDepth = 100;

// "1,3,AZ09" gives minimum 1, maximum 3 and the ranges A to Z and 0 to 9. A maximum of -1 means no
// upper limit.
struct WildcardDef {
    int minimum = 0;
    int maximum = 0;
    std::string ranges;
};

// A decimal number (with an optional minus) followed by one separator, taken off `rest`.
std::optional<int> TakeNumber(std::string_view& rest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A number that ends the string has no separator and is refused, so a definition needs one
    // after the maximum too.
    if (error != std::errc() || end == rest.data() + rest.size())
        return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
    return value;
}

std::optional<WildcardDef> ParseDefinition(std::string_view definition)
{
    std::string_view rest = definition;
    const std::optional<int> minimum = TakeNumber(rest);
    if (!minimum)
        return std::nullopt;
    const std::optional<int> maximum = TakeNumber(rest);
    if (!maximum)
        return std::nullopt;
    // The ranges are put in upper case because the text is compared in upper case.
    return WildcardDef{*minimum, *maximum, UpperAscii(rest)};
}

bool InRanges(char c, std::string_view ranges)
{
    // Signed comparison, as the definitions were written for: bytes above 127 are below 'A'.
    const auto value = static_cast<signed char>(c);
    // The characters are taken in pairs, low then high; a single one left at the end is ignored.
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) {
        if (static_cast<signed char>(ranges[i]) <= value &&
            value <= static_cast<signed char>(ranges[i + 1]))
            return true;
    }
    return false;
}

}  // namespace

std::string UpperAscii(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) {
        // Only a to z change, whatever the locale, and the length stays the same.
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

bool MatchWildcard(const char** text, std::string_view definition)
{
    const std::optional<WildcardDef> def = ParseDefinition(definition);
    if (!def)
        return false;
    int count = 0;
    // Takes every character in range before it looks at the limits: with a maximum of 3, "ABCD"
    // fails instead of stopping after three. On failure the position stays advanced, and
    // MatchPattern puts it back.
    while (**text != '\0' && InRanges(**text, def->ranges)) {
        ++*text;
        ++count;
    }
    return count >= def->minimum && (def->maximum == -1 || count <= def->maximum);
}

// Matching is greedy and never goes back: "[A]A" does not match "A", because the optional group
// has already taken the letter. On failure the text position returns to where it began, while the
// pattern position has moved on.
bool MatchPattern(const char** text, const char** pattern, char terminator,
                  std::string_view wildcardChars, const std::vector<std::string>& wildcardDefs)
{
    const char* const start = *text;
    bool ok = true;
    // Once `ok` is false the scan runs on to the terminator, so that an enclosing group goes on
    // after its closing bracket.
    while (**pattern != terminator) {
        const char c = **pattern;
        if (c == '\0') {
            ok = false;  // an unclosed group
            break;
        }
        if (c == '[' || c == '{') {
            const char* const bracket = *pattern;
            const char closing = c == '[' ? ']' : '}';
            ++*pattern;
            const char* before = *text;
            // The result of an optional group is not needed, since a failed group has restored the
            // text. "{AB}" on "ABABC" takes two rounds, fails the third and leaves the text at "C"
            // with the pattern at the closing brace.
            bool matched = MatchPattern(text, pattern, closing, wildcardChars, wildcardDefs);
            // A repeat stops once a round consumes nothing: it would succeed for ever.
            while (c == '{' && matched && *text != before && **pattern == closing) {
                *pattern = bracket + 1;
                before = *text;
                matched = MatchPattern(text, pattern, closing, wildcardChars, wildcardDefs);
            }
            if (**pattern == '\0') {
                ok = false;
                break;
            }
            ++*pattern;
            continue;
        }
        // The next character is taken literally, even a bracket or a wildcard. It is also skipped
        // as a pair after a failure, so an escaped bracket does not end the group.
        if (c == '\\') {
            ++*pattern;
            if (**pattern == '\0') {
                ok = false;
                break;
            }
            if (**text == **pattern)
                ++*text;
            else
                ok = false;
            ++*pattern;
            continue;
        }
        // Wildcards are looked up before literals, so a wildcard character stands for itself only
        // after a backslash.
        const std::size_t wildcard = wildcardChars.find(c);
        if (wildcard != std::string_view::npos) {
            if (wildcard >= wildcardDefs.size() || !MatchWildcard(text, wildcardDefs[wildcard]))
                ok = false;
        } else if (**text == c) {
            ++*text;
        } else {
            ok = false;
        }
        ++*pattern;
    }
    if (!ok)
        *text = start;
    return ok;
}

bool IsWellFormedPattern(std::string_view pattern)
{
    // Works as a stack of the closing brackets still expected: in "[A{B]}" the "]" arrives while
    // "}" is on top, and the pattern is refused.
    std::string open;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\0')
            return false;
        if (c == '\\') {
            // The escaped character is stepped over, so "\[" opens nothing; a backslash at the
            // very end is refused.
            if (++i == pattern.size() || pattern[i] == '\0')
                return false;
        } else if (c == '[' || c == '{') {
            if (open.size() == kMaxGroupDepth)
                return false;
            open.push_back(c == '[' ? ']' : '}');
        } else if (c == ']' || c == '}') {
            if (open.empty() || open.back() != c)
                return false;
            open.pop_back();
        }
    }
    return open.empty();
}

bool MatchWholeText(std::string_view text, std::string_view pattern, std::string_view wildcardChars,
                    const std::vector<std::string>& wildcardDefs)
{
    if (!IsWellFormedPattern(pattern))
        return false;
    // The matcher stops at a NUL, so the text is cut at its first one. The upper-case copies must
    // outlive the two position pointers into them.
    const std::string upperText = UpperAscii(text.substr(0, text.find('\0')));
    const std::string upperPattern = UpperAscii(pattern);
    const char* textPos = upperText.c_str();
    const char* patternPos = upperPattern.c_str();
    // A match of only the beginning is not enough: the pattern "AB" does not accept "ABC".
    return MatchPattern(&textPos, &patternPos, '\0', UpperAscii(wildcardChars), wildcardDefs) &&
           *textPos == '\0';
}

}  // namespace zl::fw
