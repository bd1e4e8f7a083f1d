#include "browser/roll/roll_buffer.h"
#include "browser/roll/color_marker.h"
#include "framework/textstore/text_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zl::browser {
namespace {

std::string Marker(COLORREF colour)
{
    char buffer[7];
    EXPECT_EQ(MakeColorMarker(buffer, sizeof buffer, colour), 0);
    return {buffer, kColorMarkerSize};
}

std::string Shown(const RollLine& line)
{
    return fw::ToUtf8(line.Shown());
}

// Zero bytes become 0xFF with their mask bit set, so that no marker byte is zero; a colour
// with a byte that reads as LF or as the marker's own lead still comes back whole.
TEST(ColorMarker, RoundTripsEveryKindOfByte)
{
    const COLORREF colours[] = {0x000000FF, 0x00000000, 0x00FFFFFF,
                                0x000A0D01, 0x00808080, 0x01020304};
    for (const COLORREF colour : colours) {
        const std::string marker = Marker(colour);
        EXPECT_EQ(marker[0], kColorMarkerLead);
        EXPECT_NE(static_cast<unsigned char>(marker[1]) & 0x80, 0U);
        EXPECT_EQ(marker.find('\0'), std::string::npos) << std::hex << colour;
        EXPECT_EQ(DecodeColorMarker(marker), colour) << std::hex << colour;
    }
    char small[6] = {};
    EXPECT_EQ(MakeColorMarker(small, sizeof small, 255, 0, 0), 7);
    EXPECT_EQ(MakeColorMarker(nullptr, 7, 0x0000FF), 7);
    EXPECT_EQ(small[0], '\0');
    char rgb[7];
    ASSERT_EQ(MakeColorMarker(rgb, sizeof rgb, 1, 2, 3), 0);
    EXPECT_EQ(DecodeColorMarker(rgb), 0x00030201U);
}

TEST(RollBuffer, TextContinuesTheLastLineUntilItsLineFeed)
{
    RollBuffer buffer;
    std::vector<RollBuffer::Added> added;
    const auto note = [&added](RollBuffer::Added how) { added.push_back(how); };
    ASSERT_TRUE(buffer.AddText("one ", note));
    ASSERT_TRUE(buffer.AddText("two\r\n", note));
    ASSERT_TRUE(buffer.AddText("three\nfour\n\nfive", note));
    ASSERT_EQ(buffer.GetLineCount(), 5);
    EXPECT_EQ(buffer.Line(0).GetText(), "one two\r\n");
    EXPECT_EQ(Shown(buffer.Line(0)), "one two");
    EXPECT_EQ(buffer.Line(1).GetText(), "three\n");
    EXPECT_EQ(buffer.Line(3).GetText(), "\n");
    EXPECT_EQ(buffer.Line(4).GetText(), "five");
    EXPECT_EQ(added, std::vector<RollBuffer::Added>(5, RollBuffer::Added::Grew));
}

// The 101st line drops the first, and a selection keeps its lines as they move up; a
// selection whose lines have all gone is dropped.
TEST(RollBuffer, TheHundredAndFirstLineDropsTheFirstAndTheSelectionFollows)
{
    RollBuffer buffer;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(buffer.AddText("line " + std::to_string(i) + "\n"));
    buffer.BeginBlock(1, 0);
    buffer.ExtendBlock(3, 6);
    std::vector<RollBuffer::Added> added;
    const auto note = [&added](RollBuffer::Added how) { added.push_back(how); };
    ASSERT_TRUE(buffer.AddText("line 100\n", note));
    EXPECT_EQ(added, std::vector<RollBuffer::Added>{RollBuffer::Added::Rolled});
    ASSERT_EQ(buffer.GetLineCount(), 100);
    EXPECT_EQ(buffer.Line(0).GetText(), "line 1\n");
    EXPECT_EQ(buffer.Line(99).GetText(), "line 100\n");
    EXPECT_EQ(buffer.AnchorLine(), 0);
    EXPECT_EQ(buffer.CurrentLine(), 2);
    EXPECT_EQ(buffer.SelectedText(), "line 1\r\nline 2\r\nline 3");

    // The anchor line goes next: the block now starts on the first line.
    buffer.AddText("line 101\n");
    EXPECT_EQ(buffer.AnchorLine(), 0);
    EXPECT_EQ(buffer.CurrentLine(), 1);
    EXPECT_EQ(buffer.SelectedText(), "line 2\r\nline 3");
    buffer.AddText("line 102\nline 103\n");
    EXPECT_EQ(buffer.AnchorLine(), -1);
    EXPECT_EQ(buffer.SelectedText(), std::nullopt);

    ASSERT_TRUE(buffer.SetMaxLines(3));
    EXPECT_EQ(buffer.GetLineCount(), 3);
    EXPECT_EQ(buffer.Line(0).GetText(), "line 4\n");
    EXPECT_FALSE(buffer.SetMaxLines(0));
}

// A marker colours from its place on and takes no column; the eleventh on a line is taken
// out without effect.
TEST(RollBuffer, MarkersColourTheTextAfterThemAndTakeNoColumn)
{
    RollBuffer buffer;
    std::string text = "ab" + Marker(0x0000FF) + "red" + Marker(0x0A0D01) + "odd";
    for (int i = 0; i < 9; ++i)
        text += Marker(0x00FF00) + "g";
    text += Marker(0xFF0000) + "x\r\n";
    ASSERT_TRUE(buffer.AddText(text));
    ASSERT_EQ(buffer.GetLineCount(), 1);
    const RollLine& line = buffer.Line(0);
    EXPECT_EQ(Shown(line), "abredoddgggggggggx");
    ASSERT_EQ(line.Colors().size(), 10U);
    EXPECT_EQ(line.Colors()[0], (RollColor{2, 0x0000FF}));
    // The colour with an LF byte in it neither ends the line nor loses its colour.
    EXPECT_EQ(line.Colors()[1], (RollColor{5, 0x0A0D01}));
    EXPECT_EQ(line.Colors()[9].position, 15);
    EXPECT_EQ(line.Runs({0, 0}, 80).back(), (RollRun{15, 18, false, 0x00FF00}));
}

// A marker cut off by the end of a piece waits for the piece that completes it; one that
// nothing completes is never read past the text.
TEST(RollBuffer, AMarkerCutAtTheEndOfALineWaitsForItsRest)
{
    RollBuffer buffer;
    const std::string red = Marker(0x0000FF);
    ASSERT_TRUE(buffer.AddText("ab" + red.substr(0, 2)));
    EXPECT_EQ(buffer.Line(0).GetText(), "ab");
    EXPECT_EQ(buffer.Line(0).OwedMarkerBytes(), 4U);
    // The rest holds 0xFF bytes, never an LF, and the text after it colours red.
    ASSERT_TRUE(buffer.AddText(red.substr(2) + "cd\n"));
    EXPECT_EQ(buffer.Line(0).GetText(), "abcd\n");
    EXPECT_EQ(buffer.Line(0).Colors(), (std::vector<RollColor>{{2, 0x0000FF}}));

    ASSERT_TRUE(buffer.AddText("tail\x01\x8e"));
    EXPECT_EQ(buffer.Line(1).GetText(), "tail");
    EXPECT_TRUE(buffer.Line(1).Colors().empty());
}

// The block has the anchor's columns on every line, short lines padded with blanks; the
// copy asks for its exact size and keeps UTF-8 characters whole.
TEST(RollBuffer, SelectedTextIsABlockPaddedWithBlanks)
{
    RollBuffer buffer;
    buffer.AddText(
        "0123456789\nabc\n"
        "\xc3\xa9t\xc3\xa9 "
        "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\n"
        "ABCDEFGHIJKL\n");
    buffer.BeginBlock(0, 3);
    buffer.ExtendBlock(3, 8);
    const std::string expected =
        "34567\r\n     \r\n \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\r\nDEFGH";
    EXPECT_EQ(buffer.SelectedText(), expected);

    const int needed = buffer.GetSelectedText(nullptr, 0);
    EXPECT_EQ(needed, static_cast<int>(expected.size()) + 1);
    std::string small(static_cast<std::size_t>(needed - 1), '#');
    EXPECT_EQ(buffer.GetSelectedText(small.data(), needed - 1), needed);
    EXPECT_EQ(small, std::string(static_cast<std::size_t>(needed - 1), '#'));
    std::string copy(static_cast<std::size_t>(needed), '#');
    ASSERT_EQ(buffer.GetSelectedText(copy.data(), needed), 0);
    EXPECT_EQ(copy, expected + '\0');

    EXPECT_TRUE(buffer.IsInSelection(2, 3));
    EXPECT_FALSE(buffer.IsInSelection(2, 8));
    EXPECT_FALSE(buffer.IsInSelection(4, 3));
    // Dragged backwards, the block is the same.
    buffer.BeginBlock(3, 8);
    buffer.ExtendBlock(0, 3);
    EXPECT_EQ(buffer.SelectedText(), expected);
}

struct WordCase {
    const char* name;
    int column;
    std::optional<std::pair<int, int>> word;
};

void PrintTo(const WordCase& c, std::ostream* os)
{
    *os << c.name;
}

class WordSelection : public testing::TestWithParam<WordCase> {};

// A click on a blank, also the one right after a word, or beyond the text selects nothing.
TEST_P(WordSelection, SelectsTheWordUnderTheClickOnly)
{
    RollBuffer buffer;
    buffer.AddText("get r\xc3\xa9sum\xc3\xa9.txt  now\r\n");
    const WordCase& c = GetParam();
    EXPECT_EQ(buffer.SelectWord(0, c.column), c.word.has_value());
    EXPECT_EQ(buffer.AnchorLine(), 0);
    EXPECT_EQ(buffer.LineSelection(0), c.word.value_or(std::pair{0, 0}));
    if (c.word) {
        EXPECT_EQ(buffer.SelectedText(), c.column == 6 ? "r\xc3\xa9sum\xc3\xa9.txt" : "get");
    }
}

INSTANTIATE_TEST_SUITE_P(Clicks, WordSelection,
                         testing::Values(WordCase{"FirstLetter", 0, std::pair{0, 3}},
                                         WordCase{"InsideAccentedWord", 6, std::pair{4, 14}},
                                         WordCase{"BlankAfterWord", 3, std::nullopt},
                                         WordCase{"SecondOfTwoBlanks", 15, std::nullopt},
                                         WordCase{"BeyondTheText", 30, std::nullopt},
                                         WordCase{"BeforeTheText", -1, std::nullopt}),
                         [](const testing::TestParamInfo<WordCase>& info) {
                             return std::string(info.param.name);
                         });

// The selection is drawn in the highlight colours, blanks beyond the text included; after
// it the colour in effect at its end comes back.
TEST(RollLine, RunsGiveTheSelectionAndTheColourInEffectAfterIt)
{
    const std::string red = Marker(0x0000FF);
    const std::string blue = Marker(0xFF0000);
    const RollLine line("AAA" + red + "BBB" + blue + "CCC\r\n");
    EXPECT_EQ(
        line.Runs({3, 0}, 80),
        (std::vector<RollRun>{{0, 3, true, {}}, {3, 6, false, 0x0000FF}, {6, 9, false, 0xFF0000}}));
    EXPECT_EQ(line.Runs({7, 12}, 80), (std::vector<RollRun>{{0, 3, false, {}},
                                                            {3, 6, false, 0x0000FF},
                                                            {6, 7, false, 0xFF0000},
                                                            {7, 12, true, 0xFF0000}}));
    EXPECT_EQ(line.Runs({7, 12}, 5),
              (std::vector<RollRun>{{0, 3, false, {}}, {3, 5, false, 0x0000FF}}));
}

}  // namespace
}  // namespace zl::browser
