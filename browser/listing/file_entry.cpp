#include "browser/listing/file_entry.h"

namespace zl::browser {

FileEntry::FileEntry(std::string_view rawLine, std::string_view name,
                     std::optional<std::string_view> dateText, std::string sizeText,
                     std::int64_t size)
    : m_text(rawLine),
      m_sizeText(std::move(sizeText)),
      m_size(size),
      m_name{std::uint32_t(name.data() - rawLine.data()), std::uint32_t(name.size())},
      m_date{dateText ? std::uint32_t(dateText->data() - rawLine.data()) : kNoDate,
             dateText ? std::uint32_t(dateText->size()) : 0},
      m_hasRawLine(true)
{
}

FileEntry::FileEntry(std::string_view name, std::string sizeText, std::string_view dateText)
    : m_sizeText(std::move(sizeText)),
      m_name{0, std::uint32_t(name.size())},
      m_date{std::uint32_t(name.size()), std::uint32_t(dateText.size())}
{
    m_text.reserve(name.size() + dateText.size());
    m_text.append(name).append(dateText);
}

std::string_view FileEntry::Part(Span span) const
{
    return std::string_view(m_text).substr(span.begin, span.length);
}

std::string_view FileEntry::Name() const
{
    return Part(m_name);
}

std::optional<std::string_view> FileEntry::DateText() const
{
    if (m_date.begin == kNoDate)
        return std::nullopt;
    return Part(m_date);
}

std::optional<std::string_view> FileEntry::RawLine() const
{
    if (!m_hasRawLine)
        return std::nullopt;
    return m_text;
}

}  // namespace zl::browser
