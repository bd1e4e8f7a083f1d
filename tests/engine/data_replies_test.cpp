/*
 * Feeds fixed reply lines to the parsers of DataCommand, and byte strings to the line end
 * conversion, without a server or a session. The tables pair an input line with the value expected
 * from it, and the line is printed when a pair fails.
 */
#include "engine/data_command.h"
#include "engine/line_ends.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zl::engine {
namespace {

TEST(DataReplies, SizeOfA150Reply)
{
    // Zero stands both for a stated size of 0 and for no usable size, such as a number too large
    // for 64 bits.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"150 Opening BINARY mode data connection for f (512 bytes).\r\n", 512},
        {"150 Opening data connection for f (0 bytes).\r\n", 0},
        {"150 Opening data connection for big (6000000000 bytes).\r\n", 6000000000},
        {"150 File status okay. About to open data connection.\r\n", 0},
        {"150 (bytes)\r\n", 0},
        {"12 bytes\r\n", 0},
        {"150 f (99999999999999999999999 bytes).\r\n", 0},
    };
    for (const auto& [line, size] : cases)
        EXPECT_EQ(DataCommand::ParseSize(line), size) << line;
}

TEST(DataReplies, PortOfA227Reply)
{
    // The last two numbers are the high and low byte of the port: 19 * 256 + 137 = 5001. A number
    // over 255, a missing or extra one, or port 0 gives no port.
    const std::pair<const char*, std::optional<unsigned>> cases[] = {
        {"227 Entering Passive Mode (192,168,1,2,19,137).\r\n", 5001},
        {"227 Entering Passive Mode 10,1,1,9,200,7\r\n", 51207},
        {"227 =127,0,0,1,4,21\r\n", std::nullopt},
        {"227 Entering Passive Mode\r\n", std::nullopt},
        {"227 Entering Passive Mode (127,0,0,1,256,1).\r\n", std::nullopt},
        {"227 Entering Passive Mode (127,0,0,1,4).\r\n", std::nullopt},
        {"227 Entering Passive Mode (127,0,0,1,4,21,7).\r\n", std::nullopt},
        {"227 Entering Passive Mode (127,0,0,1,,21).\r\n", std::nullopt},
        {"227 Entering Passive Mode (127,0,0,1,0,0).\r\n", std::nullopt},
    };
    for (const auto& [line, port] : cases)
        EXPECT_EQ(DataCommand::ParsePassivePort(line), port) << line;
}

// Blocks cut anywhere, also between the CR and the LF of one line end.
TEST(DataReplies, WireLineEndsBecomeLocalOnesAcrossBlocks)
{
    const std::string wire = "a\r\nb\rc\r\n\r\nd\r";
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        WireToLocalLineEnds convert;
        std::string local;
        for (const std::string& piece : {wire.substr(0, cut), wire.substr(cut)}) {
            // The piece starts at the block's second byte, so one writable byte lies in front of
            // it.
            std::string block = " " + piece;
            local += convert.Convert(block.data() + 1, piece.size());
        }
        // The wire text ends in a CR, which can be given out only once no LF can follow it.
        local += convert.Rest();
        EXPECT_EQ(local, "a\nb\rc\n\nd\r") << "cut at " << cut;
    }
    std::string out;
    AppendWireLineEnds("x\ny\n\nz", out);
    EXPECT_EQ(out, "x\r\ny\r\n\r\nz");
}

}  // namespace
}  // namespace zl::engine
