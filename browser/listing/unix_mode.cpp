#include "browser/listing/unix_mode.h"

#include <array>

namespace zl::browser {

namespace {

// Per character place: the bit its letter shows, its letter, and for an execute place the
// special bit and its two letters (with execute, without).
struct Place {
    UnixMode bit;
    char letter;
    UnixMode special;
    char withExecute;
    char withoutExecute;
};

constexpr std::array<Place, kModeLength> kPlaces{{
    {0400, 'r', 0, 0, 0},
    {0200, 'w', 0, 0, 0},
    {0100, 'x', kSetUid, 's', 'S'},
    {0040, 'r', 0, 0, 0},
    {0020, 'w', 0, 0, 0},
    {0010, 'x', kSetGid, 's', 'S'},
    {0004, 'r', 0, 0, 0},
    {0002, 'w', 0, 0, 0},
    {0001, 'x', kSticky, 't', 'T'},
}};

// The file types `ls -l` shows, links left out.
constexpr std::string_view kTypes = "-dbcpsDnC?";
// What may follow the mode: the blank before the link count, or a mark for an access
// control list, a security context or extended attributes.
constexpr std::string_view kAfterMode = " \t+.@";

}  // namespace

std::optional<UnixMode> ListingLineMode(std::string_view line)
{
    if (line.size() < kModeOffset + kModeLength || kTypes.find(line[0]) == std::string_view::npos)
        return std::nullopt;
    const std::size_t end = kModeOffset + kModeLength;
    if (line.size() > end && kAfterMode.find(line[end]) == std::string_view::npos)
        return std::nullopt;
    UnixMode mode = 0;
    for (std::size_t i = 0; i < kModeLength; ++i) {
        const Place& place = kPlaces[i];
        const char c = line[kModeOffset + i];
        if (c == place.letter)
            mode |= place.bit;
        else if (place.special != 0 && c == place.withExecute)
            mode |= place.bit | place.special;
        else if (place.special != 0 && c == place.withoutExecute)
            mode |= place.special;
        else if (c != '-')
            return std::nullopt;
    }
    return mode;
}

std::string ModeCharacters(UnixMode mode)
{
    std::string text(kModeLength, '-');
    for (std::size_t i = 0; i < kModeLength; ++i) {
        const Place& place = kPlaces[i];
        const bool on = (mode & place.bit) != 0;
        if (place.special != 0 && (mode & place.special) != 0)
            text[i] = on ? place.withExecute : place.withoutExecute;
        else if (on)
            text[i] = place.letter;
    }
    return text;
}

std::string OctalMode(UnixMode mode)
{
    const bool special = (mode & (kSetUid | kSetGid | kSticky)) != 0;
    std::string digits;
    for (int shift = special ? 9 : 6; shift >= 0; shift -= 3)
        digits += char('0' + ((mode >> shift) & 7));
    return digits;
}

}  // namespace zl::browser
