/*
 * Builds a line's colour runs in a growing vector whose word 0 is rewritten after each added run,
 * then hands out exact-size copies for storage.
 */
#include "framework/textstore/attr_line.h"

#include <algorithm>

namespace zl::fw {

CAttrLine::CAttrLine(const std::uint16_t* packed)
{
    // Word 0 must exist even without runs, since GetRunCount reads it.
    if (packed == nullptr || packed[0] == 0) {
        Reset();
        return;
    }
    m_words.assign(packed, packed + packed[0]);
}

void CAttrLine::AddRun(int column, int foreground, int background)
{
    if (m_words.size() + 2 > kMaxWords)
        return;
    m_words.push_back(static_cast<std::uint16_t>(std::clamp(column, 0, kMaxColumn)));
    // Background 4 and foreground 7 give 0x0407; -1 is stored as 0xFF and reads back as -1.
    m_words.push_back(static_cast<std::uint16_t>(((background & 0xFF) << 8) | (foreground & 0xFF)));
    m_words[0] = static_cast<std::uint16_t>(m_words.size());
}

void CAttrLine::Reset()
{
    m_words.assign(1, 1);
}

PackedRuns CAttrLine::Pack() const
{
    PackedRuns packed(new std::uint16_t[m_words.size()]);
    std::copy(m_words.begin(), m_words.end(), packed.get());
    packed[0] = static_cast<std::uint16_t>(m_words.size());
    return packed;
}

void CAttrLineList::ReplaceLast(const CAttrLine& line)
{
    if (!m_lines.empty())
        m_lines.back() = line.Pack();
}

}  // namespace zl::fw
