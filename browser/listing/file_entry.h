#pragma once

// One file of a listed folder. An entry made from a listing line keeps that line, and its name
// and date are parts of it, so an entry costs one text allocation. An entry restored from a
// site file has no line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::browser {

class FileEntry
{
public:
    // `name` and `dateText` must lie inside `rawLine`.
    FileEntry(std::string_view rawLine, std::string_view name,
              std::optional<std::string_view> dateText, std::string sizeText, std::int64_t size);
    // Restored from a site file: the texts as stored, no listing line.
    FileEntry(std::string_view name, std::string sizeText, std::string_view dateText);

    [[nodiscard]] std::string_view Name() const;
    [[nodiscard]] const std::string& SizeText() const { return m_sizeText; }
    [[nodiscard]] std::int64_t Size() const { return m_size; }
    [[nodiscard]] std::optional<std::string_view> DateText() const;
    [[nodiscard]] std::optional<std::string_view> RawLine() const;

private:
    struct Span
    {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
    };
    static constexpr std::uint32_t kNoDate = UINT32_MAX;

    [[nodiscard]] std::string_view Part(Span span) const;

    std::string m_text;  // the listing line, or name and date of a restored entry
    std::string m_sizeText;
    std::int64_t m_size = 0;
    Span m_name;
    Span m_date;  // begin kNoDate: none
    bool m_hasRawLine = false;
};

}  // namespace zl::browser
