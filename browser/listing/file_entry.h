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
    [[nodiscard]] std::optional<std::string_view> DateText() const;
    // The whole listing line; none for an entry restored from a site file.
    [[nodiscard]] std::optional<std::string_view> RawLine() const;

private:
    friend class FileEntryList;

    struct Span
    {
        std::uint32_t begin;
        std::uint32_t length;
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;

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
