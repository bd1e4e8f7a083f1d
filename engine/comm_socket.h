#pragma once

// CommSocket: the socket of every session connection (control, listen, data). It passes each
// of its events, with itself and the error code, to its session.

#include "framework/asyncdns/async_dns_socket.h"

namespace zl::engine {

class CommBase;

class CommSocket : public fw::CAsyncDNSSocket {
public:
    explicit CommSocket(CommBase& owner) : m_owner(owner) {}

    // Queues a write notification, so that a sender that stopped to let the event loop run
    // goes on from there.
    void PostSend() { PostNotification(zl::FD_WRITE, 0); }
    // Queues a read notification, for a reader that was not ready when the last one came.
    void PostReceive() { PostNotification(zl::FD_READ, 0); }

protected:
    void OnReceive(int error) override;
    void OnSend(int error) override;
    void OnAccept(int error) override;
    void OnConnect(int error) override;
    void OnClose(int error) override;

private:
    CommBase& m_owner;
};

}  // namespace zl::engine
