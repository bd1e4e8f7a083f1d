#pragma once

// SiteCommand: sends "SITE " and a text (typed by the user, or made by the permissions page).
// A typed text's reply is the server's answer to the user: whatever its code, the command is
// done. With hold, the command stays current after its reply, so that every line of a long
// answer is logged, and ends when the next piece of work is queued. A judged text (a change
// the program makes and then records) is done only after a 2xx reply and failed otherwise;
// its failure does not stop the rest of its group.

#include "engine/command.h"

#include <string>

namespace zl::engine {

class SiteCommand : public Command {
public:
    enum class Reply { Shown, Judged };

    SiteCommand(CommBase& owner, std::string text, bool hold, Request request,
                Reply reply = Reply::Shown);

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    [[nodiscard]] bool IsHolding() override { return m_holding; }
    void Resume() override;
    [[nodiscard]] bool FailureEndsGroup() const override { return m_reply == Reply::Shown; }

private:
    bool m_holding = false;
    const bool m_hold;
    const Reply m_reply;
    const std::string m_text;
};

}  // namespace zl::engine
