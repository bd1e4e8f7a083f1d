#pragma once

// One line of a roll window: its text in characters, with the line's own end characters, and
// the colour changes that markers in the appended text asked for. Text may arrive in pieces:
// a marker or a UTF-8 character cut off by the end of a piece waits for the next piece, so
// nothing is ever read past the text given.

#include "browser/roll/color_marker.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::browser {

// The text colour from column `position` on; the background is the window colour.
struct RollColor {
    int position = 0;
    COLORREF text = 0;
    friend bool operator==(const RollColor&, const RollColor&) = default;
};

// Columns from..to (exclusive) in one pair of colours: the highlight colours when selected,
// else `text` (none: the window-text colour) on the window colour.
struct RollRun {
    int from = 0;
    int to = 0;
    bool selected = false;
    std::optional<COLORREF> text;
    friend bool operator==(const RollRun&, const RollRun&) = default;
};

class RollLine {
public:
    static constexpr int kMaxColors = 10;

    RollLine() = default;
    explicit RollLine(std::string_view text) { Append(text); }

    // Appends `text`, taking its colour markers out; a marker beyond the tenth of the line is
    // taken out without effect.
    void Append(std::string_view text);

    // The line as UTF-8, end characters included.
    [[nodiscard]] std::string GetText() const;
    // The shown part: the text before its first CR or LF.
    [[nodiscard]] std::u32string_view Shown() const;
    [[nodiscard]] bool HasLineEnd() const { return m_bEnded; }
    [[nodiscard]] const std::vector<RollColor>& Colors() const { return m_colors; }
    // Bytes of a marker cut off by the end of the last piece that the next piece completes.
    [[nodiscard]] std::size_t OwedMarkerBytes() const;

    // The runs of columns 0 .. max(shown length, selection end), cut at `columns`; the
    // selection is `selection` (in either order, equal for none).
    [[nodiscard]] std::vector<RollRun> Runs(std::pair<int, int> selection, int columns) const;
    // Columns from..to (exclusive) of the shown text, blanks beyond its end, as UTF-8.
    [[nodiscard]] std::string ColumnText(int from, int to) const;
    // The columns of the word at `column`; none on a blank or beyond the shown text.
    [[nodiscard]] std::optional<std::pair<int, int>> WordAt(int column) const;

private:
    void AppendCharacters(std::string_view bytes);

    std::u32string m_text;
    std::size_t m_nShown = 0;
    bool m_bShownEnded = false;
    std::vector<RollColor> m_colors;
    // The start of a marker or of a UTF-8 character that the next piece completes.
    std::string m_tail;
    bool m_bEnded = false;
};

}  // namespace zl::browser
