#include "browser/listing/file_entry_list.h"

#include <algorithm>
#include <cstring>

namespace zl::browser {

char* FileEntryList::NewTextBlock(std::size_t length)
{
    // A text longer than a block gets a block of its own.
    const std::size_t blockSize = std::max(length, kTextBlock);
    m_text.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
    m_textEnd = m_text.back().get() + blockSize;
    m_textFree = length > kTextBlock ? m_textEnd : m_text.back().get() + length;
    return m_text.back().get();
}

void FileEntryList::NewEntryBlock()
{
    m_blocks.emplace_back();
    m_blocks.back().reserve(kBlockEntries);
}

const FileEntry& FileEntryList::Append(std::string_view rawLine, std::string_view name,
                                       std::optional<std::string_view> dateText,
                                       std::string_view sizeText, std::int64_t size)
{
    const std::string_view raw = rawLine.substr(0, kMaxText);
    sizeText = sizeText.substr(0, kMaxText);
    // The line, then the shown size.
    char* text = Store(raw.size() + sizeText.size());
    std::memcpy(text, raw.data(), raw.size());
    std::memcpy(text + raw.size(), sizeText.data(), sizeText.size());
    // A part of the line, held to what was kept of it.
    auto span = [&](std::string_view part) {
        const std::size_t begin = std::min(std::size_t(part.data() - rawLine.data()), raw.size());
        return FileEntry::Span{std::uint16_t(begin),
                               std::uint16_t(std::min(part.size(), raw.size() - begin))};
    };
    FileEntry entry;
    entry.m_text = text;
    entry.m_size = size;
    entry.m_rawLine = {0, std::uint16_t(raw.size())};
    entry.m_name = span(name);
    entry.m_date = dateText ? span(*dateText) : FileEntry::Span{FileEntry::kNone, 0};
    entry.m_sizeText = {std::uint16_t(raw.size()), std::uint16_t(sizeText.size())};
    return Add(entry);
}

const FileEntry& FileEntryList::AppendRestored(std::string_view name, std::string_view sizeText,
                                               std::string_view dateText)
{
    name = name.substr(0, kMaxText);
    dateText = dateText.substr(0, kMaxText);
    sizeText = sizeText.substr(0, kMaxText);
    const std::size_t length = name.size() + dateText.size() + sizeText.size();
    char* text = Store(length);
    std::memcpy(text, name.data(), name.size());
    std::memcpy(text + name.size(), dateText.data(), dateText.size());
    std::memcpy(text + name.size() + dateText.size(), sizeText.data(), sizeText.size());
    FileEntry entry;
    entry.m_text = text;
    entry.m_size = 0;
    entry.m_rawLine = {FileEntry::kNone, 0};
    entry.m_name = {0, std::uint16_t(name.size())};
    entry.m_date = {std::uint16_t(name.size()), std::uint16_t(dateText.size())};
    entry.m_sizeText = {std::uint16_t(name.size() + dateText.size()),
                        std::uint16_t(sizeText.size())};
    return Add(entry);
}

void FileEntryList::clear()
{
    m_blocks.clear();
    m_text.clear();
    m_textFree = nullptr;
    m_textEnd = nullptr;
    m_size = 0;
}

}  // namespace zl::browser
