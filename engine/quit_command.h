#pragma once

// QuitCommand: sends QUIT and ends the session's control connection once the server has
// answered 221 and closed it.

#include "engine/command.h"
#include "engine/command_steps.h"

namespace zl::engine {

class QuitCommand : public Command {
public:
    explicit QuitCommand(CommBase& owner) : Command(owner, kNoRequest) {}

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnClose(CommSocket* socket, int error) override;
    void OnTimeout() override;

private:
    // The 221 or the close has come; the quit is through once both have.
    void Closed(QuitStep seen);

    QuitStep m_step = QuitStep::Sent;
};

}  // namespace zl::engine
