#include "engine/reply_framer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zl::engine {
namespace {

// The part of a ReplyLine that the table compares; cut is left out and checked by the long line
// test.
struct Line {
    int code;
    bool last;
    std::string text;
    bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Line& line)
{
    return out << line.code << (line.last ? " last " : " more ")
               << testing::PrintToString(line.text);
}

struct Case {
    const char* name;
    std::vector<std::string> reads;
    bool endOfStream;
    std::vector<Line> lines;
};

std::vector<Line> frame(const Case& c)
{
    ReplyFramer framer;
    std::vector<Line> lines;
    auto take = [&] {
        // Next gives nothing while only part of a line is held; that part waits for a later
        // Append.
        while (auto line = framer.Next())
            lines.push_back({line->code, line->last, line->text});
    };
    for (const std::string& read : c.reads) {
        framer.Append(read.data(), read.size());
        take();
    }
    // The end of the stream turns held text into a line with CRLF added, so one more round of Next
    // is needed. A held "42" comes out as "42\r\n" with code 0.
    if (c.endOfStream) {
        framer.EndOfStream();
        take();
    }
    return lines;
}

TEST(ReplyFramer, SplitsRepliesIntoLinesAndFindsTheirEnd)
{
    const Case cases[] = {
        {"line without end, then the connection ends",
         {"220 Service ready"},
         true,
         {{220, true, "220 Service ready\r\n"}}},
        {"line split across reads",
         {"331 Password\r\n23", "0 Logged in\r\n"},
         false,
         {{331, true, "331 Password\r\n"}, {230, true, "230 Logged in\r\n"}}},
        {"split line is held until its end", {"23"}, false, {}},
        {"two-line greeting",
         {"220-Welcome\r\n220 Ready\r\n"},
         false,
         {{220, false, "220-Welcome\r\n"}, {220, true, "220 Ready\r\n"}}},
        {"other codes inside a multi-line reply do not end it",
         {"230-Hello\r\n 200 users\r\n226 here\r\n230 Done\r\n"},
         false,
         {{230, false, "230-Hello\r\n"},
          {0, false, " 200 users\r\n"},
          {226, false, "226 here\r\n"},
          {230, true, "230 Done\r\n"}}},
        {"099 and letters have no code",
         {"099 odd\r\nabc\r\n220 ok\r\n"},
         false,
         {{0, false, "099 odd\r\n"}, {0, false, "abc\r\n"}, {220, true, "220 ok\r\n"}}},
        {"bare LF ends a line, a lone code ends a reply", {"200\n"}, false, {{200, true, "200\n"}}},
        {"one byte at a time",
         {"2", "5", "0", " ", "o", "k", "\r", "\n"},
         false,
         {{250, true, "250 ok\r\n"}}},
        {"text after the last line at the end of the stream",
         {"221 Bye\r\n42"},
         true,
         {{221, true, "221 Bye\r\n"}, {0, false, "42\r\n"}}},
        {"nothing held at the end of the stream",
         {"221 Bye\r\n"},
         true,
         {{221, true, "221 Bye\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frame(c), c.lines);
    }
}

TEST(ReplyFramer, PreliminaryAndFinalReplies)
{
    ReplyLine line{150, "150 Opening\r\n", true};
    EXPECT_TRUE(line.IsPreliminary());
    EXPECT_FALSE(line.IsFinal());
    line = {226, "226 Done\r\n", true};
    EXPECT_TRUE(line.IsFinal());
    // The code alone does not make a reply final: with last false, its closing line is still to
    // come.
    line = {226, "226-Done\r\n", false};
    EXPECT_FALSE(line.IsFinal());
}

// A line longer than the bound is cut there; the rest of it is dropped as it comes, however it
// is split, and the lines after it are read as usual.
TEST(ReplyFramer, LongLineIsCutAndItsRestDropped)
{
    const std::string longLine = "220-" + std::string(3 * ReplyFramer::kMaxLine, 'x') + "\r\n";
    const std::string stream = longLine + "220 ready\r\n";
    // The small sizes reach the bound over many appends; the last one delivers the whole stream at
    // once.
    for (const std::size_t chunk : {std::size_t{1000}, std::size_t{7}, stream.size()}) {
        SCOPED_TRACE(chunk);
        ReplyFramer framer;
        std::vector<ReplyLine> lines;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            const std::string piece = stream.substr(at, chunk);
            framer.Append(piece.data(), piece.size());
            while (auto line = framer.Next())
                lines.push_back(*line);
        }
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].cut);
        // The bound counts the "220-" in front but not the CRLF added after the cut, so the text
        // is kMaxLine + 2 bytes long.
        EXPECT_EQ(lines[0].text, longLine.substr(0, ReplyFramer::kMaxLine) + "\r\n");
        EXPECT_EQ(lines[0].code, 220);
        EXPECT_FALSE(lines[0].last);
        EXPECT_FALSE(lines[1].cut);
        EXPECT_EQ(lines[1].text, "220 ready\r\n");
        EXPECT_TRUE(lines[1].last);
    }
}

}  // namespace
}  // namespace zl::engine
