#pragma once

// One line read from the control connection (RFC 959, section 4.2).

#include <string>

namespace zl::engine {

struct ReplyLine {
    int code = 0;       // the first three characters as a number from 100 to 999, else 0
    std::string text;   // the line with its line end (CR LF added to a last line that had none)
    bool last = false;  // the line ends a reply
    int reply = 0;      // the code of the reply the line belongs to (its first line's), else 0
    bool cut = false;   // the line was longer than ReplyFramer::kMaxLine: the rest was dropped
    // The reply the line belongs to has run past ReplyFramer::kMaxReplyLines or
    // kMaxReplyBytes without ending: no server's reply is that long.
    bool overrun = false;

    // A 1xx reply: a final reply to the same command is still to come.
    [[nodiscard]] bool IsPreliminary() const { return last && code < 200; }
    // Ends the reply that a command line is owed.
    [[nodiscard]] bool IsFinal() const { return last && code >= 200; }
    // A line inside a reply that ends later, or text outside any reply.
    [[nodiscard]] bool IsContinuation() const { return !last; }
};

}  // namespace zl::engine
