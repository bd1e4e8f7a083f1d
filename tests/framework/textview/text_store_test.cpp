/*
 * Exercises the text store from raw input to what a view reads back: stored lines, wrapped display
 * lines, colour segments, block text, words and search hits. Text goes in through AddText in
 * arbitrary chunks and becomes a line only when its line end is complete; colours set in between
 * apply from the current end of the pending text. Columns and lengths count characters as shown,
 * not bytes, which many cases check with UTF-8 text. Each test builds its own store, so no state
 * passes between them.
 */
#include "framework/textstore/text_store.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace zl::fw {
namespace {

// Reads stored lines, before wrapping; DisplayTexts below reads the rows they wrap into.
std::vector<std::string> Lines(const CTextStore& store)
{
    std::vector<std::string> lines;
    for (int i = 0; i < store.GetLineCount(); ++i)
        lines.push_back(ToUtf8(store.GetLineText(i)));
    return lines;
}

std::vector<std::string> DisplayTexts(const CTextStore& store)
{
    std::vector<std::string> rows;
    for (int i = 0; i < store.GetDisplayLineCount(); ++i)
        rows.push_back(ToUtf8(store.GetDisplayText(i)));
    return rows;
}

// Each chunk is one AddText call, so a case can split a line end between two calls.
struct LineEndCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
};

void PrintTo(const LineEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineEnds : public testing::TestWithParam<LineEndCase> {};

TEST_P(LineEnds, StoreCompleteLinesOnly)
{
    CTextStore store;
    for (const std::string& chunk : GetParam().chunks)
        store.AddText(chunk);
    EXPECT_EQ(Lines(store), GetParam().lines);
}

// CR LF completes a line at once, even when split over two calls. A lone LF also ends a line, but
// the line is not stored until more text arrives. LF CR is not a pair: it counts as two ends and
// leaves an empty line between. Text with no end yet, such as the "4", is not among the lines.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineEnds,
    testing::Values(LineEndCase{"CrLfShowsAtOnce", {"abc\r\n"}, {"abc"}},
                    LineEndCase{"LoneLfWaits", {"abc\n"}, {}},
                    LineEndCase{"CrAndLfInSeparateCalls", {"abc\r", "\ndef\r\n"}, {"abc", "def"}},
                    LineEndCase{"EmptyLineBetween", {"a\n\nb\r\n"}, {"a", "", "b"}},
                    LineEndCase{"LfCrIsTwoEnds", {"a\n\rb\r\n"}, {"a", "", "b"}},
                    LineEndCase{"ManyLinesInOneChunk", {"1\r\n2\r\n3\r\n4"}, {"1", "2", "3"}}),
    [](const testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    int wrapAt;
    int firstIndent;
    int nextIndent;
    std::string line;
    std::vector<std::string> rows;
};

void PrintTo(const WrapCase& c, std::ostream* os)
{
    *os << c.name;
}

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksIntoDisplayLines)
{
    const WrapCase& c = GetParam();
    CTextStore store;
    // The wrap column and both indents are in place before the line is completed, so its display
    // lines are formed with them.
    store.SetWrapAt(c.wrapAt);
    store.m_nFirstIndent = c.firstIndent;
    store.m_nNextIndent = c.nextIndent;
    store.AddText(c.line + "\r\n");
    EXPECT_EQ(DisplayTexts(store), c.rows);
}

std::string Words85()
{
    // Words of nine letters and a blank: the last blank before column 80 is at 79.
    std::string line;
    // Stops at 90 characters, nine whole words with their blanks, of which the first 85 are
    // returned. Blanks stand at 9, 19 and so on up to 79.
    while (line.size() < 85)
        line += "abcdefghi ";
    return line.substr(0, 85);
}

