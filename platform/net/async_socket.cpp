/*
 * Runs a non-blocking IPv4 descriptor under two QSocketNotifiers and turns what they see into
 * queued calls of the virtual handlers. A notifier that fires leads to OnReadable or OnWritable,
 * which switch it off, work out what happened and pass it to PostNotification; the event loop
 * later runs Deliver, which calls the handler. Receive, Accept and a Send that would block switch
 * the notifiers on again. m_phase decides which calls are allowed and whether reading may be
 * armed. The map of live sockets and the serial counter have no lock, so sockets belong on the
 * application's thread.
 */
#include "platform/net/async_socket.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <unordered_map>

namespace zl {

namespace {

// Live sockets by serial: a queued notification finds its socket here or is dropped.
std::unordered_map<std::uint64_t, CAsyncSocket*>& liveSockets()
{
    static std::unordered_map<std::uint64_t, CAsyncSocket*> sockets;
    return sockets;
}

// Raised before use, so the first socket gets 1 and 0 stays free for a closed one. Serials are not
// reused: a call queued before Close finds nothing after a new Create.
std::uint64_t g_nextSerial = 0;

// Outcomes of a connect that the system may know at once on loopback; they are reported
// through OnConnect like a connect that took its time.
bool isConnectOutcome(int error)
{
    switch (error) {
    case ECONNREFUSED:
    case ETIMEDOUT:
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ENETDOWN: return true;
    default: return false;
    }
}

bool toAddress(const char* text, unsigned port, sockaddr_in& address)
{
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (text == nullptr || *text == '\0') {
        address.sin_addr.s_addr = htonl(INADDR_ANY);
        return port <= 0xFFFF;
    }
    // The cast above cuts the port to 16 bits (65536 would become 0), so the range is checked on
    // the full value. inet_pton takes dotted addresses only; a host name fails here.
    return port <= 0xFFFF && inet_pton(AF_INET, text, &address.sin_addr) == 1;
}

bool fromAddress(const sockaddr_in& address, std::string& text, unsigned& port)
{
    char buffer[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address.sin_addr, buffer, sizeof buffer) == nullptr)
        return false;
    text = buffer;
    port = ntohs(address.sin_port);
    return true;
}

}  // namespace

CAsyncSocket::CAsyncSocket() = default;

CAsyncSocket::~CAsyncSocket()
{
    // An override of Close in a derived class does not run from here; its own state has to be
    // released in its own destructor.
    CAsyncSocket::Close();
}

// Lets a caller record the error and return in one statement. Success does not reset the code, so
// GetLastError tells something only after a failure.
bool CAsyncSocket::Fail(int error)
{
    WSASetLastError(error);
    return false;
}

int CAsyncSocket::SocketError(int error)
{
    WSASetLastError(error);
    return SOCKET_ERROR;
}

bool CAsyncSocket::Create(unsigned port, int type, long events, const char* address)
{
    if (m_fd >= 0)
        return Fail(WSAEINVAL);
    if (type != kStreamSocket && type != kDatagramSocket)
        return Fail(WSAEPROTOTYPE);
    sockaddr_in local{};
    if (!toAddress(address, port, local))
        return Fail(WSAEINVAL);
    const int systemType = (type == kStreamSocket ? SOCK_STREAM : SOCK_DGRAM);
    const int fd = ::socket(AF_INET, systemType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return Fail(WinsockErrorFromErrno(errno));
    // The bind is done even for port 0, where the system picks a free port that GetSockName can
    // then tell.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        // Kept now, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return Fail(WinsockErrorFromErrno(error));
    }
    return Open(fd, type, events);
}

// Takes over the descriptor, from Create or Accept, and resets the state of any earlier
// connection. This also clears m_endFoundByReceive, so SetEndFoundByReceive has to be called after
// Create or Accept.
bool CAsyncSocket::Open(int fd, int type, long events)
{
    m_fd = fd;
    m_type = type;
    m_events = events;
    m_phase = Phase::Open;
    m_closeReported = false;
    m_endFoundByReceive = false;
    m_resetSeen = 0;
    m_serial = ++g_nextSerial;
    liveSockets()[m_serial] = this;
    m_readNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    m_writeNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    // A new notifier starts enabled. Both stay off until there is something to wait for, as an
    // unconnected stream socket can already look ready.
    m_readNotifier->setEnabled(false);
    m_writeNotifier->setEnabled(false);
    QObject::connect(m_readNotifier.get(), &QSocketNotifier::activated, m_readNotifier.get(),
                     [this] { OnReadable(); });
    QObject::connect(m_writeNotifier.get(), &QSocketNotifier::activated, m_writeNotifier.get(),
                     [this] { OnWritable(); });
    // A datagram socket can receive without a connect, so it listens from the start.
    if (type == kDatagramSocket)
        ArmRead();
    return true;
}

