#pragma once

// ReplyLedger matches replies to what was sent: every command line sent is owed one final
// reply, and a new control connection is owed its greeting, in the order they were sent.
// The command a reply is owed to is the only one that may act on it.

#include <cstdint>
#include <deque>

namespace zl::engine {

class ReplyLedger {
public:
    // A new control connection: nothing of the old one is owed any more.
    void Reset() { m_owed.clear(); }
    void Owe(std::uint64_t command) { m_owed.push_back(command); }
    // The command the reply now arriving belongs to; 0 when nothing is owed.
    [[nodiscard]] std::uint64_t Creditor() const { return m_owed.empty() ? 0 : m_owed.front(); }
    // A final reply has arrived.
    void Settle()
    {
        if (!m_owed.empty())
            m_owed.pop_front();
    }
    [[nodiscard]] std::size_t Outstanding() const { return m_owed.size(); }

private:
    std::deque<std::uint64_t> m_owed;
};

}  // namespace zl::engine
