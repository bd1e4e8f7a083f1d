/*
 * Sends one name and waits for its final reply before the next goes out. Start and OnReply both go
 * on through SendNextOrFinish, which passes over refused names and finishes the command when none
 * is left. A refusal or a 550 is only remembered until then, while any other final code but 250
 * ends the command at once.
 */
#include "engine/item_command.h"

#include "engine/commbase.h"
#include "engine/reply_text.h"

namespace zl::engine {

void ItemCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    SendNextOrFinish();
    // The first send may already have finished the command, as with an empty list.
    if (IsRunning())
        GetOwner().SetStatus(SessionStatus::CommandSent, 0);
}

void ItemCommand::SendNextOrFinish()
{
    for (;;) {
        switch (SendNext(GetVerb())) {
        case Next::Sent: m_anySent = true; return;
        case Next::Refused: m_anyFailed = true; continue;
        case Next::NoneLeft:
            // An empty list did nothing: that is no success either.
            Finish(m_anyFailed || !m_anySent ? CommandState::Failed : CommandState::Done);
            return;
        case Next::Failed: Finish(CommandState::Failed); return;
        }
    }
}

void ItemCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (reply.code == 250)
        LogReply(reply.text);
    else
        LogError(reply.text);
    if (!reply.last)
        return;
    switch (reply.code) {
    // If the second of three names gets 550, the third is still sent and the command ends failed.
    case 550: m_anyFailed = true; [[fallthrough]];
    case 250: SendNextOrFinish(); return;
    default: Finish(CommandState::Failed); return;
    }
}

}  // namespace zl::engine
