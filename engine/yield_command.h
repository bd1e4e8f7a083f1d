#pragma once

// YieldCommand: lets the waiting events run once, then is done.

#include "engine/command.h"

namespace zl::engine {

class YieldCommand : public Command {
public:
    YieldCommand(CommBase& owner, Request request) : Command(owner, request) {}

    void Start() override;
};

}  // namespace zl::engine