bool CAsyncSocket::AsyncSelect(long events)
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    // The mask is applied when a notification is posted; those already queued are still delivered.
    m_events = events;
    return true;
}

void CAsyncSocket::Close()
{
    if (m_fd < 0)
        return;
    liveSockets().erase(m_serial);
    m_serial = 0;
    m_pending.clear();
    // The notifiers go before the descriptor is closed, or Qt would watch a number that the system
    // may give to another file.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    ::close(m_fd);
    m_fd = -1;
    m_phase = Phase::Closed;
}

bool CAsyncSocket::Connect(const char* address, unsigned port)
{
    sockaddr_in remote{};
    // An empty address is refused here because toAddress would read it as INADDR_ANY.
    if (address == nullptr || *address == '\0' || !toAddress(address, port, remote))
        return Fail(WSAEINVAL);
    return Connect(reinterpret_cast<const sockaddr*>(&remote), sizeof remote);
}

bool CAsyncSocket::Connect(const sockaddr* address, int length)
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    if (m_phase == Phase::Connecting)
        return Fail(WSAEALREADY);
    if (m_phase != Phase::Open)
        return Fail(m_phase == Phase::Listening ? WSAEINVAL : WSAEISCONN);
    if (address == nullptr || length < static_cast<int>(sizeof(sockaddr_in)))
        return Fail(WSAEFAULT);
    if (::connect(m_fd, address, static_cast<socklen_t>(length)) == 0) {
        // For a datagram socket connect only sets the peer, so there is no notification. The phase
        // stays Open, and a later Connect may choose another peer.
        if (m_type == kDatagramSocket)
            return true;
        ConnectionEstablished();
        return Fail(WSAEWOULDBLOCK);
    }
    const int error = errno;
    if (error == EINPROGRESS) {
        m_phase = Phase::Connecting;
        ArmWrite(true);
        return Fail(WSAEWOULDBLOCK);
    }
    if (isConnectOutcome(error) && m_type == kStreamSocket) {
        PostNotification(FD_CONNECT, WinsockErrorFromErrno(error));
        return Fail(WSAEWOULDBLOCK);
    }
    return Fail(WinsockErrorFromErrno(error));
}

// The order matters: the connect is queued before the write, and the phase is set first because
// ArmRead does nothing for a stream that is not connected.
void CAsyncSocket::ConnectionEstablished()
{
    m_phase = Phase::Connected;
    PostNotification(FD_CONNECT, 0);
    PostNotification(FD_WRITE, 0);
    ArmRead();
}

bool CAsyncSocket::Listen(int backlog)
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    if (m_phase != Phase::Open && m_phase != Phase::Listening)
        return Fail(WSAEISCONN);
    if (::listen(m_fd, backlog) != 0)
        return Fail(WinsockErrorFromErrno(errno));
    m_phase = Phase::Listening;
    ArmRead();
    return true;
}

bool CAsyncSocket::Accept(CAsyncSocket& connected, sockaddr* address, int* length)
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    if (m_phase != Phase::Listening || connected.m_fd >= 0 || &connected == this)
        return Fail(WSAEINVAL);
    socklen_t size = length != nullptr ? static_cast<socklen_t>(*length) : 0;
    const int fd = ::accept4(m_fd, length != nullptr ? address : nullptr,
                             length != nullptr ? &size : nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    // Kept before ArmRead, which calls into Qt and may change errno. Arming also after a failed
    // accept keeps later connections from going unnoticed.
    const int error = errno;
    ArmRead();
    if (fd < 0)
        return Fail(WinsockErrorFromErrno(error));
    if (length != nullptr)
        *length = static_cast<int>(size);
    if (!connected.Open(fd, m_type, m_events)) {
        ::close(fd);
        return false;
    }
    // Open left the phase at Open; it must be Connected before ArmRead. The new socket has the
    // listener's event mask and gets a write notification but no connect.
    connected.m_phase = Phase::Connected;
    connected.PostNotification(FD_WRITE, 0);
    connected.ArmRead();
    return true;
}

int CAsyncSocket::TransferError(const void* buffer, int length) const
{
    if (m_fd < 0)
        return WSAENOTSOCK;
    // Ended still passes, so Receive can return the end of the stream and Send can go on when only
    // the peer has stopped sending.
    if (m_type == kStreamSocket && m_phase != Phase::Connected && m_phase != Phase::Ended)
        return WSAENOTCONN;
    if (length < 0 || (buffer == nullptr && length > 0))
        return WSAEFAULT;
    return 0;
}

