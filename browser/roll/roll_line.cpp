/*
 * Turns the bytes of one roll line into characters plus a list of colour changes, and answers how
 * to draw, copy and pick words from it. Append may receive the bytes in arbitrary pieces: an
 * incomplete marker or UTF-8 character at the end waits in m_tail and is put in front of the next
 * piece. Positions and columns count characters of m_text, not bytes. Drawing and selection use
 * just the first m_nShown characters, those before the first CR or LF.
 */
#include "browser/roll/roll_line.h"

#include "framework/textstore/text_store.h"

#include <algorithm>

namespace zl::browser {

namespace {

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// How many bytes at the end of `bytes` start a UTF-8 character that is not complete yet.
std::size_t IncompleteUtf8Tail(std::string_view bytes)
{
    const std::size_t size = bytes.size();
    // Three bytes back are enough, as a character has at most four. For a tail of E2 82, the
    // second step finds E2, which needs 3 bytes, and answers 2; with AC added it answers 0.
    for (std::size_t back = 1; back <= std::min<std::size_t>(size, 3); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        if (byte < 0xC0)
            return 0;
        const std::size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return back < needed ? back : 0;
    }
    return 0;
}

}  // namespace

void RollLine::Append(std::string_view text)
{
    std::string joined;
    if (!m_tail.empty()) {
        // `text` becomes a view of `joined`, which therefore has to live until the loop is done.
        joined = std::move(m_tail);
        m_tail.clear();
        joined.append(text);
        text = joined;
    }
    while (!text.empty()) {
        const std::size_t lead = text.find(kColorMarkerLead);
        if (lead == std::string_view::npos) {
            const std::size_t waiting = IncompleteUtf8Tail(text);
            AppendCharacters(text.substr(0, text.size() - waiting));
            m_tail = text.substr(text.size() - waiting);
            return;
        }
        if (lead > 0) {
            AppendCharacters(text.substr(0, lead));
            text.remove_prefix(lead);
        }
        if (text.size() < kColorMarkerSize) {
            m_tail = text;
            return;
        }
        // Beyond kMaxColors the change is dropped, but its bytes are still removed so that they
        // never turn up as characters. The position is that of the next character to arrive.
        if (m_colors.size() < kMaxColors)
            m_colors.push_back({static_cast<int>(m_text.size()), DecodeColorMarker(text)});
        text.remove_prefix(kColorMarkerSize);
    }
}

void RollLine::AppendCharacters(std::string_view bytes)
{
    if (bytes.empty())
        return;
    const std::size_t from = m_text.size();
    m_text += fw::FromUtf8(bytes);
    // Taken after the append, which may move the characters to new storage.
    const std::u32string_view added = std::u32string_view(m_text).substr(from);
    m_bEnded = m_bEnded || added.find(U'\n') != std::u32string_view::npos;
    // The first CR or LF fixes m_nShown for good: "ab\r" followed by "\ncd" still shows 2
    // characters, though the rest is stored.
    if (!m_bShownEnded) {
        const std::size_t end = added.find_first_of(U"\r\n");
        m_bShownEnded = end != std::u32string_view::npos;
        m_nShown = m_bShownEnded ? from + end : m_text.size();
    }
}

std::string RollLine::GetText() const
{
    return fw::ToUtf8(m_text);
}

std::u32string_view RollLine::Shown() const
{
    return std::u32string_view(m_text).substr(0, m_nShown);
}

std::size_t RollLine::OwedMarkerBytes() const
{
    // With 2 bytes of a marker waiting, 4 are owed. A waiting UTF-8 piece starts at 0xC0 or above,
    // so it is not mistaken for a marker.
    return !m_tail.empty() && m_tail.front() == kColorMarkerLead ? kColorMarkerSize - m_tail.size()
                                                                 : 0;
}

std::vector<RollRun> RollLine::Runs(std::pair<int, int> selection, int columns) const
{
    const int start = std::max(std::min(selection.first, selection.second), 0);
    const int stop = std::max(selection.first, selection.second);
    const bool selected = start < stop;
    const int shown = static_cast<int>(m_nShown);
    // A selection reaching past the text extends the runs over the blanks there, but not beyond
    // `columns`.
    const int end = std::min(selected ? std::max(shown, stop) : shown, std::max(columns, 0));

    std::vector<int> edges{0, end};
    for (const RollColor& colour : m_colors)
        edges.push_back(colour.position);
    if (selected) {
        edges.push_back(start);
        edges.push_back(stop);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<RollRun> runs;
    // Five characters with a colour change at 2, selection 4 to 8 and 80 columns give the edges 0,
    // 2, 4, 8: three runs, the last one selected. An `end` of 0 gives none.
    for (std::size_t i = 0; i + 1 < edges.size() && edges[i + 1] <= end; ++i) {
        RollRun run{edges[i], edges[i + 1], selected && start <= edges[i] && edges[i] < stop, {}};
        // The colour in effect is the last change at or before the run's start.
        for (const RollColor& colour : m_colors) {
            // Changes are stored in order of position, so of two at the same place the later one
            // wins.
            if (colour.position <= run.from)
                run.text = colour.text;
        }
        runs.push_back(run);
    }
    return runs;
}

std::string RollLine::ColumnText(int from, int to) const
{
    std::u32string row;
    for (int column = std::max(from, 0); column < to; ++column) {
        const auto at = static_cast<std::size_t>(column);
        // Columns 1 to 4 of "ab" give "b" and two blanks, which keeps the rows of a copied block
        // equally wide.
        row += at < m_nShown ? m_text[at] : U' ';
    }
    return fw::ToUtf8(row);
}

std::optional<std::pair<int, int>> RollLine::WordAt(int column) const
{
    const std::u32string_view shown = Shown();
    if (column < 0 || static_cast<std::size_t>(column) >= shown.size() ||
        IsBlank(shown[static_cast<std::size_t>(column)]))
        return std::nullopt;
    auto start = static_cast<std::size_t>(column);
    auto end = start;
    while (start > 0 && !IsBlank(shown[start - 1]))
        --start;
    while (end < shown.size() && !IsBlank(shown[end]))
        ++end;
    // The end is exclusive: column 4 of "ab cd" gives 3 and 5.
    return std::pair{static_cast<int>(start), static_cast<int>(end)};
}

}  // namespace zl::browser
