#include "browser/listing/vms_listing_parser.h"

#include "browser/listing/listing_text.h"

namespace zl::browser {

namespace {

// The length of the name without its type ".DIR" (and version), or npos for other names.
std::size_t FolderNameLength(std::string_view name)
{
    const std::size_t semicolon = name.find(';');
    const std::string_view withoutVersion = name.substr(0, semicolon);
    if (withoutVersion.size() > 4 &&
        EqualsNoCase(withoutVersion.substr(withoutVersion.size() - 4), ".DIR"))
        return withoutVersion.size() - 4;
    return std::string_view::npos;
}

}  // namespace

void VmsListingParser::Begin(FolderTreeSink& tree, FileListSink& list, TreeItem item)
{
    ListingParser::Begin(tree, list, item);
    m_namePending = false;
    m_pendingName.clear();
}

bool VmsListingParser::ParseLine(std::string_view line)
{
    line = TrimLine(line);
    if (line.empty() || StartsWithNoCase(line, "total") || StartsWithNoCase(line, "grand total"))
        return true;

    std::string_view name;
    std::size_t fieldsFrom = 0;
    if (m_namePending && IsBlank(line[0])) {
        name = m_pendingName;
        fieldsFrom = 1;
    } else {
        const std::size_t nameEnd = FindBlank(line, 0);
        if (nameEnd == 0)
            return true;
        if (nameEnd == line.size()) {
            // A long name stands alone; its fields follow on the next line.
            m_pendingName.assign(line);
            m_namePending = true;
            return true;
        }
        name = line.substr(0, nameEnd);
        if (EqualsNoCase(name, "Directory")) {
            m_namePending = false;
            return true;
        }
        fieldsFrom = nameEnd;
    }
    m_namePending = false;

    const std::size_t sizeBegin = SkipBlanks(line, fieldsFrom);
    const std::size_t sizeEnd = FindBlank(line, sizeBegin);
    const std::size_t dateBegin = SkipBlanks(line, sizeEnd);
    if (dateBegin >= line.size())
        return false;
    // A file the server could not read has an error text for its size: "<%RMS-E-PRV, ...>".
    if (!IsDigit(line[sizeBegin]))
        return true;

    // The entry's line as the server sent it; a name alone on its line is joined to the line
    // of its fields.
    m_rawLine.assign(name).append(line.substr(fieldsFrom));
    const std::string_view raw = m_rawLine;
    auto inRaw = [&](std::size_t linePos) { return name.size() + (linePos - fieldsFrom); };
    const std::string_view entryName = raw.substr(0, name.size());
    const std::int64_t size = DecimalValue(raw.substr(inRaw(sizeBegin), sizeEnd - sizeBegin));
    const std::string_view dateText = raw.substr(inRaw(dateBegin));

    const std::size_t folderLength = FolderNameLength(entryName);
    if (folderLength != std::string_view::npos)
        AddFolder(entryName.substr(0, folderLength), size, dateText, std::nullopt, raw);
    else
        AddFile(entryName, size, dateText, raw);
    return true;
}

void VmsListingParser::RevertFolderName(std::string& path) const
{
    if (path.size() >= 2)
        path = path.substr(1, path.size() - 2);
}

void VmsListingParser::ToHostFolderName(std::string& path) const
{
    path = "[" + path + "]";
}

void VmsListingParser::FromHostPath(std::string& path) const
{
    const std::size_t open = path.find('[');
    if (open == std::string::npos)
        return;
    const std::size_t close = path.find(']', open + 1);
    if (close == std::string::npos)
        return;
    path = path.substr(open + 1, close - open - 1);
}

std::unique_ptr<ListingParser> VmsListingParser::Clone() const
{
    return std::make_unique<VmsListingParser>();
}

}  // namespace zl::browser
