#pragma once

// CAsyncDNSSocket: an asynchronous socket that connects to a host given by name or by dotted
// address without blocking the user-interface thread. A name is looked up on a worker thread
// (through the current HostResolver) and the answer queued back to this thread. Every outcome
// of a Connect, failures of Create and of the lookup included, reaches OnConnect once, later,
// from the event loop. Close or deletion during a lookup drops its answer at once: the worker
// never touches the socket, so nothing waits for it.

#include "platform/net/async_socket.h"

#include <cstdint>
#include <string>

namespace zl::fw {

struct HostLookup;

class CAsyncDNSSocket : public zl::CAsyncSocket {
public:
    CAsyncDNSSocket();
    ~CAsyncDNSSocket() override;

    // As the base's Create; a failure is also remembered and reported by the next Connect.
    [[nodiscard]] bool Create(unsigned port = 0, int type = zl::kStreamSocket,
                              long events = zl::FD_ALL_EVENTS, const char* address = nullptr);
    // Always true: the outcome comes as OnConnect. A second Connect drops a lookup still running.
    bool Connect(const std::string& host, unsigned port);
    void Close() override;

    [[nodiscard]] const std::string& GetHostName() const { return m_host; }
    [[nodiscard]] bool IsLookupRunning() const { return m_lookupToken != 0; }

private:
    void CancelLookup();
    void ConnectAddress(std::uint32_t address);
    void PostConnectResult(int error);
    void StartLookup();
    static void LookupDone(std::uint64_t token, const HostLookup& lookup);
    static void ConnectResult(std::uint64_t token, int error);

    std::string m_host;
    unsigned m_port = 0;
    int m_creationError = 0;
    bool m_datagram = false;
    std::uint64_t m_lookupToken = 0;
    std::uint64_t m_resultToken = 0;
};

}  // namespace zl::fw
