#pragma once

// The mode of a file as a UNIX `ls -l` line shows it in its characters 1 to 9 ("rwxr-s--T"),
// and the octal form that SITE CHMOD takes. Characters 's', 't', 'S' and 'T' stand where an
// execute bit is shown: the lower-case ones with the execute bit on, the upper-case ones
// with it off.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::browser {

using UnixMode = std::uint16_t;

inline constexpr UnixMode kSetUid = 04000;
inline constexpr UnixMode kSetGid = 02000;
inline constexpr UnixMode kSticky = 01000;
inline constexpr UnixMode kPermissionBits = 0777;

// Where the nine permission characters of a listing line begin, and how many there are.
inline constexpr std::size_t kModeOffset = 1;
inline constexpr std::size_t kModeLength = 9;

// The mode of a listing line that has the shape of `ls -l` output: a type letter, nine mode
// characters, then the end of the line or a blank (perhaps after an ACL mark). None for any
// other line (a detailed-list or DOS line, whose first characters are a name or a date) and
// for a symbolic link, since CHMOD changes the target of a link, not the link.
[[nodiscard]] std::optional<UnixMode> ListingLineMode(std::string_view line);

// The nine characters of a mode as `ls -l` shows them.
[[nodiscard]] std::string ModeCharacters(UnixMode mode);

// The digits SITE CHMOD is given: three ("644"), or four when setuid, setgid or sticky is
// set ("4755"), so that a change keeps them.
[[nodiscard]] std::string OctalMode(UnixMode mode);

}  // namespace zl::browser
