#pragma once

// CdupCommand: changes to the parent of the remote folder.

#include "engine/command.h"

namespace zl::engine {

class CdupCommand : public Command {
public:
    explicit CdupCommand(CommBase& owner) : Command(owner, kNoRequest) {}

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
};

}  // namespace zl::engine
