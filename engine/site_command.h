#pragma once

// SiteCommand: sends "SITE " and a text (typed by the user, or made by the permissions page).
// With hold, the command stays current after its reply, so that every line of a long answer
// is logged, and ends when the next piece of work is queued.

#include "engine/command.h"

#include <string>

namespace zl::engine {

class SiteCommand : public Command {
public:
    SiteCommand(CommBase& owner, std::string text, bool hold, Request request);

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    [[nodiscard]] bool IsHolding() override { return m_holding; }
    void Resume() override;

private:
    bool m_holding = false;
    const bool m_hold;
    const std::string m_text;
};

}  // namespace zl::engine