// A break at a blank drops the blank: Words85 gives columns 0 to 78, then 80 to 84. Without a
// usable blank the word is cut, after 60 characters for a wrap at 80 and after 5 for a wrap at 10.
// Indents count towards the width: 2 + 9 = 11 fits in 12, but " cccc" would make it 16. Where the
// indent alone fills the row, one character is still placed on each row, so wrapping always
// advances.
INSTANTIATE_TEST_SUITE_P(
    Lines, Wrapping,
    testing::Values(
        WrapCase{
            "AtTheLastBlank", 80, 0, 0, Words85(), {Words85().substr(0, 79), Words85().substr(80)}},
        WrapCase{"WordCutAfterSixty",
                 80,
                 0,
                 0,
                 std::string(85, 'x'),
                 {std::string(60, 'x'), std::string(25, 'x')}},
        WrapCase{"BlanksSkippedAtTheBreak", 10, 0, 0, "aaaaaaaaaa    bbb", {"aaaaaaaaaa", "bbb"}},
        WrapCase{"NarrowWrapRaisedToFive", 2, 0, 0, "abcdefghijk", {"abcde", "fghij", "k"}},
        WrapCase{"IndentAsWideAsTheWrapMovesOn",
                 5,
                 0,
                 5,
                 "abcdefgh",
                 {"abcde", "     f", "     g", "     h"}},
        WrapCase{"ContinuationIndent", 12, 2, 4, "aaaa bbbb cccc", {"  aaaa bbbb", "    cccc"}},
        WrapCase{
            "NoBlankNearTheLimitCutsAtFive", 10, 0, 0, std::string(12, 'x'), {"xxxxx", "xxxxxxx"}},
        WrapCase{"Utf8CountsCharacters",
                 5,
                 0,
                 0,
                 "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
                 {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(TextStore, EmptyLineTakesOneDisplayLine)
{
    CTextStore store;
    store.AddText("\r\n");
    ASSERT_EQ(store.GetDisplayLineCount(), 1);
    EXPECT_EQ(store.Display(0).length, 0);
}

// The runs set for a line colour it to its end; the next line starts in the default colours.
TEST(TextStore, RunsEndWithTheirLine)
{
    CTextStore store;
    store.AddText("plain ");
    store.SetColor(3, -1, 0);
    store.AddText("blue\r\nnext\r\n");
    // The run starts at 6, the length of "plain ", and ends at 10 with the text. A segment is
    // start, end, foreground and background, where the end is exclusive and -1 is the default
    // colour.
    EXPECT_EQ(store.Segments(0, 0), (std::vector<ColourSegment>{{0, 6, -1, -1}, {6, 10, 3, -1}}));
    // The segment reaches column 10 although "next" has only four characters: the last segment
    // extends to the width of the longest row.
    EXPECT_EQ(store.Segments(1, 0), (std::vector<ColourSegment>{{0, 10, -1, -1}}));
}

// The colour set after a tab or an escape sequence starts where the following text is shown.
TEST(TextStore, ColourLandsWhereItsTextIsShown)
{
    CTextStore store;
    store.AddText("a\t");
    store.SetColor(1, -1, 0);
    store.AddText("b\x1b[31m\x1b[0m");
    store.SetColor(2, -1, 0);
    store.AddText("c\xc3\xa9");
    store.SetColor(4, -1, 0);
    store.AddText("d\r\n");
    EXPECT_EQ(ToUtf8(store.GetLineText(0)),
              "a       bc\xc3\xa9"
              "d");
    // The tab moves the text to column 8, so colour 1 starts there. The two escape sequences take
    // no column, so colour 2 starts at 9. The next text is three bytes but two characters, which
    // puts colour 4 at 11.
    EXPECT_EQ(store.Segments(0, 0),
              (std::vector<ColourSegment>{
                  {0, 8, -1, -1}, {8, 9, 1, -1}, {9, 11, 2, -1}, {11, 12, 4, -1}}));
}

// A run that starts inside a wrapped continuation colours that display line from its column;
// the display line before it keeps the earlier colour to its end.
TEST(TextStore, RunInsideAWrappedContinuation)
{
    CTextStore store;
    store.SetWrapAt(10);
    store.SetColor(1, -1, 0);
    // The blank at column 9 is where the line breaks, so the second display line begins at column
    // 10 of the stored line.
    store.AddText("aaaaaaaaa aaa");
    store.SetColor(2, 5, 0);
    store.AddText("bbbb\r\n");
    ASSERT_EQ(store.GetDisplayLineCount(), 2);
    EXPECT_EQ(ToUtf8(store.GetDisplayText(1)), "aaabbbb");
    EXPECT_EQ(store.Segments(0, 0), (std::vector<ColourSegment>{{0, 9, 1, -1}}));
    // The colour was set at column 13 of the stored line, which is 13 - 10 = 3 on this display
    // line.
    EXPECT_EQ(store.Segments(1, 0), (std::vector<ColourSegment>{{0, 3, 1, -1}, {3, 9, 2, 5}}));
}

TEST(TextStore, RemoveLastLineTakesItsDisplayLinesAndRuns)
{
    CTextStore store;
    store.SetWrapAt(5);
    store.AddText("one\r\n");
    store.SetColor(1, -1, 0);
    // At a wrap of 5 this line fills three display lines. Removing it must take all three and
    // leave only the one for "one".
    store.AddText("two two two\r\n");
    EXPECT_EQ(store.RemoveLastLine(), "two two two");
    EXPECT_EQ(store.GetDisplayLineCount(), 1);
    EXPECT_EQ(store.Runs(0, 1).GetRunCount(), 0);
    EXPECT_EQ(store.RemoveLastLine(), "one");
    // Removing from an empty store gives an empty string.
    EXPECT_EQ(store.RemoveLastLine(), "");
}

TEST(TextStore, Rot13AppliesToLettersOnly)
{
    CTextStore store;
    store.AddText("Nn5\r\n");
    // Switched on after the text was added, so the rotation also applies to lines already stored:
    // N becomes A, n becomes a, and the digit stays.
    store.m_bRot13 = true;
    EXPECT_EQ(ToUtf8(store.GetLineText(0)), "Aa5");
}

TEST(TextStore, BlockTextCutsEachRowAtItsLength)
{
    CTextStore store;
    store.AddText("0123456\r\nab\r\nname caf\xc3\xa9.txt here\r\n");
    // The arguments are left, top, right and bottom, with the right column excluded and the bottom
    // row included. Columns 2 to 4 of the first row give "234"; "ab" has nothing there but still
    // counts as a row, hence the line break between them. No break follows the last row.
    EXPECT_EQ(store.BlockText(2, 0, 5, 1), "234\r\n");
    // A block over a UTF-8 name takes its characters whole.
    EXPECT_EQ(store.BlockText(5, 2, 13, 2), "caf\xc3\xa9.txt");
    // A block of no width gives nothing at all, not even the break between its two rows.
    EXPECT_EQ(store.BlockText(3, 0, 3, 1), "");
}

struct WordCase {
    const char* name;
    std::string line;
    int column;
    std::string word;  // "" = none
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordAtCell : public testing::TestWithParam<WordCase> {};

TEST_P(WordAtCell, TakesTheWordUnderTheCell)
{
    CTextStore store;
    store.AddText(GetParam().line + "\r\n");
    const auto word = store.WordAt(GetParam().column, 0);
    // No word and an empty word look the same here, which is how the table expresses that a cell
    // has none.
    EXPECT_EQ(word ? word->text : "", GetParam().word);
}

// A comma or parenthesis ends a word, while angle brackets, slashes, colons and dots belong to it.
// The column counts characters: column 6 of the last case is the "s", after a two-byte letter.
INSTANTIATE_TEST_SUITE_P(
    Cells, WordAtCell,
    testing::Values(WordCase{"UrlInALine", "see ftp://host/path, ok", 8, "ftp://host/path"},
                    WordCase{"AngleBracketsKept", "at <ftp://host> now", 6, "<ftp://host>"},
                    WordCase{"BlankIsNoWord", "a b", 1, ""},
                    WordCase{"BeyondTheText", "abc", 7, ""},
                    WordCase{"ParenthesesEndIt", "(word)", 2, "word"},
                    WordCase{"Utf8Name", "get r\xc3\xa9sum\xc3\xa9.pdf", 6,
                             "r\xc3\xa9sum\xc3\xa9.pdf"}),
    [](const testing::TestParamInfo<WordCase>& info) { return std::string(info.param.name); });

// The options are, in order, search down, match case and whole word. A stretch is line, column and
// length. The last hit is where the search goes on from; without one it starts at the top, or at
// the end when searching up.
struct FindCase {
    const char* name;
    std::string pattern;
    FindOptions options;
    std::optional<LineStretch> last;
    std::optional<LineStretch> hit;
};

void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << c.name;
}

class Finding : public testing::TestWithParam<FindCase> {};

TEST_P(Finding, FindsTheNextOccurrence)
{
    CTextStore store;
    // The first line has "abc" once inside a word and once alone, the second differs only in case,
    // and the third holds two hits side by side.
    store.AddText("xabc abc\r\nABC\r\nabcabc\r\n");
    const FindCase& c = GetParam();
    EXPECT_EQ(store.Find(c.pattern, c.options, c.last), c.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Searches, Finding,
    testing::Values(
        FindCase{"FirstDown", "abc", {true, true, false}, std::nullopt, LineStretch{0, 1, 3}},
        FindCase{"WholeWordSkipsThePartOne",
                 "abc",
                 {true, true, true},
                 std::nullopt,
                 LineStretch{0, 5, 3}},
        FindCase{"MatchCaseOffFindsUpperCase",
                 "abc",
                 {true, false, false},
                 LineStretch{0, 5, 3},
                 LineStretch{1, 0, 3}},
        FindCase{"MatchCaseOnSkipsUpperCase",
                 "abc",
                 {true, true, false},
                 LineStretch{0, 5, 3},
                 LineStretch{2, 0, 3}},
        FindCase{"NextAfterTheLastHitOnItsLine",
                 "abc",
                 {true, true, false},
                 LineStretch{2, 0, 3},
                 LineStretch{2, 3, 3}},
        FindCase{"UpFromNothingStartsAtTheEnd",
                 "abc",
                 {false, true, false},
                 std::nullopt,
                 LineStretch{2, 3, 3}},
        FindCase{"UpBeforeTheLastHit",
                 "abc",
                 {false, true, false},
                 LineStretch{2, 3, 3},
                 LineStretch{2, 0, 3}},
        FindCase{"NotFound", "zzz", {true, false, false}, std::nullopt, std::nullopt},
        FindCase{"EmptyPattern", "", {true, false, false}, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(TextStore, FindIgnoresCaseBeyondAscii)
{
    CTextStore store;
    store.AddText("file R\xc3\x89SUM\xc3\x89.txt\r\n");
    // The hit has length 6, one for each character of the word, although it takes eight bytes.
    EXPECT_EQ(store.Find("r\xc3\xa9sum\xc3\xa9", {true, false, false}, std::nullopt),
              (LineStretch{0, 5, 6}));
}

}  // namespace
}  // namespace zl::fw
