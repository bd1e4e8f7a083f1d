#include "engine/site_command.h"

#include "engine/command_line.h"
#include "engine/reply_text.h"

namespace zl::engine {

SiteCommand::SiteCommand(CommBase& owner, std::string text, bool hold, Request request)
    : Command(owner, request), m_hold(hold), m_text(std::move(text))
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

// Whatever the code, a SITE reply is the server's answer to the user, never an error of ours.
void SiteCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    LogReply(reply.text);
    if (!reply.last)
        return;
    if (m_hold)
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