int CAsyncSocket::Send(const void* buffer, int length, int flags)
{
    if (const int error = TransferError(buffer, length); error != 0)
        return SocketError(error);
    const int systemFlags = MSG_NOSIGNAL | ((flags & kOutOfBand) != 0 ? MSG_OOB : 0);
    const ssize_t sent = ::send(m_fd, buffer, static_cast<size_t>(length), systemFlags);
    if (sent >= 0)
        return static_cast<int>(sent);
    const int error = errno;
    // Only a full buffer arms the write notifier. After a partial send the caller must go on
    // sending until WSAEWOULDBLOCK, or no write notification follows.
    if (error == EAGAIN)
        ArmWrite(true);
    return SocketError(WinsockErrorFromErrno(error));
}

int CAsyncSocket::SendFile(int fileFd, std::int64_t* offset, int length)
{
    if (const int error = TransferError(offset, length); error != 0)
        return SocketError(error);
    // sendfile knows no MSG_NOSIGNAL: SIGPIPE is held back for the call, and one it raised is
    // taken off again.
    sigset_t pipe;
    sigset_t old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &old);
    off_t position = static_cast<off_t>(*offset);
    const ssize_t sent = ::sendfile(m_fd, fileFd, &position, static_cast<size_t>(length));
    const int error = errno;
    // If the caller had SIGPIPE blocked already, a pending one is left to it. Otherwise it must be
    // taken off before the old mask returns, which would deliver it. The zero timeout makes this a
    // poll.
    if (sent < 0 && error == EPIPE && !sigismember(&old, SIGPIPE)) {
        const timespec now{};
        while (sigtimedwait(&pipe, nullptr, &now) > 0) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    if (sent >= 0) {
        *offset = position;
        return static_cast<int>(sent);
    }
    if (error == EAGAIN)
        ArmWrite(true);
    return SocketError(WinsockErrorFromErrno(error));
}

int CAsyncSocket::Receive(void* buffer, int length, int flags)
{
    if (const int error = TransferError(buffer, length); error != 0)
        return SocketError(error);
    const int systemFlags = MSG_DONTWAIT | ((flags & kOutOfBand) != 0 ? MSG_OOB : 0);
    const ssize_t got = ::recv(m_fd, buffer, static_cast<size_t>(length), systemFlags);
    const int error = errno;
    // A failed recv uses up the socket's error, and the next look would find a plain end of
    // stream. Remembering it lets OnReadable report the close with 10054 after a reset, not 0.
    if (got < 0 && error != EAGAIN)
        m_resetSeen = WinsockErrorFromErrno(error);
    // Without the probe in OnReadable the end shows up here. Reading is not armed again, since an
    // ended stream stays readable and would fire without pause. An empty datagram is no end, hence
    // the type check.
    if (m_endFoundByReceive && m_type == kStreamSocket && (got == 0 || m_resetSeen != 0)) {
        ReportClose(m_resetSeen);
        return got == 0 ? 0 : SocketError(m_resetSeen);
    }
    ArmRead();
    if (got >= 0)
        return static_cast<int>(got);
    return SocketError(WinsockErrorFromErrno(error));
}

bool CAsyncSocket::GetSockName(std::string& address, unsigned& port) const
{
    sockaddr_in local{};
    int length = sizeof local;
    if (!GetSockName(reinterpret_cast<sockaddr*>(&local), &length))
        return false;
    return fromAddress(local, address, port) || Fail(WSAEFAULT);
}

bool CAsyncSocket::GetSockName(sockaddr* address, int* length) const
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    if (address == nullptr || length == nullptr || *length < 0)
        return Fail(WSAEFAULT);
    socklen_t size = static_cast<socklen_t>(*length);
    if (::getsockname(m_fd, address, &size) != 0)
        return Fail(WinsockErrorFromErrno(errno));
    *length = static_cast<int>(size);
    return true;
}

bool CAsyncSocket::GetPeerName(std::string& address, unsigned& port) const
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return Fail(WinsockErrorFromErrno(errno));
    return fromAddress(peer, address, port) || Fail(WSAEFAULT);
}

bool CAsyncSocket::SetSockOpt(int optionName, const void* value, int length, int level)
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    if (::setsockopt(m_fd, level, optionName, value, static_cast<socklen_t>(length)) != 0)
        return Fail(WinsockErrorFromErrno(errno));
    return true;
}

