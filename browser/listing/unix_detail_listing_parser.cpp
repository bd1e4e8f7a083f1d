#include "browser/listing/unix_detail_listing_parser.h"

#include "browser/listing/listing_text.h"

namespace zl::browser {

std::unique_ptr<ListingParser> UnixDetailListingParser::Clone() const
{
    return std::make_unique<UnixDetailListingParser>();
}

bool UnixDetailListingParser::ParseLine(std::string_view line)
{
    line = TrimLine(line);
    const std::size_t nameEnd = FindBlank(line, 0);
    // An empty line, or one still starting with a blank, adds nothing yet counts as parsed.
    if (nameEnd == 0)
        return true;
    if (nameEnd == line.size())
        return false;
    std::string_view name = line.substr(0, nameEnd);
    // A lone "/" stays, so the name is never emptied.
    if (name.size() > 1 && name.back() == '/')
        name.remove_suffix(1);

    std::size_t pos = SkipBlanks(line, nameEnd);
    auto rest = [&](std::size_t from) -> std::optional<std::string_view> {
        if (from >= line.size())
            return std::nullopt;
        return line.substr(from);
    };
    if (pos < line.size() && IsDigit(line[pos])) {
        const std::size_t sizeBegin = pos;
        while (pos < line.size() && IsDigit(line[pos]))
            ++pos;
        const std::string_view sizeText = line.substr(sizeBegin, pos - sizeBegin);
        AddFile(name, DecimalValue(sizeText), rest(SkipBlanks(line, pos)), line);
    } else {
        // For "docs/ ---- Jan 5" this stops at "Jan 5".
        while (pos < line.size() && (IsBlank(line[pos]) || line[pos] == '-' || line[pos] == '='))
            ++pos;
        AddFolder(name, 0, rest(pos), std::nullopt, line);
    }
    return true;
}

void UnixDetailListingParser::ShowProperties(ModeChangeQueue& changes,
                                             const engine::ItemList* folders,
                                             const engine::ItemList* files) const
{
    RunPropertiesSheet(PropertyPages::General, changes, folders, files);
}

}  // namespace zl::browser
