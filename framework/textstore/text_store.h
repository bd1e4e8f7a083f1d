#pragma once

// What a colour text view shows, without the widget: the logical lines as the escape parser
// returned them, their word-wrapped display lines, and the packed colour runs of each line
// in up to five layers. Text is appended at the end and never edited.
//
// Lines are kept in characters (UTF-32), so columns, wrapping, colours, selection and search
// never split a UTF-8 character; texts go in and come out as UTF-8.

#include "framework/textstore/ansi_parser.h"
#include "framework/textstore/attr_line.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

// One display line: a slice of a logical line, drawn after `indent` blank columns.
struct DisplayLine {
    std::int32_t line = 0;
    std::int32_t start = 0;
    std::int32_t length = 0;
    std::int32_t indent = 0;
};

// Columns from..to (exclusive) of a display line in one pair of colours (-1: the default).
struct ColourSegment {
    int from = 0;
    int to = 0;
    int fore = -1;
    int back = -1;
    friend bool operator==(const ColourSegment&, const ColourSegment&) = default;
};

// A stretch of one logical line: a find hit or a clicked word.
struct LineStretch {
    int line = 0;
    int start = 0;
    int length = 0;
    friend bool operator==(const LineStretch&, const LineStretch&) = default;
};

struct FindOptions {
    bool down = true;
    bool matchCase = false;
    bool wholeWord = false;
};

class CTextStore {
public:
    static constexpr int kLayerCount = 5;
    // The narrowest wrap: a wrap column below it is raised to it.
    static constexpr int kMinWrap = 5;

    CTextStore();

    // Appends text; every complete line is stored at once and reported to `stored` with the
    // display-line count from before it. A CR or LF that ends the text waits for the next
    // call, so that CR LF split over two calls is one line end.
    void AddText(std::string_view text,
                 const std::function<void(int oldDisplayCount)>& stored = {});
    // A colour run for the pending line of `layer`, from the text appended next to the end of
    // that line. It lands on the column where that text is shown.
    void SetColor(int foreground, int background, int layer);
    // Empties the text, the pending line and its runs, and resets the parser.
    void Clear();
    // Removes the last logical line with its display lines and runs; its text, or "".
    std::string RemoveLastLine();
    // Removes the first `count` logical lines with their display lines and runs; the lines
    // after them move up.
    void RemoveFirstLines(int count);

    // The wrap column in effect; raised to kMinWrap. Existing lines keep their wrapping.
    void SetWrapAt(int columns);
    [[nodiscard]] int WrapAt() const { return m_nWrapAt; }
    // Wraps every logical line again at the wrap column in effect.
    void Rewrap();

    [[nodiscard]] int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] int GetDisplayLineCount() const
    {
        return static_cast<int>(m_displayLines.size());
    }
    // The widest display line in characters, indent included.
    [[nodiscard]] int Widest() const { return m_nWidest; }
    [[nodiscard]] const DisplayLine& Display(int i) const
    {
        return m_displayLines[static_cast<std::size_t>(i)];
    }
    // The first display line of logical line `line`.
    [[nodiscard]] int FirstDisplayLineOf(int line) const;
    // The display line of `line` that holds `column`.
    [[nodiscard]] int DisplayLineAt(int line, int column) const;

    // A stored line as shown (ROT13 applied when set).
    [[nodiscard]] std::u32string GetLineText(int line) const;
    // The indent blanks and the slice of a display line.
    [[nodiscard]] std::u32string GetDisplayText(int displayLine) const;
    // The colours of columns 0 .. max(widest, text length) of a display line in `layer`.
    [[nodiscard]] std::vector<ColourSegment> Segments(int displayLine, int layer) const;
    [[nodiscard]] RunsView Runs(int layer, int line) const;

    // The block of display lines top..bottom, columns left..right (exclusive), each row cut
    // at its line's length, rows joined by CR LF.
    [[nodiscard]] std::string BlockText(int left, int top, int right, int bottom) const;
    [[nodiscard]] std::string StretchText(const LineStretch& stretch) const;
    // The word under a cell, with its place in the logical line; none on a separator.
    struct Word {
        std::string text;
        LineStretch where;
    };
    [[nodiscard]] std::optional<Word> WordAt(int column, int displayLine) const;
    // The next occurrence of `pattern` after the last hit (or from the start in the search's
    // direction when `last` is none).
    [[nodiscard]] std::optional<LineStretch> Find(std::string_view pattern, FindOptions options,
                                                  std::optional<LineStretch> last) const;

    // Settings that nothing in the program changes; the view behaves accordingly when set.
    int m_nFirstIndent = 0;
    int m_nNextIndent = 0;
    bool m_bHexEscapes = false;
    bool m_bRot13 = false;
    int m_nLayers = 1;
    int m_nAnsiLayer = -1;

private:
    void AddLine(std::string_view line);
    // Appends the display lines of `line`; the widest of them.
    int WrapLine(int line, const std::u32string& text, int firstIndent, int nextIndent);
    [[nodiscard]] CAttrLine RunsAtColumns(const CAttrLine& pending,
                                          const std::vector<int>& offsetColumns) const;

    std::vector<std::uint16_t> m_indents;
    std::vector<std::u32string> m_lines;
    std::vector<DisplayLine> m_displayLines;
    std::array<CAttrLineList, kLayerCount> m_layers;
    std::array<CAttrLine, kLayerCount> m_pendingRuns;  // columns are byte offsets of m_strPending
    std::string m_strPending;
    CAnsiParser m_parser;
    int m_nWidest = 0;
    int m_nWrapAt = 80;
};

// UTF-8 of a row of characters, and back.
[[nodiscard]] std::string ToUtf8(std::u32string_view text);
[[nodiscard]] std::u32string FromUtf8(std::string_view text);

}  // namespace zl::fw
