#pragma once

// ReplyLedger matches replies to what was sent: every command line sent is owed one final
// reply, and a new control connection is owed its greeting, in the order they were sent.
// The command a reply is owed to is the only one that may act on it.
//
// ABOR is matched by codes, not by count: a transfer it interrupts answers 426 or 451, ABOR
// itself 225 or 226, and servers that answer both with a single 226 exist. A 225 or 226 ends
// what the aborting command is owed; a second one that may follow is its stray.

#include "engine/reply_line.h"

#include <cstdint>
#include <deque>

namespace zl::engine {

class ReplyLedger {
public:
    // A new control connection: nothing of the old one is owed any more.
    void Reset();
    void Owe(std::uint64_t command);
    // An ABOR line: owed a 225 or 226, which also settles the transfer it interrupts.
    void OweAbort(std::uint64_t command);
    // The command that `line` belongs to (0 when nothing is owed); a final line settles the
    // debt, so that a line sent while it is handled is owed after it.
    [[nodiscard]] std::uint64_t Take(const ReplyLine& line);
    [[nodiscard]] std::size_t Outstanding() const { return m_owed.size(); }
    // An ABOR sent is still unanswered.
    [[nodiscard]] bool AbortOwed() const;

private:
    struct Debt {
        std::uint64_t command;
        bool abort;
    };
    void Settle(int code);
    [[nodiscard]] static bool IsAbortReply(int code) { return code == 225 || code == 226; }
    [[nodiscard]] static bool IsAbortedTransfer(int code) { return code == 426 || code == 451; }

    std::deque<Debt> m_owed;
    // The command whose ABOR and transfer were settled by one reply: one more 225 or 226
    // coming next is its.
    std::uint64_t m_spareAbortReply = 0;
};

}  // namespace zl::engine
