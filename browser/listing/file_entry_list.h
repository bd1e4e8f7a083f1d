#pragma once

// The file entries of one folder, in listing order. Entries and their texts are kept in large
// blocks: a folder of a million files costs a few hundred allocations, not millions, and an
// entry never moves once added.

#include "browser/listing/file_entry.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::browser {

class FileEntryList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FileEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const FileEntry*;
        using reference = const FileEntry&;

        const_iterator() = default;
        reference operator*() const { return (*m_blocks)[m_index / kBlockEntries][m_index % kBlockEntries]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }

    private:
        friend class FileEntryList;
        const_iterator(const std::vector<std::vector<FileEntry>>* blocks, std::size_t index)
            : m_blocks(blocks), m_index(index)
        {
        }
        const std::vector<std::vector<FileEntry>>* m_blocks = nullptr;
        std::size_t m_index = 0;
    };

    FileEntryList() = default;
    // A list moved from is empty.
    FileEntryList(FileEntryList&& other) noexcept { *this = std::move(other); }
    FileEntryList& operator=(FileEntryList&& other) noexcept
    {
        m_blocks = std::exchange(other.m_blocks, {});
        m_text = std::exchange(other.m_text, {});
        m_textFree = std::exchange(other.m_textFree, nullptr);
        m_textEnd = std::exchange(other.m_textEnd, nullptr);
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    // The longest text an entry keeps: a longer listing line, or a longer restored name or
    // date, is cut (listing lines are cut far shorter before they get here).
    static constexpr std::size_t kMaxText = 16 * 1024;

    // An entry of a listing line; `name` and `dateText` lie inside `rawLine`.
    const FileEntry& Append(std::string_view rawLine, std::string_view name,
                            std::optional<std::string_view> dateText, std::string_view sizeText,
                            std::int64_t size);
    // An entry restored from a site file: its texts as stored, no listing line.
    const FileEntry& AppendRestored(std::string_view name, std::string_view sizeText,
                                    std::string_view dateText);

    [[nodiscard]] bool empty() const { return m_size == 0; }
    [[nodiscard]] std::size_t size() const { return m_size; }
    void clear();

    [[nodiscard]] const_iterator begin() const { return {&m_blocks, 0}; }
    [[nodiscard]] const_iterator end() const { return {&m_blocks, m_size}; }

private:
    static constexpr std::size_t kBlockEntries = 256;
    static constexpr std::size_t kTextBlock = 32 * 1024;

    // Room for `length` bytes of text that stays in place.
    [[nodiscard]] char* Store(std::size_t length)
    {
        if (!m_textFree || std::size_t(m_textEnd - m_textFree) < length)
            return NewTextBlock(length);
        char* at = m_textFree;
        m_textFree += length;
        return at;
    }
    const FileEntry& Add(const FileEntry& entry)
    {
        if (m_blocks.empty() || m_blocks.back().size() == kBlockEntries)
            NewEntryBlock();
        ++m_size;
        return m_blocks.back().emplace_back(entry);
    }
    // The rare paths, kept out of line.
    [[nodiscard]] char* NewTextBlock(std::size_t length);
    void NewEntryBlock();

    std::vector<std::vector<FileEntry>> m_blocks;  // each holds up to kBlockEntries, reserved
    std::vector<std::unique_ptr<char[]>> m_text;
    char* m_textFree = nullptr;  // the free bytes at the end of the last text block
    char* m_textEnd = nullptr;
    std::size_t m_size = 0;
};

}  // namespace zl::browser
