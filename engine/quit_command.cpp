#include "engine/quit_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"

namespace zl::engine {

void QuitCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    m_closeSteps = 0;
    if (!SendCommand("QUIT\r\n"))
        Finish(CommandState::Failed);
}

void QuitCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 221) {
        LogReply(reply.text);
        if (reply.last)
            Closed();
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
        Closed();
}

void QuitCommand::Closed()
{
    if (++m_closeSteps < 2)
        return;
    CommBase& session = GetOwner();
    session.GetLog().LogText("Connection closed\r\n");
    session.CloseControl();
    session.SetConnected(false, nullptr, false);
    DropSavedStatus();
    session.SetStatus(SessionStatus::Disconnected, 1);
    Finish(CommandState::Done);
}

}  // namespace zl::engine
