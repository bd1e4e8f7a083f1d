/*
 * Sends one MKD per name, the next only after the last line of a good reply, until the list is
 * used up or a refusal ends the command.
 */
#include "engine/mkd_command.h"

#include "engine/commbase.h"
#include "engine/reply_text.h"

namespace zl::engine {

void MkdCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    SendNextOrFinish();
    // An empty list or a failed send has already finished the command.
    if (IsRunning())
        GetOwner().SetStatus(SessionStatus::LoggingOn, 0);
}

void MkdCommand::SendNextOrFinish()
{
    switch (SendNext("MKD ")) {
    case Next::Sent: m_anySent = true; return;
    // An empty list counts as failure, since nothing was sent.
    case Next::NoneLeft: Finish(m_anySent ? CommandState::Done : CommandState::Failed); return;
    case Next::Refused:
    case Next::Failed: Finish(CommandState::Failed); return;
    }
}

void MkdCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (reply.code != 257 && !(m_existingCounts && reply.code == 550)) {
        LogError(reply.text);
        // A refusal of several lines is logged in full before the command fails.
        if (reply.last)
            Finish(CommandState::Failed);
        return;
    }
    LogReply(reply.text);
    if (reply.last)
        SendNextOrFinish();
}

}  // namespace zl::engine
