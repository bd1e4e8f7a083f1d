#pragma once

// MkdCommand: creates remote folders, one MKD per name; the first refusal fails it, so that no
// folder is made inside one that could not be made.

#include "engine/name_list_command.h"

namespace zl::engine {

class MkdCommand : public NameListCommand {
public:
    using NameListCommand::NameListCommand;
    // With existingCounts, a 550 (the answer for a folder that exists already) counts as made,
    // and the names after it are still sent: a folder upload then stores into it.
    MkdCommand(CommBase& owner, ItemList names, bool existingCounts)
        : NameListCommand(owner, std::move(names)), m_existingCounts(existingCounts)
    {
    }

    void Start() override;
    void OnReply(const ReplyLine& reply) override;

private:
    void SendNextOrFinish();

    bool m_existingCounts = false;
    bool m_anySent = false;
};

}  // namespace zl::engine
