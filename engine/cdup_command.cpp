/*
 * Sends CDUP and waits for the reply: 250 ends the command as done, any other code as failed.
 */
#include "engine/cdup_command.h"

#include "engine/commbase.h"
#include "engine/reply_text.h"

namespace zl::engine {

void CdupCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    if (!SendCommand("CDUP\r\n"))
        Finish(CommandState::Failed);
    else
        GetOwner().SetStatus(SessionStatus::CommandSent, 0);
}

void CdupCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (reply.code == 250) {
        LogReply(reply.text);
        // A 250 reply of several lines is logged line by line; only its last line finishes the
        // command.
        if (reply.last)
            Finish(CommandState::Done);
        return;
    }
    LogError(reply.text);
    if (!reply.last)
        return;
    GetOwner().OnShowFolder(nullptr);
    Finish(CommandState::Failed);
}

}  // namespace zl::engine
