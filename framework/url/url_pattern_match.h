#pragma once

// The URL pattern language. A pattern is matched against a text from left to right without
// backtracking:
//   a wildcard character   the longest run of characters in the wildcard's ranges, whose length
//                          must lie between the wildcard's minimum and maximum (-1: no limit)
//   [ pattern ]            the enclosed pattern once, or nothing
//   { pattern }            the enclosed pattern as often as it succeeds in a row
//   \c                     the character c itself
//   any other character    itself
// A wildcard definition is "minimum,maximum," followed by pairs of characters (low, high), each
// pair standing for every character from low to high. Patterns and definitions come from a
// registry any program may write, so a malformed one matches nothing and is never read past its
// end.

#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

// Takes the longest run of the wildcard's characters and leaves `text` after it, also when the
// run's length is out of range; false for a definition without its two numbers.
[[nodiscard]] bool MatchWildcard(const char** text, std::string_view definition);

// Matches `pattern` against `text` up to `terminator` (NUL at the top level). On success `text`
// is left after the matched text, on failure it is set back. `pattern` is left on the terminator,
// or on the pattern's end when it is malformed. Wildcard i is the character at position i of
// `wildcardChars`, defined by `wildcardDefs[i]`.
[[nodiscard]] bool MatchPattern(const char** text, const char** pattern, char terminator,
                                std::string_view wildcardChars,
                                const std::vector<std::string>& wildcardDefs);

// Every bracket closed in order, groups nested at most 100 deep, and every backslash followed
// by a character.
[[nodiscard]] bool IsWellFormedPattern(std::string_view pattern);

// True when `pattern` accepts the whole of `text`, both compared in upper case.
[[nodiscard]] bool MatchWholeText(std::string_view text, std::string_view pattern,
                                  std::string_view wildcardChars,
                                  const std::vector<std::string>& wildcardDefs);

// ASCII upper case; other bytes (UTF-8) are kept as they are.
[[nodiscard]] std::string UpperAscii(std::string_view text);

}  // namespace zl::fw
