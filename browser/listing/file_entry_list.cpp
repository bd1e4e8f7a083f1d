/*
 * Does the less frequent work on entries packed one after the other in blocks: beginning a block,
 * adding restored entries, searching, patching a line and clearing. Entries stay where they were
 * built, so references to them hold until their block is released.
 */
#include "browser/listing/file_entry_list.h"

#include <algorithm>
#include <cstring>

namespace zl::browser {

void FileEntryList::NewBlock(std::size_t record)
{
    // Iteration leaves a block at `used`; without it, the unused tail would be read as an entry.
    if (!m_blocks.empty())
        m_blocks.back().used = m_free;
    // Each block twice the last, up to the largest; an entry longer than that gets its own.
    const std::size_t grown = m_blocks.empty()
                                  ? kFirstBlock
                                  : std::min(2 * m_blocks.back().memory.size(), kLargestBlock);
    // A restored entry can hold 48 KB of text, more than the first block's 16 KB, so the record's
    // size can decide.
    LargeBlock memory(std::max(grown, record));
    m_free = memory.data();
    m_end = memory.data() + memory.size();
    m_blocks.push_back({std::move(memory), m_free});
}

const FileEntry& FileEntryList::AppendRestored(std::string_view name, std::string_view sizeText,
                                               std::string_view dateText)
{
    // Three texts of at most 16384 bytes end by 49152, which fits the 16-bit spans and stays below
    // `kNone`.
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
    // An empty date still counts as present here, since its begin is not `kNone`.
    entry.m_date = {std::uint16_t(name.size()), std::uint16_t(dateText.size())};
    entry.m_sizeText = {std::uint16_t(name.size() + dateText.size()),
                        std::uint16_t(sizeText.size())};
    return entry;
}

const FileEntry* FileEntryList::Find(std::string_view name) const
{
    for (const FileEntry& entry : *this) {
        if (entry.Name() == name)
            return &entry;
    }
    return nullptr;
}

bool FileEntryList::OverwriteLine(const FileEntry& entry, std::size_t offset, std::string_view text)
{
    const std::optional<std::string_view> line = entry.RawLine();
    // The offset is tested first so that the subtraction cannot wrap. In a line of 10, offset 8
    // takes two bytes but not three.
    if (!line || offset > line->size() || text.size() > line->size() - offset)
        return false;
    // The entry lives in this list's own blocks.
    char* at = const_cast<FileEntry&>(entry).Text() + entry.m_rawLine.begin + offset;
    std::memcpy(at, text.data(), text.size());
    return true;
}

void FileEntryList::clear()
{
    // Ends the life of all entries, with the views and iterators into them. The null pointers
    // leave no room, so the next entry begins a first block again.
    m_blocks.clear();
    m_free = nullptr;
    m_end = nullptr;
    m_size = 0;
}

}  // namespace zl::browser
