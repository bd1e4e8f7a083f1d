#pragma once

// One file of a listed folder. An entry lives in the FileEntryList that made it, with its
// texts right behind it: an entry made from a listing line keeps that line, and its name and
// date are parts of it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zl::browser {

class FileEntry {
public:
    FileEntry(const FileEntry&) = delete;
    FileEntry& operator=(const FileEntry&) = delete;

    [[nodiscard]] std::string_view Name() const { return Part(m_name); }
    [[nodiscard]] std::string_view SizeText() const { return Part(m_sizeText); }
    [[nodiscard]] std::int64_t Size() const { return m_size; }
    [[nodiscard]] std::optional<std::string_view> DateText() const
    {
        return m_date.begin == kNone ? std::nullopt : std::optional(Part(m_date));
    }
    // The whole listing line; none for an entry restored from a site file.
    [[nodiscard]] std::optional<std::string_view> RawLine() const
    {
        return m_rawLine.begin == kNone ? std::nullopt : std::optional(Part(m_rawLine));
    }

private:
    friend class FileEntryList;

    // Entries are many: 16-bit places keep an entry at 24 bytes. Listing lines are far shorter.
    struct Span {
        std::uint16_t begin;
        std::uint16_t length;
    };
    static constexpr std::uint16_t kNone = UINT16_MAX;

    FileEntry() = default;

    [[nodiscard]] const char* Text() const { return reinterpret_cast<const char*>(this + 1); }
    [[nodiscard]] char* Text() { return reinterpret_cast<char*>(this + 1); }
    [[nodiscard]] std::string_view Part(Span span) const
    {
        return std::string_view(Text() + span.begin, span.length);
    }
    // The entry and its texts, up to where the next entry may begin. The size text is always
    // the last text.
    [[nodiscard]] static constexpr std::size_t RecordSize(std::size_t textLength)
    {
        return (sizeof(FileEntry) + textLength + alignof(FileEntry) - 1) &
               ~(alignof(FileEntry) - 1);
    }
    [[nodiscard]] std::size_t RecordSize() const
    {
        return RecordSize(std::size_t(m_sizeText.begin) + m_sizeText.length);
    }

    std::int64_t m_size;
    Span m_rawLine;  // begin kNone: none
    Span m_name;
    Span m_date;  // begin kNone: none
    Span m_sizeText;
};

}  // namespace zl::browser
