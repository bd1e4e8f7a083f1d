#pragma once

// QuitCommand: sends QUIT and ends the session's control connection once the server has
// answered 221 and closed it.

#include "engine/command.h"

namespace zl::engine {

class QuitCommand : public Command {
public:
    explicit QuitCommand(CommBase& owner) : Command(owner, kNoRequest) {}

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnClose(CommSocket* socket, int error) override;

private:
    // One of the two close steps (the 221, the close) has come.
    void Closed();

    int m_closeSteps = 0;
};

}  // namespace zl::engine
