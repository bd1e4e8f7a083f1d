#pragma once

// MkdCommand: creates remote folders, one MKD per name; the first refusal fails it, so that no
// folder is made inside one that could not be made.

#include "engine/name_list_command.h"

namespace zl::engine {

class MkdCommand : public NameListCommand {
public:
    using NameListCommand::NameListCommand;

    void Start() override;
    void OnReply(const ReplyLine& reply) override;

private:
    void SendNextOrFinish();

    bool m_anySent = false;
};

}  // namespace zl::engine
