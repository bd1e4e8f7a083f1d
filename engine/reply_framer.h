#pragma once

// ReplyFramer turns the bytes of the control connection into reply lines and knows where a
// reply ends. A line runs to its LF; a line still without one waits for the next bytes (a
// reply split across reads is one reply), and at the end of the stream it is taken as a last
// line. A line with a code and a blank ends a reply; a code followed by '-' opens a
// multi-line reply, which only the line with that same code and a blank ends (lines between
// may begin with digits of their own, RFC 959). A line longer than kMaxLine is cut there and
// the rest of it dropped as it comes, so that no line grows without bound and every byte is
// looked at once. Lines that end no reply are counted, from the end of the last reply: past
// kMaxReplyLines lines or kMaxReplyBytes bytes the line is marked as an overrun, so that an
// endless reply is seen as such however fast it comes.

#include "engine/reply_line.h"

#include <cstddef>
#include <optional>
#include <string>

namespace zl::engine {

class ReplyFramer {
public:
    static constexpr std::size_t kMaxLine = 4096;
    static constexpr std::size_t kMaxReplyLines = 10000;
    static constexpr std::size_t kMaxReplyBytes = 1024 * 1024;

    void Append(const char* data, std::size_t length);
    // The next complete line, in order; none while a line still waits for its end.
    [[nodiscard]] std::optional<ReplyLine> Next();
    [[nodiscard]] bool HasLine();
    // The connection has ended: text without a line end becomes a line of its own.
    void EndOfStream();
    // A new connection: everything held is dropped.
    void Reset();

    [[nodiscard]] static int ParseCode(const std::string& line);

private:
    // Where the line that begins at m_start ends (at its LF), or npos; searches each byte once.
    std::size_t FindEnd();
    ReplyLine Take(std::size_t end);

    std::string m_buffer;
    std::size_t m_start = 0;
    // Bytes from m_start that hold no LF.
    std::size_t m_scanned = 0;
    // The rest of a cut line is still coming: bytes up to its LF are dropped.
    bool m_dropping = false;
    int m_openCode = 0;
    // Lines and bytes since the last line that ended a reply.
    std::size_t m_replyLines = 0;
    std::size_t m_replyBytes = 0;
};

}  // namespace zl::engine
