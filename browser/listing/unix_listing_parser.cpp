#include "browser/listing/unix_listing_parser.h"

#include "browser/listing/listing_text.h"
#include "browser/listing/ls_date_field.h"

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

}  // namespace

std::unique_ptr<ListingParser> UnixListingParser::Clone() const
{
    return std::make_unique<UnixListingParser>();
}

bool UnixListingParser::ParseLine(std::string_view line)
{
    if (StartsWithNoCase(line, "total"))
        return true;
    line = TrimLine(line);
    if (line.empty())
        return true;
    if (IsDigit(line[0]))
        ParseDosLine(line);
    else
        ParseLsLine(line);
    return true;
}

void UnixListingParser::ParseLsLine(std::string_view line)
{
    std::string_view namePart = line;
    std::optional<std::string_view> linkTarget;
    if (line[0] == 'l') {
        const std::size_t arrow = line.find(" -> ");
        if (arrow != std::string_view::npos) {
            linkTarget = line.substr(SkipBlanks(line, arrow + 4));
            namePart = TrimLine(line.substr(0, arrow));
        }
    }
    std::string_view name;
    std::int64_t size = 0;
    std::optional<std::string_view> dateText;
    if (const std::optional<LsDateField> date = FindLsDateField(namePart)) {
        // Positions inside namePart: views without bounds checks.
        name = std::string_view(namePart.data() + date->nameBegin,
                                namePart.size() - date->nameBegin);
        size = date->size;
        dateText = std::string_view(namePart.data() + date->dateBegin,
                                    date->dateEnd - date->dateBegin);
    } else {
        name = LastWord(namePart);
    }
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
        bool allDigits = true;
        for (char c : field)
            allDigits = allDigits && IsDigit(c);
        if (allDigits || field[0] == '<') {
            const std::string_view name = line.substr(SkipBlanks(line, fieldEnd));
            if (name.empty() || IsDotName(name))
                return;
            const std::string_view dateText = line.substr(0, dateEnd);
            if (allDigits)
                AddFile(name, DecimalValue(field), dateText, line);
            else
                AddFolder(name, 0, dateText, std::nullopt, line);
            return;
        }
        dateEnd = fieldEnd;
        fieldBegin = SkipBlanks(line, fieldEnd);
    }
}

}  // namespace zl::browser
