#pragma once

// The file entries of one folder, in listing order. Each entry is stored with its texts, one
// after the other, in blocks that grow with the folder: a folder of a million files costs a
// few dozen allocations, not millions, and an entry never moves once added.

#include "browser/listing/file_entry.h"
#include "platform/memory/large_block.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::browser {

class FileEntryList {
    struct Block {
        LargeBlock memory;
        const char* used;  // the end of its entries, once a later block is begun
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FileEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const FileEntry*;
        using reference = const FileEntry&;

        const_iterator() = default;
        reference operator*() const { return *reinterpret_cast<const FileEntry*>(m_at); }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            m_at += (**this).RecordSize();
            if (m_at == m_list->BlockEnd(m_block))
                m_at = ++m_block < m_list->m_blocks.size() ? m_list->m_blocks[m_block].memory.data()
                                                           : nullptr;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        friend class FileEntryList;
        const_iterator(const FileEntryList* list, const char* at) : m_list(list), m_at(at) {}
        const FileEntryList* m_list = nullptr;
        std::size_t m_block = 0;
        const char* m_at = nullptr;  // null at the end
    };

    FileEntryList() = default;
    // A list moved from is empty.
    FileEntryList(FileEntryList&& other) noexcept { *this = std::move(other); }
    FileEntryList& operator=(FileEntryList&& other) noexcept
    {
        m_blocks = std::exchange(other.m_blocks, {});
        m_free = std::exchange(other.m_free, nullptr);
        m_end = std::exchange(other.m_end, nullptr);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    // The longest text an entry keeps: a longer listing line, or a longer restored name or
    // date, is cut (listing lines are cut far shorter before they get here).
    static constexpr std::size_t kMaxText = 16 * 1024;

    // Room for the shown size of an entry of a listing line.
    static constexpr std::size_t kSizeTextRoom = 128;

    // An entry of a listing line; `name` and `dateText` lie inside `rawLine`. Its shown size
    // is written in place, by `writeSizeText(std::span<char, kSizeTextRoom>)`, which gives its
    // length.
    template <class WriteSizeText>
    const FileEntry& Append(std::string_view rawLine, std::string_view name,
                            const std::optional<std::string_view>& dateText, std::int64_t size,
                            WriteSizeText&& writeSizeText)
    {
        const std::string_view raw(rawLine.data(), std::min(rawLine.size(), kMaxText));
        FileEntry& entry = *NewEntry(raw.size() + kSizeTextRoom);
        char* text = entry.Text();
        std::memcpy(text, raw.data(), raw.size());
        const std::size_t sizeLength = std::min<std::size_t>(
            writeSizeText(std::span<char, kSizeTextRoom>(text + raw.size(), kSizeTextRoom)),
            kSizeTextRoom);
        // The room the shown size did not take is given back.
        m_free = reinterpret_cast<char*>(&entry) + FileEntry::RecordSize(raw.size() + sizeLength);
        // A part of the line, held to what was kept of it.
        auto span = [&](std::string_view part) {
            const std::size_t begin = std::min(std::size_t(part.data() - rawLine.data()),
                                               raw.size());
            return FileEntry::Span{std::uint16_t(begin),
                                   std::uint16_t(std::min(part.size(), raw.size() - begin))};
        };
        entry.m_size = size;
        entry.m_rawLine = {0, std::uint16_t(raw.size())};
        entry.m_name = span(name);
        entry.m_date = dateText ? span(*dateText) : FileEntry::Span{FileEntry::kNone, 0};
        entry.m_sizeText = {std::uint16_t(raw.size()), std::uint16_t(sizeLength)};
        return entry;
    }
    // An entry restored from a site file: its texts as stored, no listing line.
    const FileEntry& AppendRestored(std::string_view name, std::string_view sizeText,
                                    std::string_view dateText);

    // The first entry named `name`; null when there is none.
    [[nodiscard]] const FileEntry* Find(std::string_view name) const;
    // Writes `text` over the entry's listing line from `offset`, keeping its length, so that
    // the views of the line that the file list holds stay whole. False (nothing written) when
    // the entry has no line or the text would run past its end.
    bool OverwriteLine(const FileEntry& entry, std::size_t offset, std::string_view text);

    [[nodiscard]] bool empty() const { return m_size == 0; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    void clear();

    [[nodiscard]] const_iterator begin() const
    {
        return {this, m_blocks.empty() ? nullptr : m_blocks.front().memory.data()};
    }
    [[nodiscard]] const_iterator end() const { return {this, nullptr}; }

private:
    static constexpr std::size_t kFirstBlock = 16 * 1024;
    static constexpr std::size_t kLargestBlock = 2 * LargeBlock::kHugePage;

    // A new entry with room for `textLength` bytes of text behind it.
    [[nodiscard]] FileEntry* NewEntry(std::size_t textLength)
    {
        const std::size_t record = FileEntry::RecordSize(textLength);
        if (std::size_t(m_end - m_free) < record)
            NewBlock(record);
        auto* entry = new (m_free) FileEntry;
        m_free += record;
        ++m_size;
        return entry;
    }
    // The rare path, kept out of line.
    void NewBlock(std::size_t record);

    // The end of the entries in block `index`.
    [[nodiscard]] const char* BlockEnd(std::size_t index) const
    {
        return index + 1 == m_blocks.size() ? m_free : m_blocks[index].used;
    }

    std::vector<Block> m_blocks;
    char* m_free = nullptr;  // the free bytes at the end of the last block
    char* m_end = nullptr;
    std::size_t m_size = 0;
};

}  // namespace zl::browser
