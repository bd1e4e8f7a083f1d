#include "engine/idle_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"

namespace zl::engine {

void IdleCommand::OnReceive(CommSocket* socket, int error)
{
    if (error != 0)
        return;
    CommBase& session = GetOwner();
    if (socket == nullptr ||
        (socket != session.GetControlSocket() && socket != session.GetListenSocket() &&
         socket != session.GetDataSocket())) {
        Command::OnReceive(socket, error);
        return;
    }
    while (socket->Receive(session.GetReceiveBuffer(), session.GetBufferSize()) > 0) {
    }
}

}  // namespace zl::engine
