#pragma once

// CAsyncSocket: a non-blocking IPv4 socket whose events arrive on the Qt event loop, with the
// notification rules of asynchronous select:
// - every notification is queued and delivered later by the event loop (nested loops too),
//   never from inside a call on the socket;
// - a connect is reported once, with its error, before any read, write or close; a successful
//   one is followed by a write notification;
// - a read notification comes again only after a Receive (and then at once while data is left);
// - a write notification comes after a connect or accept, and later only after a Send that
//   would have blocked, once there is room again;
// - a close is reported once, after the last read notification: 0 for an orderly end, the
//   error (10054 for a reset) otherwise;
// - an accept notification comes again after an Accept;
// - a socket may be deleted or closed inside any handler; what was still queued for it is dropped.
// Failures are reported as Windows Sockets codes (platform/net/winsock_errors.h).

#include "platform/net/winsock_errors.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

struct sockaddr;
class QSocketNotifier;

namespace zl {

inline constexpr long FD_READ = 0x01;
inline constexpr long FD_WRITE = 0x02;
inline constexpr long FD_OOB = 0x04;
inline constexpr long FD_ACCEPT = 0x08;
inline constexpr long FD_CONNECT = 0x10;
inline constexpr long FD_CLOSE = 0x20;
inline constexpr long FD_ALL_EVENTS = 0x3f;

inline constexpr int SOCK_STREAM = 1;
inline constexpr int SOCK_DGRAM = 2;
inline constexpr int SOCKET_ERROR = -1;
// Send flag: the bytes go out as urgent data (the Telnet synch of an FTP abort).
inline constexpr int MSG_OOB = 0x1;

class CAsyncSocket {
public:
    CAsyncSocket();
    virtual ~CAsyncSocket();
    CAsyncSocket(const CAsyncSocket&) = delete;
    CAsyncSocket& operator=(const CAsyncSocket&) = delete;

    // Makes the socket, bound to `address` (a dotted address; null or empty for any) and `port`
    // (0 for any), and asks for `events`.
    [[nodiscard]] bool Create(unsigned port = 0, int type = SOCK_STREAM, long events = FD_ALL_EVENTS,
                              const char* address = nullptr);
    [[nodiscard]] bool AsyncSelect(long events = FD_ALL_EVENTS);
    virtual void Close();

    // Starts a connect to a dotted IPv4 address. False with WSAEWOULDBLOCK while it runs; its
    // outcome, also a refusal that the system knew at once, comes as OnConnect. Other
    // failures (a bad address, a socket already connected) are returned here.
    [[nodiscard]] bool Connect(const char* address, unsigned port);
    [[nodiscard]] bool Connect(const sockaddr* address, int length);

    [[nodiscard]] bool Listen(int backlog = 5);
    [[nodiscard]] bool Accept(CAsyncSocket& connected, sockaddr* address = nullptr,
                              int* length = nullptr);

    // Bytes sent (possibly fewer than asked), or SOCKET_ERROR. Never raises SIGPIPE.
    [[nodiscard]] int Send(const void* buffer, int length, int flags = 0);
    // Sends up to `length` bytes of the open file `fileFd` from `*offset` (advanced by what
    // went out) without copying them through the program. As Send otherwise; 0 at the file's end.
    [[nodiscard]] int SendFile(int fileFd, std::int64_t* offset, int length);
    // Bytes read, 0 at the end of the stream, or SOCKET_ERROR (WSAEWOULDBLOCK when none wait).
    [[nodiscard]] int Receive(void* buffer, int length, int flags = 0);

    [[nodiscard]] bool GetSockName(std::string& address, unsigned& port) const;
    [[nodiscard]] bool GetSockName(sockaddr* address, int* length) const;
    [[nodiscard]] bool GetPeerName(std::string& address, unsigned& port) const;
    // POSIX level and option names (SOL_SOCKET, SO_REUSEADDR).
    [[nodiscard]] bool SetSockOpt(int optionName, const void* value, int length, int level);
    // `length` holds the room of `value` and comes back as the option's size.
    [[nodiscard]] bool GetSockOpt(int optionName, void* value, int* length, int level) const;
    // For bulk data: a read notification comes without looking at the stream first, and the
    // end of the stream is found by the Receive that returns 0 (or fails); the close is then
    // reported after it. Saves a system call per read.
    void SetEndFoundByReceive(bool on) { m_endFoundByReceive = on; }

    [[nodiscard]] static int GetLastError() { return WSAGetLastError(); }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    [[nodiscard]] bool IsDatagram() const { return m_type == SOCK_DGRAM; }

protected:
    virtual void OnReceive(int error);
    virtual void OnSend(int error);
    virtual void OnOutOfBandData(int error);
    virtual void OnAccept(int error);
    virtual void OnConnect(int error);
    virtual void OnClose(int error);

    // Queues a notification as though the socket had reported it; dropped like the others when
    // the socket is closed or deleted first.
    void PostNotification(long event, int error);

private:
    enum class Phase { Closed, Open, Connecting, Connected, Listening, Ended };
    struct Pending {
        long event;
        int error;
    };

    [[nodiscard]] bool Open(int fd, int type, long events);
    [[nodiscard]] static bool Fail(int error);
    [[nodiscard]] static int SocketError(int error);
    // Why Send or Receive cannot go ahead with this buffer now: a Winsock error, or 0.
    [[nodiscard]] int TransferError(const void* buffer, int length) const;
    void ConnectionEstablished();
    void OnReadable();
    void OnWritable();
    void ReportClose(int error);
    void ArmRead();
    void ArmWrite(bool on);
    void Dispatch(const Pending& pending);
    static void Deliver(std::uint64_t serial);

    int m_fd = -1;
    int m_type = SOCK_STREAM;
    long m_events = 0;
    Phase m_phase = Phase::Closed;
    bool m_closeReported = false;
    bool m_endFoundByReceive = false;
    int m_resetSeen = 0;
    std::uint64_t m_serial = 0;
    std::deque<Pending> m_pending;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
};

}  // namespace zl
