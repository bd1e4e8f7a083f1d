#include "engine/quit_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"

namespace zl::engine {

void QuitCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    ChangeStep(m_step, QuitStep::Sent);
    if (!SendCommand("QUIT\r\n"))
        Finish(CommandState::Failed);
}

void QuitCommand::OnReply(const ReplyLine& reply)
{
    if (!reply.last) {
        LogContinuation(reply);
        return;
    }
    if (reply.code == 221) {
        LogReply(reply.text);
        Closed(QuitStep::Answered);
        return;
    }
    LogError(reply.text);
    Finish(CommandState::Failed);
}

// However the server ends the connection after QUIT, it is gone: a close with an error counts
// too, so that the command never waits for a close that cannot come.
void QuitCommand::OnClose(CommSocket* socket, int)
{
    if (socket != nullptr && socket == GetOwner().GetControlSocket())
        Closed(QuitStep::Dropped);
}

// A server that answered 221 but keeps the connection open is left by closing it ourselves.
void QuitCommand::OnTimeout()
{
    if (m_step == QuitStep::Answered)
        Closed(QuitStep::Dropped);
    else
        Command::OnTimeout();
}

void QuitCommand::Closed(QuitStep seen)
{
    if (m_step == QuitStep::Sent) {
        ChangeStep(m_step, seen);
        // Nothing is owed once the 221 is in, but the close is still awaited.
        if (seen == QuitStep::Answered)
            GetOwner().ArmTimeout(GetTimeout());
        return;
    }
    if (m_step == seen || m_step == QuitStep::Closed)
        return;
    ChangeStep(m_step, QuitStep::Closed);
    CommBase& session = GetOwner();
    session.GetLog().LogText("Connection closed\r\n");
    DropSavedStatus();
    const bool wasConnected = session.IsConnected();
    session.CloseControl();
    if (!wasConnected)
        session.SetStatus(SessionStatus::Disconnected, 1);
    Finish(CommandState::Done);
}

}  // namespace zl::engine
