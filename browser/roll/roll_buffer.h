#pragma once

// What a roll window holds, without the widget: at most a hundred lines (fewer or more when
// asked), oldest first, with the oldest dropped when a new one finds the buffer full; and
// the block selection, which spans the anchor line and the current line with the same
// columns on every line. Line numbers of the selection follow the lines as they roll out.

#include "browser/roll/roll_line.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zl::browser {

class RollBuffer {
public:
    static constexpr int kDefaultMaxLines = 100;

    // How a line was added: the buffer grew, or the oldest line was dropped for it.
    enum class Added { Grew, Rolled };
    using AddedFn = std::function<void(Added)>;

    // Appends text: it continues the last line unless that line has ended (an LF outside a
    // colour marker); every LF ends a line, and a non-empty rest starts the next one.
    // Each line added is reported to `added`. False when memory ran out; the text
    // received so far stays.
    bool AddText(std::string_view text, const AddedFn& added = {});
    // Adds a new line with `text`.
    bool AddLine(std::string_view text = {}, const AddedFn& added = {});
    // The capacity becomes `lines` (at least 1); the first lines are kept. False for less.
    bool SetMaxLines(int lines);

    [[nodiscard]] int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] int MaxLines() const { return m_nMaxLines; }
    [[nodiscard]] const RollLine& Line(int i) const { return m_lines[static_cast<std::size_t>(i)]; }

    // The selection. -1: no anchor or current line.
    [[nodiscard]] int AnchorLine() const { return m_nAnchorLine; }
    [[nodiscard]] int CurrentLine() const { return m_nCurLine; }
    void ClearSelection();
    // A block selection starts at `column` of `line`.
    void BeginBlock(int line, int column);
    // The block spans the anchor and `line`, from the anchor's column to `column`.
    void ExtendBlock(int line, int column);
    // The selection becomes the word at `column` of `line`, or nothing on a blank; true for
    // a word.
    bool SelectWord(int line, int column);
    // The selected columns of `line` in increasing order; equal for none.
    [[nodiscard]] std::pair<int, int> LineSelection(int line) const;
    [[nodiscard]] bool IsInSelection(int line, int column) const;
    // The selected block: each line's columns, blanks beyond its text, rows joined by CR LF;
    // none without a selection.
    [[nodiscard]] std::optional<std::string> SelectedText() const;
    // The selected block with a terminating zero into `buffer`: 0 when written, else (no
    // buffer, or one too small) the size needed. No selection gives an empty text.
    [[nodiscard]] int GetSelectedText(char* buffer, int size) const;

private:
    bool AddLineUnguarded(std::string_view text, const AddedFn& added);
    void LinesDropped(int count);
    [[nodiscard]] bool HasSelection() const { return m_nAnchorLine >= 0 && m_nCurLine >= 0; }

    std::deque<RollLine> m_lines;
    int m_nMaxLines = kDefaultMaxLines;
    int m_nAnchorLine = -1;
    int m_nCurLine = -1;
    int m_nAnchorColumn = 0;
    int m_nCurColumn = 0;
};

}  // namespace zl::browser