bool CAsyncSocket::GetSockOpt(int optionName, void* value, int* length, int level) const
{
    if (m_fd < 0)
        return Fail(WSAENOTSOCK);
    auto size = static_cast<socklen_t>(*length);
    // Reading SO_ERROR clears it in the system; during a connect that would take the outcome away
    // from OnWritable.
    if (::getsockopt(m_fd, level, optionName, value, &size) != 0)
        return Fail(WinsockErrorFromErrno(errno));
    *length = static_cast<int>(size);
    return true;
}

void CAsyncSocket::OnReadable()
{
    // The notifier fires as long as data waits, so it stays off until Receive or Accept arms it
    // again.
    m_readNotifier->setEnabled(false);
    if (m_phase == Phase::Listening) {
        PostNotification(FD_ACCEPT, 0);
        return;
    }
    if (m_type == kDatagramSocket || m_endFoundByReceive) {
        PostNotification(FD_READ, 0);
        return;
    }
    // Look before reporting, so that the end of the stream is a close and not an empty read.
    char probe = 0;
    const ssize_t got = ::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got > 0) {
        PostNotification(FD_READ, 0);
    } else if (got == 0) {
        ReportClose(m_resetSeen);
    } else if (errno == EAGAIN) {
        // A wake-up with nothing to read: no handler will call Receive, so reading is armed again
        // here.
        ArmRead();
    } else {
        ReportClose(WinsockErrorFromErrno(errno));
    }
}

void CAsyncSocket::OnWritable()
{
    ArmWrite(false);
    if (m_phase != Phase::Connecting) {
        PostNotification(FD_WRITE, 0);
        return;
    }
    // Writable means that the connect has finished, well or badly; SO_ERROR tells which.
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    if (error == 0) {
        ConnectionEstablished();
        return;
    }
    // Back to Open, so that Connect accepts another try on the same socket.
    m_phase = Phase::Open;
    PostNotification(FD_CONNECT, WinsockErrorFromErrno(error));
}

void CAsyncSocket::ReportClose(int error)
{
    // Ended keeps ArmRead from switching reading on again. The descriptor stays open until Close.
    m_phase = Phase::Ended;
    if (m_closeReported)
        return;
    m_closeReported = true;
    PostNotification(FD_CLOSE, error);
}

void CAsyncSocket::ArmRead()
{
    const bool reading = m_phase == Phase::Connected || m_phase == Phase::Listening ||
                         (m_type == kDatagramSocket && m_phase != Phase::Closed);
    if (m_readNotifier && reading)
        m_readNotifier->setEnabled(true);
}

void CAsyncSocket::ArmWrite(bool on)
{
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(on);
}

void CAsyncSocket::PostNotification(long event, int error)
{
    if (m_fd < 0 || (m_events & event) == 0)
        return;
    // Each entry is matched by one queued call, and each call takes one entry. The call carries
    // the serial, not the pointer, as the socket may be gone by then.
    m_pending.push_back({event, error});
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [serial = m_serial] { Deliver(serial); },
        Qt::QueuedConnection);
}

void CAsyncSocket::Deliver(std::uint64_t serial)
{
    auto& sockets = liveSockets();
    const auto found = sockets.find(serial);
    if (found == sockets.end())
        return;
    CAsyncSocket* socket = found->second;
    if (socket->m_pending.empty())
        return;
    const Pending pending = socket->m_pending.front();
    // Removed before the handler runs: a nested event loop inside it would otherwise deliver the
    // same entry again.
    socket->m_pending.pop_front();
    // The handler may delete the socket: nothing of it is touched afterwards.
    socket->Dispatch(pending);
}

void CAsyncSocket::Dispatch(const Pending& pending)
{
    switch (pending.event) {
    case FD_READ: OnReceive(pending.error); break;
    case FD_WRITE: OnSend(pending.error); break;
    case FD_OOB: OnOutOfBandData(pending.error); break;
    case FD_ACCEPT: OnAccept(pending.error); break;
    case FD_CONNECT: OnConnect(pending.error); break;
    case FD_CLOSE: OnClose(pending.error); break;
    // An event must be a single bit; 0x03 (read and write together) would end here unheard.
    default: break;
    }
}

// An override has to call Receive, even if it wants no data, or neither further reads nor the
// close are reported.
void CAsyncSocket::OnReceive(int)
{
}
void CAsyncSocket::OnSend(int)
{
}
void CAsyncSocket::OnOutOfBandData(int)
{
}
void CAsyncSocket::OnAccept(int)
{
}
void CAsyncSocket::OnConnect(int)
{
}
void CAsyncSocket::OnClose(int)
{
}

}  // namespace zl
