#include "browser/listing/file_entry_list.h"

#include <algorithm>
#include <cstring>

namespace zl::browser {

void FileEntryList::NewBlock(std::size_t record)
{
    if (!m_blocks.empty())
        m_blocks.back().used = m_free;
    // Each block twice the last, up to the largest; an entry longer than that gets its own.
    const std::size_t grown =
        m_blocks.empty() ? kFirstBlock
                         : std::min(2 * m_blocks.back().memory.size(), kLargestBlock);
    LargeBlock memory(std::max(grown, record));
    m_free = memory.data();
    m_end = memory.data() + memory.size();
    m_blocks.push_back({std::move(memory), m_free});
}

const FileEntry& FileEntryList::Append(std::string_view rawLine, std::string_view name,
                                   const std::optional<std::string_view>& dateText,
                                   std::string_view sizeText, std::int64_t size)
{
    const std::string_view raw = rawLine.substr(0, kMaxText);
    sizeText = sizeText.substr(0, kMaxText);
    // The line, then the shown size.
    FileEntry& entry = *NewEntry(raw.size() + sizeText.size());
    char* text = entry.Text();
    std::memcpy(text, raw.data(), raw.size());
    std::memcpy(text + raw.size(), sizeText.data(), sizeText.size());
    // A part of the line, held to what was kept of it.
    auto span = [&](std::string_view part) {
        const std::size_t begin =
            std::min(std::size_t(part.data() - rawLine.data()), raw.size());
        return FileEntry::Span{std::uint16_t(begin),
                               std::uint16_t(std::min(part.size(), raw.size() - begin))};
    };
    entry.m_size = size;
    entry.m_rawLine = {0, std::uint16_t(raw.size())};
    entry.m_name = span(name);
    entry.m_date = dateText ? span(*dateText) : FileEntry::Span{FileEntry::kNone, 0};
    entry.m_sizeText = {std::uint16_t(raw.size()), std::uint16_t(sizeText.size())};
    return entry;
}

const FileEntry& FileEntryList::AppendRestored(std::string_view name, std::string_view sizeText,
                                               std::string_view dateText)
{
    name = name.substr(0, kMaxText);
    dateText = dateText.substr(0, kMaxText);
    sizeText = sizeText.substr(0, kMaxText);
    FileEntry& entry = *NewEntry(name.size() + dateText.size() + sizeText.size());
    char* text = entry.Text();
    std::memcpy(text, name.data(), name.size());
    std::memcpy(text + name.size(), dateText.data(), dateText.size());
    std::memcpy(text + name.size() + dateText.size(), sizeText.data(), sizeText.size());
    entry.m_size = 0;
    entry.m_rawLine = {FileEntry::kNone, 0};
    entry.m_name = {0, std::uint16_t(name.size())};
    entry.m_date = {std::uint16_t(name.size()), std::uint16_t(dateText.size())};
    entry.m_sizeText = {std::uint16_t(name.size() + dateText.size()),
                        std::uint16_t(sizeText.size())};
    return entry;
}

void FileEntryList::clear()
{
    m_blocks.clear();
    m_free = nullptr;
    m_end = nullptr;
    m_size = 0;
}

}  // namespace zl::browser
