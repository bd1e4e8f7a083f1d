/*
 * Splits incoming text into lines, parses each into characters and colour runs, and wraps it into
 * display lines that refer back to it by line, offset and length. AddText feeds AddLine, which
 * appends to the lines, the indents and the active layers' run lists, then has WrapLine add the
 * display lines. These containers share one line index, so lines are added to and removed from
 * them together. Display text, words and search are all read from the stored lines through
 * GetLineText.
 */
#include "framework/textstore/text_store.h"

#include <QChar>
#include <QList>
#include <QString>

#include <algorithm>

namespace zl::fw {

namespace {

constexpr int kMinRowSize = 1024;
// A break is looked for this far back from the wrap column before a word is cut.
constexpr int kBreakSearch = 20;

bool IsSpace(char32_t c)
{
    return c == U' ' || (c >= U'\t' && c <= U'\r');
}

char32_t Rot13(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return U'a' + (c - U'a' + 13) % 26;
    if (c >= U'A' && c <= U'Z')
        return U'A' + (c - U'A' + 13) % 26;
    return c;
}

std::u32string Upper(std::u32string text)
{
    // Each character maps to a single one, so the length stays the same and a column found by Find
    // also holds in the unchanged line.
    for (char32_t& c : text)
        c = QChar::toUpper(c);
    return text;
}

bool IsWordChar(char32_t c)
{
    return QChar::isLetterOrNumber(c);
}

bool IsOneOf(char32_t c, std::u32string_view set)
{
    return set.find(c) != std::u32string_view::npos;
}

}  // namespace

std::string ToUtf8(std::u32string_view text)
{
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

std::u32string FromUtf8(std::string_view text)
{
    const QList<uint> ucs4 =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

CTextStore::CTextStore()
{
    m_parser.Reset();
}

void CTextStore::AddText(std::string_view text, const std::function<void(int)>& stored)
{
    m_strPending += text;
    // The last character is never examined: a CR or LF there waits for what follows it.
    std::size_t lineStart = 0;
    // "ab\r\ncd" stores "ab" at the CR, goes on at index 4 and leaves "cd" pending. The bound also
    // keeps the look at the character after a CR within the text.
    for (std::size_t i = 0; i + 1 < m_strPending.size();) {
        const char c = m_strPending[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        const int oldCount = GetDisplayLineCount();
        AddLine(std::string_view(m_strPending).substr(lineStart, i - lineStart));
        i += (c == '\r' && m_strPending[i + 1] == '\n') ? 2 : 1;
        lineStart = i;
        // The callback gets the index of the new line's first display line. It runs while i and
        // lineStart still point into m_strPending, so it must not add text.
        if (stored)
            stored(oldCount);
    }
    m_strPending.erase(0, lineStart);
}

void CTextStore::SetColor(int foreground, int background, int layer)
{
    if (layer < 0 || layer >= kLayerCount)
        return;
    // Stored lines have left the pending text, so its size is this colour's byte offset in the
    // line being built; RunsAtColumns turns it into a column once the line is parsed.
    m_pendingRuns[static_cast<std::size_t>(layer)].AddRun(
        static_cast<int>(std::min<std::size_t>(m_strPending.size(), CAttrLine::kMaxColumn)),
        foreground, background);
}

CAttrLine CTextStore::RunsAtColumns(const CAttrLine& pending,
                                    const std::vector<int>& offsetColumns) const
{
    CAttrLine runs;
    int previous = 0;
    for (int i = 0; i < pending.GetRunCount(); ++i) {
        // For "é!" (three bytes) the columns are 0, 0, 1, 2, so byte offset 2 becomes column 1. An
        // offset past the end takes the last entry.
        const auto offset = static_cast<std::size_t>(pending.GetRunStart(i));
        int column = offsetColumns.empty()
                         ? 0
                         : offsetColumns[std::min(offset, offsetColumns.size() - 1)];
        // A backspace can move the cursor back; runs stay in column order.
        column = std::max(column, previous);
        previous = column;
        runs.AddRun(column, pending.GetRunFore(i), pending.GetRunBack(i));
    }
    return runs;
}

void CTextStore::AddLine(std::string_view line)
{
    std::u32string row;
    CAttrLine ansiRuns;
    std::vector<int> offsetColumns;
    const int size = std::max(static_cast<int>(std::min<std::size_t>(line.size(), 1 << 29)) * 2,
                              kMinRowSize);
    m_parser.Setup(&row, size, &ansiRuns, m_bHexEscapes, &offsetColumns);
    (void)m_parser.Parse(line);

    // An active layer gets an entry even for a line without runs, so that its indexes match the
    // line indexes. Parsing comes first because it fills offsetColumns.
    for (int layer = 0; layer < m_nLayers && layer < kLayerCount; ++layer) {
        auto& pending = m_pendingRuns[static_cast<std::size_t>(layer)];
        m_layers[static_cast<std::size_t>(layer)].Add(RunsAtColumns(pending, offsetColumns));
        pending.Reset();
    }
    // Replaces the entry just added, so on this layer the colours from the line's escape sequences
    // win over those given to SetColor.
    if (m_nAnsiLayer >= 0 && m_nAnsiLayer < m_nLayers && m_nAnsiLayer < kLayerCount)
        m_layers[static_cast<std::size_t>(m_nAnsiLayer)].ReplaceLast(ansiRuns);

    const int index = GetLineCount();
    // First indent 2 and next indent 4 pack as 0x0402. Each line keeps the indents it arrived
    // with, and Rewrap unpacks them from here.
    m_indents.push_back(
        static_cast<std::uint16_t>(((m_nNextIndent & 0xFF) << 8) | (m_nFirstIndent & 0xFF)));
    m_lines.push_back(std::move(row));
    m_nWidest = std::max(
        m_nWidest, WrapLine(index, m_lines.back(), m_nFirstIndent & 0xFF, m_nNextIndent & 0xFF));
}

// Breaks at the last blank within the 20 columns before the wrap column, else cuts the word
// there; every display line takes at least one character, so wrapping always moves forward,
// also when an indent is as wide as the wrap column.
int CTextStore::WrapLine(int line, const std::u32string& text, int firstIndent, int nextIndent)
{
    const int wrapAt = std::max(m_nWrapAt, kMinWrap);
    int indent = firstIndent;
    int offset = 0;
    int widest = 0;
    const int length = static_cast<int>(text.size());
    for (;;) {
        const int room = std::max(wrapAt - indent, 1);
        if (length - offset <= room)
            break;
        // The scan starts at the character just past the room, so a word that fills the room
        // exactly stays whole. With offset 0, room 80, the last blank at 75 and kMinWrap below
        // that, the slice is 0 to 74 and the next starts at 76.
        int cut = room;
        while (cut > kMinWrap && cut > room - kBreakSearch &&
               text[static_cast<std::size_t>(offset + cut)] != U' ')
            --cut;
        m_displayLines.push_back({line, offset, cut, indent});
        widest = std::max(widest, cut + indent);
        offset += cut;
        while (offset < length && IsSpace(text[static_cast<std::size_t>(offset)]))
            ++offset;
        indent = nextIndent;
    }
    // An empty text also gets a display line, of length 0, so each stored line has at least one.
    m_displayLines.push_back({line, offset, length - offset, indent});
    return std::max(widest, length - offset + indent);
}

void CTextStore::Clear()
{
    m_indents.clear();
    m_lines.clear();
    m_displayLines.clear();
    for (int layer = 0; layer < m_nLayers && layer < kLayerCount; ++layer)
        m_layers[static_cast<std::size_t>(layer)].RemoveAll();
    m_nWidest = 0;
    // Pending runs hold offsets into this text, so both are dropped together.
    m_strPending.clear();
    for (int layer = 0; layer < m_nLayers && layer < kLayerCount; ++layer)
        m_pendingRuns[static_cast<std::size_t>(layer)].Reset();
    m_bRot13 = false;
    m_parser.Reset();
}

void CTextStore::RemoveFirstLines(int count)
{
    count = std::clamp(count, 0, GetLineCount());
    if (count == 0)
        return;
    // Must be found while the display lines still cover the removed lines. If all lines go, the
    // search ends past the last display line, so all of those go too.
    const int displayCount = FirstDisplayLineOf(count);
    m_lines.erase(m_lines.begin(), m_lines.begin() + count);
    m_indents.erase(m_indents.begin(), m_indents.begin() + count);
    for (int layer = 0; layer < m_nLayers && layer < kLayerCount; ++layer)
        m_layers[static_cast<std::size_t>(layer)].RemoveFirst(count);
    m_displayLines.erase(m_displayLines.begin(), m_displayLines.begin() + displayCount);
    // Display lines refer to their line by index, which has moved down by count.
    for (DisplayLine& display : m_displayLines)
        display.line -= count;
}

std::string CTextStore::RemoveLastLine()
{
    if (m_lines.empty())
        return {};
    const int last = GetLineCount() - 1;
    std::string text = ToUtf8(m_lines.back());
    m_lines.pop_back();
    m_indents.pop_back();
    for (int layer = 0; layer < m_nLayers && layer < kLayerCount; ++layer) {
        CAttrLineList& list = m_layers[static_cast<std::size_t>(layer)];
        if (list.GetSize() > last)
            list.RemoveAt(last);
    }
    // Display lines are in line order, so all slices of a wrapped last line stand at the end.
    while (!m_displayLines.empty() && m_displayLines.back().line == last)
        m_displayLines.pop_back();
    return text;
}

// Existing display lines keep their old breaks until Rewrap is called; lines added from now on use
// the new width.
void CTextStore::SetWrapAt(int columns)
{
    m_nWrapAt = std::max(columns, kMinWrap);
}

void CTextStore::Rewrap()
{
    m_displayLines.clear();
    m_nWidest = 0;
    for (int line = 0; line < GetLineCount(); ++line) {
        const std::uint16_t indents = m_indents[static_cast<std::size_t>(line)];
        m_nWidest = std::max(m_nWidest, WrapLine(line, m_lines[static_cast<std::size_t>(line)],
                                                 indents & 0xFF, indents >> 8));
    }
}

// The binary search relies on display lines being ordered by line, as WrapLine appends them. A
// line past the end gives the display line count.
int CTextStore::FirstDisplayLineOf(int line) const
{
    const auto it = std::lower_bound(
        m_displayLines.begin(), m_displayLines.end(), line,
        [](const DisplayLine& d, int wanted) { return d.line < wanted; });
    return static_cast<int>(it - m_displayLines.begin());
}

int CTextStore::DisplayLineAt(int line, int column) const
{
    int i = FirstDisplayLineOf(line);
    // With slices starting at 0 and 76, column 75, a blank skipped at the break, maps to the first
    // slice and 76 to the second.
    while (i + 1 < GetDisplayLineCount() && Display(i + 1).line == line &&
           Display(i + 1).start <= column)
        ++i;
    return i;
}

std::u32string CTextStore::GetLineText(int line) const
{
    if (line < 0 || line >= GetLineCount())
        return {};
    // ROT13 changes this copy and not the stored line, so switching it off needs no undoing, and
    // Find matches the text as shown.
    std::u32string text = m_lines[static_cast<std::size_t>(line)];
    if (m_bRot13)
        std::transform(text.begin(), text.end(), text.begin(), Rot13);
    return text;
}

std::u32string CTextStore::GetDisplayText(int displayLine) const
{
    if (displayLine < 0 || displayLine >= GetDisplayLineCount())
        return {};
    const DisplayLine& d = Display(displayLine);
    std::u32string text(static_cast<std::size_t>(d.indent), U' ');
    text += GetLineText(d.line).substr(static_cast<std::size_t>(d.start),
                                       static_cast<std::size_t>(d.length));
    return text;
}

RunsView CTextStore::Runs(int layer, int line) const
{
    if (layer < 0 || layer >= kLayerCount)
        return RunsView(nullptr);
    return m_layers[static_cast<std::size_t>(layer)].Runs(line);
}

// A display column shows the colours in effect at its logical column; the indent takes those
// at the slice's start, and the padding after the slice those that follow on.
std::vector<ColourSegment> CTextStore::Segments(int displayLine, int layer) const
{
    std::vector<ColourSegment> segments;
    if (displayLine < 0 || displayLine >= GetDisplayLineCount())
        return segments;
    const DisplayLine& d = Display(displayLine);
    const int width = std::max(m_nWidest, d.indent + d.length);
    const RunsView runs = Runs(layer, d.line);
    const int count = runs.GetRunCount();
    int fore = -1;
    int back = -1;
    int next = 0;
    // Leaves in fore and back the colours of the last run that starts at or before the slice, or
    // -1 when there is none.
    while (next < count && runs.GetRunStart(next) <= d.start) {
        fore = runs.GetRunFore(next);
        back = runs.GetRunBack(next);
        ++next;
    }
    int from = 0;
    while (from < width) {
        // In a slice that starts at 76 with indent 4, a run at logical column 80 begins at display
        // column 80 - 76 + 4 = 8. A run landing on `from` makes the segment before it empty; that
        // one is skipped and the later colours win.
        int to = width;
        if (next < count)
            to = std::clamp(runs.GetRunStart(next) - d.start + d.indent, from, width);
        if (to > from)
            segments.push_back({from, to, fore, back});
        if (next >= count)
            break;
        fore = runs.GetRunFore(next);
        back = runs.GetRunBack(next);
        ++next;
        from = to;
    }
    return segments;
}

// Columns include the indent; `right` is exclusive and `bottom` inclusive. A row that ends before
// `left` still adds an empty line, so the rows of the block keep their places.
std::string CTextStore::BlockText(int left, int top, int right, int bottom) const
{
    std::string text;
    if (left >= right || top > bottom)
        return text;
    for (int i = std::max(top, 0); i <= bottom && i < GetDisplayLineCount(); ++i) {
        const std::u32string row = GetDisplayText(i);
        const auto length = static_cast<int>(row.size());
        const int from = std::clamp(left, 0, length);
        const int to = std::clamp(right, from, length);
        if (i > std::max(top, 0))
            text += "\r\n";
        text += ToUtf8(std::u32string_view(row).substr(static_cast<std::size_t>(from),
                                                       static_cast<std::size_t>(to - from)));
    }
    return text;
}

std::string CTextStore::StretchText(const LineStretch& stretch) const
{
    const std::u32string line = GetLineText(stretch.line);
    const auto start = static_cast<std::size_t>(
        std::clamp(stretch.start, 0, static_cast<int>(line.size())));
    return ToUtf8(std::u32string_view(line).substr(
        start, static_cast<std::size_t>(std::max(stretch.length, 0))));
}

// A word runs between blanks, commas, brackets and parentheses; angle brackets around it
// belong to it, so that <ftp://host> is taken whole.
std::optional<CTextStore::Word> CTextStore::WordAt(int column, int displayLine) const
{
    if (displayLine < 0 || displayLine >= GetDisplayLineCount())
        return std::nullopt;
    const std::u32string t = GetDisplayText(displayLine);
    const int length = static_cast<int>(t.size());
    auto at = [&t](int i) { return t[static_cast<std::size_t>(i)]; };
    if (column < 0 || column >= length || IsOneOf(at(column), U" ,<>()"))
        return std::nullopt;
    int start = column;
    while (start > 0 && !IsOneOf(at(start - 1), U" ,<()[]"))
        --start;
    int end = column;
    while (end + 1 < length && !IsOneOf(at(end + 1), U" ,>()[]"))
        ++end;
    if (start > 0 && at(start - 1) == U'<' && end + 1 < length && at(end + 1) == U'>') {
        --start;
        ++end;
    }
    const DisplayLine& d = Display(displayLine);
    Word word;
    word.text = ToUtf8(std::u32string_view(t).substr(static_cast<std::size_t>(start),
                                                     static_cast<std::size_t>(end - start + 1)));
    // Turns the display column into a logical one: with indent 4 and slice start 76, column 10
    // becomes 82. The indent is blanks, so no word reaches into it.
    word.where = {d.line, d.start + start - d.indent, end - start + 1};
    return word;
}

// Searches line by line in the chosen direction and stops at the end of the text without wrapping
// round; a match cannot span two lines.
std::optional<LineStretch> CTextStore::Find(std::string_view pattern, FindOptions options,
                                            std::optional<LineStretch> last) const
{
    std::u32string wanted = FromUtf8(pattern);
    if (wanted.empty() || GetLineCount() == 0)
        return std::nullopt;
    if (!options.matchCase)
        wanted = Upper(std::move(wanted));
    const int step = options.down ? 1 : -1;
    const auto patternLength = static_cast<int>(wanted.size());
    int line = last ? last->line : (options.down ? 0 : GetLineCount() - 1);
    bool fromLastHit = last.has_value();
    for (; line >= 0 && line < GetLineCount(); line += step, fromLastHit = false) {
        std::u32string text = GetLineText(line);
        if (!options.matchCase)
            text = Upper(std::move(text));
        const auto length = static_cast<int>(text.size());
        // Resumes one character from the last hit's start, so overlapping hits are found: "aa" in
        // "aaa" at 0, then at 1. Going up from column 0 gives -1, which moves on to the line
        // before.
        int column = fromLastHit ? last->start + step : (options.down ? 0 : length - 1);
        for (; column >= 0 && column < length; column += step) {
            // Goes on instead of stopping, because an upward search begins at the last character,
            // where a longer pattern does not fit yet.
            if (length - column < patternLength ||
                text.compare(static_cast<std::size_t>(column), wanted.size(), wanted) != 0)
                continue;
            // A letter or digit on either side rejects the hit, so "cat" is not found in "cats",
            // and the search goes on from the next column.
            if (options.wholeWord) {
                const bool before = column > 0 &&
                                    IsWordChar(text[static_cast<std::size_t>(column - 1)]);
                const int after = column + patternLength;
                if (before || (after < length && IsWordChar(text[static_cast<std::size_t>(after)])))
                    continue;
            }
            return LineStretch{line, column, patternLength};
        }
    }
    return std::nullopt;
}

}  // namespace zl::fw
