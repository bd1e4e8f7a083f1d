/*
 * Feeds single lines to the escape sequence parser and compares the visible row and its colour
 * runs with what is expected. A helper gives the parser a fresh row and run list for each line,
 * while the caller owns the parser. Passing several lines through one parser therefore shows which
 * state outlives a line; the table cases each start with a new parser.
 */
#include "framework/textstore/ansi_parser.h"
#include "framework/textstore/text_store.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <tuple>
#include <vector>

namespace zl::fw {
namespace {

using RunTuple = std::tuple<int, int, int>;  // column, foreground, background

struct Parsed {
    std::string row;
    std::vector<RunTuple> runs;
};

Parsed ParseLine(CAnsiParser& parser, std::string_view line, bool hexEscapes = false,
                 int size = 1024)
{
    std::u32string row;
    CAttrLine runs;
    // The parser writes through these pointers to locals, so Setup has to come before each Parse.
    // What carries over between calls is only what the parser itself holds, such as the current
    // colours.
    parser.Setup(&row, size, &runs, hexEscapes);
    parser.Parse(line);
    Parsed parsed{ToUtf8(row), {}};
    for (int i = 0; i < runs.GetRunCount(); ++i)
        parsed.runs.emplace_back(runs.GetRunStart(i), runs.GetRunFore(i), runs.GetRunBack(i));
    return parsed;
}

struct ParserCase {
    const char* name;
    std::string line;
    bool hexEscapes;
    std::string row;
    std::vector<RunTuple> runs;
};

void PrintTo(const ParserCase& c, std::ostream* os)
{
    *os << c.name;
}

// One run from column 0 in foreground 7 on background 0, the colours of a parser that has seen no
// colour sequence.
const std::vector<RunTuple> kPlain{{0, 7, 0}};

class AnsiParserTable : public testing::TestWithParam<ParserCase> {};

TEST_P(AnsiParserTable, GivesTheRowAndItsRuns)
{
    const ParserCase& c = GetParam();
    CAnsiParser parser;
    const Parsed parsed = ParseLine(parser, c.line, c.hexEscapes);
    EXPECT_EQ(parsed.row, c.row);
    EXPECT_EQ(parsed.runs, c.runs);
}

// Foregrounds are the code minus 30, plus 8 for bold: 1;32 gives 2 + 8 = 10. A coloured line
// closes with a default run just past its text, as {1, 7, 0} after "x"; erasing the line instead
// lets background 4 cover it all. In AbandonedSequence the 1 of the second sequence takes no
// effect, or the foreground would not stay 7. Some literals are split in two because a hex escape
// takes every hex digit that follows, and would swallow the "b".
INSTANTIATE_TEST_SUITE_P(
    Lines, AnsiParserTable,
    testing::Values(
        ParserCase{"ColourThenReset", "\x1b[31mAB\x1b[0mC", false, "ABC", {{0, 1, 0}, {2, 7, 0}}},
        ParserCase{"BoldAddsEight", "\x1b[1;32mx", false, "x", {{0, 10, 0}, {1, 7, 0}}},
        ParserCase{"TabsToMultiplesOfEight", "abc\tx\ty", false, "abc     x       y", kPlain},
        ParserCase{"Backspace", "ab\bc", false, "ac", kPlain},
        ParserCase{"BackspaceAtColumnZero", "\ba", false, "a", kPlain},
        ParserCase{"SubShowsAQuestionMark",
                   "a\x1b[3\x1a"
                   "b",
                   false, "a?b", kPlain},
        ParserCase{"CanCancelsWithoutATrace",
                   "a\x1b[3\x18"
                   "b",
                   false, "ab", kPlain},
        ParserCase{"ControlStringToLineEnd", "a\x1b]0;title text", false, "a", kPlain},
        ParserCase{"OtherEscapesDropped",
                   "\x1b(Bx\x1b"
                   "7y\x1b[5nz",
                   false, "xyz", kPlain},
        ParserCase{"AbandonedSequenceGivesTheParameters", "\x1b[3\x1b[1mx", false, "x", kPlain},
        ParserCase{"StrayHighByteDropped",
                   "a\xe9"
                   "b",
                   false, "ab", kPlain},
        ParserCase{"Utf8KeptWhole", "caf\xc3\xa9 \xe2\x82\xac", false, "caf\xc3\xa9 \xe2\x82\xac",
                   kPlain},
        ParserCase{"Utf8CutByEscapeDropped", "a\xc3\x1b[mb", false, "ab", kPlain},
        ParserCase{"OverlongUtf8Dropped",
                   "a\xc0\xaf"
                   "b",
                   false, "ab", kPlain},
        ParserCase{"HexEscapeOem", "=E9", true, "\xce\x98", kPlain},
        ParserCase{"HexEscapeLowerCaseAsItStands", "=e9", true, "=e9", kPlain},
        ParserCase{"HexEscapeBadSecondDigit", "=4G", true, "=4G", kPlain},
        ParserCase{"HexEscapeCutByLineEnd", "a=4", true, "a", kPlain},
        ParserCase{"HexEscapesOff", "=E9", false, "=E9", kPlain},
        ParserCase{"EraseLineColoursEveryColumn", "ab\x1b[44m\x1b[2K", false, "ab", {{0, 7, 4}}}),
    [](const testing::TestParamInfo<ParserCase>& info) { return std::string(info.param.name); });

TEST(AnsiParser, ColoursCarryToTheNextLine)
{
    CAnsiParser parser;
    ParseLine(parser, "\x1b[1;33mwarm");
    // Code 33 with bold gives 3 + 8 = 11, still in force on this line. The run at column 5
    // restores the defaults after the five letters of "still".
    EXPECT_EQ(ParseLine(parser, "still").runs, (std::vector<RunTuple>{{0, 11, 0}, {5, 7, 0}}));
    ParseLine(parser, "\x1b[mreset");
    EXPECT_EQ(ParseLine(parser, "plain").runs, kPlain);
}

// A full row keeps overwriting its last position instead of growing.
TEST(AnsiParser, FullRowOverwritesItsLastPosition)
{
    CAnsiParser parser;
    // A size of 5 leaves four columns, so d, e, f and g are written in turn to column 3 and the g
    // remains.
    EXPECT_EQ(ParseLine(parser, "abcdefg", false, 5).row, "abcg");
    EXPECT_EQ(ParseLine(parser, "\t\t\tx", false, 5).row, "   x");
}

// Sequences far longer than the sequence buffer are cut and never written past it; the
// parser keeps its state, so the sequence still ends and the text after it is shown.
TEST(AnsiParser, LongAndRepeatedSequencesStayInTheirBuffer)
{
    CAnsiParser parser;
    // 150 pairs make 300 characters of parameters. Only the row is checked, since the closing 31
    // may lie beyond the cut.
    std::string params;
    for (int i = 0; i < 150; ++i)
        params += "1;";
    const Parsed longSgr = ParseLine(parser, "\x1b[" + params + "31mred");
    EXPECT_EQ(longSgr.row, "red");

    // Fifty sequences of 300 digits, each broken off by the next escape, so that lengths adding up
    // across restarts would show too.
    std::string abandoned = "x";
    for (int i = 0; i < 50; ++i)
        abandoned += "\x1b[" + std::string(300, '9');
    abandoned += "\x1b[0my";
    EXPECT_EQ(ParseLine(parser, abandoned).row, "xy");

    // A control string without an end hides the rest of its own line, but the following line is
    // shown again.
    EXPECT_EQ(ParseLine(parser, "\x1b]" + std::string(5000, 'z')).row, "");
    EXPECT_EQ(ParseLine(parser, "next").row, "next");
}

}  // namespace
}  // namespace zl::fw
