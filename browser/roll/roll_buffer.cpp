/*
 * Splits incoming text into RollLine objects, keeps their number within the capacity and maintains
 * a block selection over them. AddText and AddLine both add lines through AddLineUnguarded, which
 * drops the oldest line when the buffer is full and has LinesDropped shift the selection to match.
 * A selection starts with BeginBlock or SelectWord and grows with ExtendBlock; LineSelection and
 * SelectedText then read it, ordering the two ends themselves since the block may have been drawn
 * in any direction.
 */
#include "browser/roll/roll_buffer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace zl::browser {

namespace {

// Where the piece of `text` that ends its line ends (one past its LF), or npos. The first
// `owed` bytes finish a marker begun before; a marker's bytes never end a line, whatever
// colour they hold.
std::size_t LineEnd(std::string_view text, std::size_t owed)
{
    for (std::size_t i = owed; i < text.size();) {
        if (text[i] == kColorMarkerLead) {
            // For a marker cut off by the end of the text this steps past the end, so the loop
            // stops and the line stays open for the remaining bytes.
            i += kColorMarkerSize;
        } else if (text[i] == '\n') {
            return i + 1;
        } else {
            ++i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

bool RollBuffer::AddText(std::string_view text, const AddedFn& added)
{
    try {
        // `added` runs before any text reaches the new line, so the callback sees it empty.
        if ((m_lines.empty() || m_lines.back().HasLineEnd()) && !AddLineUnguarded({}, added))
            return false;
        for (;;) {
            // Fetched anew on each pass, since adding a line changes which one is last.
            RollLine& last = m_lines.back();
            const std::size_t end = LineEnd(text, last.OwedMarkerBytes());
            last.Append(text.substr(0, end));
            // Text that finishes with an LF does not open another line; the next call does that.
            if (end == std::string_view::npos || end == text.size())
                return true;
            text.remove_prefix(end);
            if (!AddLineUnguarded({}, added))
                return false;
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool RollBuffer::AddLine(std::string_view text, const AddedFn& added)
{
    try {
        return AddLineUnguarded(text, added);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool RollBuffer::AddLineUnguarded(std::string_view text, const AddedFn& added)
{
    // Built before the oldest line is dropped, so running out of memory here leaves the buffer and
    // the selection untouched.
    RollLine line(text);
    const bool full = GetLineCount() >= m_nMaxLines;
    if (full) {
        m_lines.pop_front();
        LinesDropped(1);
    }
    m_lines.push_back(std::move(line));
    if (added)
        added(full ? Added::Rolled : Added::Grew);
    return true;
}

bool RollBuffer::SetMaxLines(int lines)
{
    if (lines < 1)
        return false;
    m_nMaxLines = lines;
    if (GetLineCount() > lines)
        m_lines.resize(static_cast<std::size_t>(lines));
    if (m_nAnchorLine >= lines && m_nCurLine >= lines) {
        ClearSelection();
    } else if (HasSelection()) {
        m_nAnchorLine = std::min(m_nAnchorLine, lines - 1);
        m_nCurLine = std::min(m_nCurLine, lines - 1);
    }
    return true;
}

// The selection keeps its lines: a selection whose lines have all gone is dropped, one that
// began on a line that went now begins on the first line.
void RollBuffer::LinesDropped(int count)
{
    if (!HasSelection())
        return;
    m_nAnchorLine -= count;
    m_nCurLine -= count;
    if (m_nAnchorLine < 0 && m_nCurLine < 0) {
        ClearSelection();
        return;
    }
    m_nAnchorLine = std::max(m_nAnchorLine, 0);
    m_nCurLine = std::max(m_nCurLine, 0);
}

void RollBuffer::ClearSelection()
{
    m_nAnchorLine = m_nCurLine = -1;
    m_nAnchorColumn = m_nCurColumn = 0;
}

void RollBuffer::BeginBlock(int line, int column)
{
    m_nAnchorLine = m_nCurLine = line;
    m_nAnchorColumn = m_nCurColumn = std::max(column, 0);
}

void RollBuffer::ExtendBlock(int line, int column)
{
    if (!HasSelection())
        return;
    // The inner max keeps the upper bound at 0 for an empty buffer, as std::clamp needs a range
    // that is not reversed.
    m_nCurLine = std::clamp(line, 0, std::max(GetLineCount() - 1, 0));
    m_nCurColumn = std::max(column, 0);
}

bool RollBuffer::SelectWord(int line, int column)
{
    ClearSelection();
    if (line < 0 || line >= GetLineCount())
        return false;
    // Set before the word is looked up: on a blank the line stays anchored with both columns 0,
    // which selects no columns but lets ExtendBlock continue from there.
    m_nAnchorLine = m_nCurLine = line;
    const auto word = Line(line).WordAt(column);
    if (!word)
        return false;
    m_nAnchorColumn = word->first;
    m_nCurColumn = word->second;
    return true;
}

std::pair<int, int> RollBuffer::LineSelection(int line) const
{
    if (!HasSelection() || line < std::min(m_nAnchorLine, m_nCurLine) ||
        line > std::max(m_nAnchorLine, m_nCurLine))
        return {0, 0};
    return std::minmax(m_nAnchorColumn, m_nCurColumn);
}

bool RollBuffer::IsInSelection(int line, int column) const
{
    const auto [start, end] = LineSelection(line);
    return start != end && column >= start && column < end;
}

std::optional<std::string> RollBuffer::SelectedText() const
{
    if (!HasSelection())
        return std::nullopt;
    const auto [top, bottom] = std::minmax(m_nAnchorLine, m_nCurLine);
    const auto [from, to] = std::minmax(m_nAnchorColumn, m_nCurColumn);
    std::string text;
    for (int line = top; line <= bottom && line < GetLineCount(); ++line) {
        if (line > top)
            text += "\r\n";
        text += Line(line).ColumnText(from, to);
    }
    return text;
}

int RollBuffer::GetSelectedText(char* buffer, int size) const
{
    const std::string text = SelectedText().value_or(std::string());
    constexpr auto kMost = static_cast<std::size_t>(std::numeric_limits<int>::max());
    // Counts the terminating zero, so "abcd" needs 5. The last test below catches a text too long
    // for an int, where the capped size would not cover it.
    const auto needed = static_cast<int>(std::min(text.size() + 1, kMost));
    if (buffer == nullptr || size < needed || static_cast<std::size_t>(needed) <= text.size())
        return needed;
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
    return 0;
}

}  // namespace zl::browser
