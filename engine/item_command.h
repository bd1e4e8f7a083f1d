#pragma once

// ItemCommand: sends its verb with one name after another (DELE, RMD). A refused name does not
// stop the names after it; the command fails when any name failed.

#include "engine/name_list_command.h"

namespace zl::engine {

class ItemCommand : public NameListCommand {
public:
    using NameListCommand::NameListCommand;

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    // The verb with its trailing blank.
    [[nodiscard]] virtual std::string_view GetVerb() const = 0;

private:
    // Sends the next name that can be sent; finishes when none is left or a send failed.
    void SendNextOrFinish();

    bool m_anyFailed = false;
    bool m_anySent = false;
};

}  // namespace zl::engine
