#pragma once

// One file of a listed folder. Its texts live in the FileEntryList that holds it: an entry
// made from a listing line refers to that line, and its name and date are parts of it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace zl::browser {

class FileEntry
{
public:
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

    // Entries are many: 16-bit places keep an entry at 32 bytes. Listing lines are far shorter.
    struct Span
    {
        std::uint16_t begin;
        std::uint16_t length;
    };
    static constexpr std::uint16_t kNone = UINT16_MAX;

    FileEntry() = default;

    [[nodiscard]] std::string_view Part(Span span) const
    {
        return std::string_view(m_text + span.begin, span.length);
    }

    const char* m_text;  // held by the list
    std::int64_t m_size;
    Span m_rawLine;  // begin kNone: none
    Span m_name;
    Span m_date;  // begin kNone: none
    Span m_sizeText;
};

}  // namespace zl::browser
