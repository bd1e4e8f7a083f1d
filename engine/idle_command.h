#pragma once

// IdleCommand: the first head of a session's queue. It never starts; data that arrives on
// the session's connections before any command has finished is read and thrown away.

#include "engine/command.h"

namespace zl::engine {

class IdleCommand : public Command {
public:
    explicit IdleCommand(CommBase& owner) : Command(owner, kNoRequest) {}

    void OnReceive(CommSocket* socket, int error) override;
};

}  // namespace zl::engine
