#include "browser/listing/unix_listing_parser.h"

#include "browser/listing/listing_text.h"
#include "browser/listing/ls_date_field.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <limits>

namespace zl::browser {

namespace {

bool IsDotName(std::string_view name)
{
    return (name.size() == 1 || name.size() == 2) && name.front() == '.' && name.back() == '.';
}

// The text after the last blank; empty when no blank precedes it.
std::string_view LastWord(std::string_view text)
{
    const std::size_t blank = text.find_last_of(" \t");
    return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// The first word of an `ls -l` line: a type letter and nine permission letters ("drwxr-xr-x",
// "-rwsr-S--T"), perhaps marked as having an access list or attributes ("+", ".", "@").
// One table for every line: bit 0 a type letter, bit 1 a permission letter.
constexpr std::array<std::uint8_t, 256> kModeLetters = [] {
    std::array<std::uint8_t, 256> table{};
    for (char c : std::string_view("-bcdDlps"))
        table[std::uint8_t(c)] |= 1;
    for (char c : std::string_view("-rwxsStTlL"))
        table[std::uint8_t(c)] |= 2;
    return table;
}();

// A link count too wide for its column runs into the mode ("drwxr-xr-x1732",
// "drwxr-x---+1464"): digits after the mode are that count.
bool IsMode(std::string_view word)
{
    while (word.size() > 10 && IsDigit(word.back()))
        word.remove_suffix(1);
    if (word.size() == 11 && (word[10] == '+' || word[10] == '.' || word[10] == '@'))
        word.remove_suffix(1);
    if (word.size() != 10)
        return false;
    unsigned all = kModeLetters[std::uint8_t(word[0])] & 1;
    for (std::size_t i = 1; i < 10; ++i)
        all &= kModeLetters[std::uint8_t(word[i])] >> 1;
    return all != 0;
}

// The size field of a DOS-style line: digits, perhaps grouped by thousands ("2,048,000",
// "12.345"); none for any other field. Held at the 64-bit limit.
std::optional<std::int64_t> DosSize(std::string_view field)
{
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    std::size_t group = 0;  // digits since the last separator
    char separator = 0;
    for (char c : field) {
        if (IsDigit(c)) {
            ++group;
            const int digit = c - '0';
            value = value > (limit - digit) / 10 ? limit : value * 10 + digit;
            continue;
        }
        const bool groupFits = separator != 0 ? group == 3 && c == separator : group <= 3;
        if ((c != ',' && c != '.') || group == 0 || !groupFits)
            return std::nullopt;
        separator = c;
        group = 0;
    }
    if (group == 0 || (separator != 0 && group != 3))
        return std::nullopt;
    return value;
}

}  // namespace

std::unique_ptr<ListingParser> UnixListingParser::Clone() const
{
    return std::make_unique<UnixListingParser>();
}

bool UnixListingParser::ParseLine(std::string_view line)
{
    // Some servers indent their lines: the blanks before the first field go, and the line end;
    // a name keeps the blanks it begins or ends with.
    line = TrimLineEnd(line.substr(SkipBlanks(line, 0)));
    if (StartsWithNoCase(line, "total"))
        return true;
    if (line.empty())
        return true;
    if (IsDigit(line[0]))
        ParseDosLine(TrimLine(line));
    else
        ParseLsLine(line);
    return true;
}

void UnixListingParser::ParseLsLine(std::string_view line)
{
    // Error texts ("ls: cannot open directory") and other lines that are not entries.
    if (!IsMode(line.substr(0, FindBlank(line, 0))))
        return;
    std::string_view namePart = line;
    std::optional<std::string_view> linkTarget;
    if (line[0] == 'l') {
        if (const std::size_t arrow = line.find(" -> "); arrow != std::string_view::npos) {
            linkTarget = line.substr(SkipBlanks(line, arrow + 4));
            namePart = line.substr(0, arrow);
        } else if (line.ends_with(" ->")) {
            linkTarget = line.substr(line.size());
            namePart = line.substr(0, line.size() - 3);
        }
    }
    std::string_view name;
    std::int64_t size = 0;
    std::optional<std::string_view> dateText;
    if (const std::optional<LsDateField> date = FindLsDateField(namePart)) {
        // Positions inside namePart: views without bounds checks.
        assert(date->dateBegin <= date->dateEnd && date->dateEnd <= date->nameBegin &&
               date->nameBegin <= namePart.size());
        name = std::string_view(namePart.data() + date->nameBegin,
                                namePart.size() - date->nameBegin);
        size = date->size;
        dateText = std::string_view(namePart.data() + date->dateBegin,
                                    date->dateEnd - date->dateBegin);
    } else {
        name = LastWord(namePart);
    }
    // A line whose date is followed by no name is no entry.
    if (name.empty() || IsDotName(name))
        return;
    if (line[0] == 'd' || line[0] == 'l')
        AddFolder(name, size, dateText, linkTarget, line);
    else
        AddFile(name, size, dateText, line);
}

void UnixListingParser::ParseDosLine(std::string_view line)
{
    // Date and time, then the size or a folder mark such as <DIR>, then the name, which may
    // hold blanks.
    std::size_t fieldBegin = SkipBlanks(line, FindBlank(line, 0));
    std::size_t dateEnd = FindBlank(line, 0);
    while (fieldBegin < line.size()) {
        const std::size_t fieldEnd = FindBlank(line, fieldBegin);
        const std::string_view field = line.substr(fieldBegin, fieldEnd - fieldBegin);
        const std::optional<std::int64_t> size = DosSize(field);
        if (size || field[0] == '<') {
            const std::string_view name = line.substr(SkipBlanks(line, fieldEnd));
            if (name.empty() || IsDotName(name))
                return;
            const std::string_view dateText = line.substr(0, dateEnd);
            if (size)
                AddFile(name, *size, dateText, line);
            else
                AddFolder(name, 0, dateText, std::nullopt, line);
            return;
        }
        dateEnd = fieldEnd;
        fieldBegin = SkipBlanks(line, fieldEnd);
    }
}

void UnixListingParser::ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                                       const engine::ItemList* files) const
{
    RunPropertiesSheet(PropertyPages::GeneralAndPermissions, changes, folders, files);
}

}  // namespace zl::browser
