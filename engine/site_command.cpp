#include "engine/site_command.h"

#include "engine/command_line.h"
#include "engine/reply_text.h"

namespace zl::engine {

SiteCommand::SiteCommand(CommBase& owner, std::string text, bool hold, Request request, Reply reply)
    : Command(owner, request), m_hold(hold), m_reply(reply), m_text(std::move(text))
{
}

void SiteCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    // "SITE" alone is no command a server acts on.
    if (m_text.empty()) {
        LogError("Log: SITE not sent: it has no text\r\n");
        Finish(CommandState::Failed);
        return;
    }
    if (SendCommandLine(*this, "SITE ", m_text) != LineSent::Sent)
        Finish(CommandState::Failed);
}

// A shown reply is never an error of ours, so it is never red; a judged one is when refused.
void SiteCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    const bool accepted = reply.code >= 200 && reply.code < 300;
    if (m_reply == Reply::Judged && !accepted)
        LogError(reply.text);
    else
        LogReply(reply.text);
    if (!reply.last)
        return;
    if (m_reply == Reply::Judged)
        Finish(accepted ? CommandState::Done : CommandState::Failed);
    else if (m_hold)
        m_holding = true;
    else
        Finish(CommandState::Done);
}

void SiteCommand::Resume()
{
    m_holding = false;
    Finish(CommandState::Done);
}

}  // namespace zl::engine
