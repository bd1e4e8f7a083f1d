/*
 * Tells an absent date or listing line, marked by begin kNone, from one that is present but empty.
 */
#include "browser/listing/file_entry.h"

namespace zl::browser {

std::optional<std::string_view> FileEntry::DateText() const
{
    if (m_date.begin == kNone)
        return std::nullopt;
    return Part(m_date);
}

std::optional<std::string_view> FileEntry::RawLine() const
{
    if (m_rawLine.begin == kNone)
        return std::nullopt;
    return Part(m_rawLine);
}

}  // namespace zl::browser
