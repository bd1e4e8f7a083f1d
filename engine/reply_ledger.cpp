/*
 * Keeps a queue of debts, one for each line sent, and names the command that an incoming reply
 * line belongs to. Take reads the creditor before Settle removes the debt, since the final line
 * still belongs to that command.
 */
#include "engine/reply_ledger.h"

#include <algorithm>

namespace zl::engine {

void ReplyLedger::Reset()
{
    m_owed.clear();
    m_spareAbortReply = 0;
}

void ReplyLedger::Owe(std::uint64_t command)
{
    m_owed.push_back({command, false});
}

void ReplyLedger::OweAbort(std::uint64_t command)
{
    m_owed.push_back({command, true});
}

bool ReplyLedger::AbortOwed() const
{
    return std::any_of(m_owed.begin(), m_owed.end(), [](const Debt& debt) { return debt.abort; });
}

std::uint64_t ReplyLedger::Take(const ReplyLine& line)
{
    // A stray 225 or 226 is answered from here without touching the queue, so it cannot settle a
    // later command's debt. Any other code ends the wait for it.
    if (m_spareAbortReply != 0 && line.reply != 0) {
        const std::uint64_t spare = m_spareAbortReply;
        if (!IsAbortReply(line.reply)) {
            m_spareAbortReply = 0;
        } else {
            if (line.IsFinal())
                m_spareAbortReply = 0;
            return spare;
        }
    }
    const std::uint64_t creditor = m_owed.empty() ? 0 : m_owed.front().command;
    if (line.IsFinal())
        Settle(line.code);
    return creditor;
}

void ReplyLedger::Settle(int code)
{
    if (m_owed.empty())
        return;
    const Debt front = m_owed.front();
    if (front.abort) {
        // The interrupted transfer's reply, come after its ABOR's debt was the only one left.
        if (!IsAbortedTransfer(code))
            m_owed.pop_front();
        return;
    }
    m_owed.pop_front();
    if (m_owed.empty() || !m_owed.front().abort || m_owed.front().command != front.command)
        return;
    // The transfer's reply with an ABOR behind it: a 225 or 226 settles both.
    if (IsAbortReply(code)) {
        // With command 7 owed a transfer and an ABOR, one 226 removes both debts and a second 226
        // still goes to 7. After a 426, only the transfer's debt goes.
        m_owed.pop_front();
        m_spareAbortReply = front.command;
    }
}

}  // namespace zl::engine
