/*
 * Forwards each socket event to the owning session, passing the socket itself so that the session
 * can tell its connections apart.
 */
#include "engine/comm_socket.h"

#include "engine/commbase.h"

namespace zl::engine {

void CommSocket::OnReceive(int error)
{
    m_owner.OnSocketReceive(this, error);
}

void CommSocket::OnSend(int error)
{
    m_owner.OnSocketSend(this, error);
}

void CommSocket::OnAccept(int error)
{
    m_owner.OnSocketAccept(this, error);
}

void CommSocket::OnConnect(int error)
{
    m_owner.OnSocketConnect(this, error);
}

void CommSocket::OnClose(int error)
{
    m_owner.OnSocketClose(this, error);
}

}  // namespace zl::engine
