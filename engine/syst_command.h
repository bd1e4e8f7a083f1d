#pragma once

// SystCommand: asks the server for its system name, unless the greeting has already named the
// host type. A server that refuses SYST does not fail the log-on's group.

#include "engine/command.h"

namespace zl::engine {

class SystCommand : public Command {
public:
    explicit SystCommand(CommBase& owner) : Command(owner, kNoRequest) {}

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
};

}  // namespace zl::engine
