/*
 * Connects by host name without blocking: Connect goes straight to ConnectAddress for a dotted
 * address, while StartLookup hands any other name to a pool thread and LookupDone carries on with
 * the answer. Work in flight holds a token instead of the socket's pointer, and the token table
 * tells whether the socket still wants the result. The table has no lock: it belongs to the
 * application object's thread, where the queued calls run.
 */
#include "framework/asyncdns/async_dns_socket.h"

#include "framework/asyncdns/host_resolver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unordered_map>

namespace zl::fw {

namespace {

// Sockets waiting for a lookup answer or a queued connect result, by token. An answer whose
// token is gone (the socket was closed, deleted or connected again) is dropped.
std::unordered_map<std::uint64_t, CAsyncDNSSocket*>& waiting()
{
    static std::unordered_map<std::uint64_t, CAsyncDNSSocket*> sockets;
    return sockets;
}

// Tokens start at 1, because 0 in a socket's token members means that nothing is pending. A number
// is not reused, so a late answer cannot match a newer Connect.
std::uint64_t g_nextToken = 0;

std::uint64_t enlist(CAsyncDNSSocket* socket)
{
    const std::uint64_t token = ++g_nextToken;
    waiting()[token] = socket;
    return token;
}

// Finding a token also uses it up, so whichever comes first, the cancel or the answer, settles the
// matter.
CAsyncDNSSocket* withdraw(std::uint64_t token)
{
    if (token == 0)
        return nullptr;
    const auto found = waiting().find(token);
    if (found == waiting().end())
        return nullptr;
    CAsyncDNSSocket* socket = found->second;
    waiting().erase(found);
    return socket;
}

}  // namespace

CAsyncDNSSocket::CAsyncDNSSocket() = default;

CAsyncDNSSocket::~CAsyncDNSSocket()
{
    CancelLookup();
}

bool CAsyncDNSSocket::Create(unsigned port, int type, long events, const char* address)
{
    m_datagram = (type == zl::kDatagramSocket);
    const bool created = CAsyncSocket::Create(port, type, events, address);
    m_creationError = created ? 0 : GetLastError();
    return created;
}

bool CAsyncDNSSocket::Connect(const std::string& host, unsigned port)
{
    CancelLookup();
    // This comes before host and port are stored, so after a failed Create GetHostName keeps its
    // earlier value.
    if (m_creationError != 0) {
        PostConnectResult(m_creationError);
        return true;
    }
    m_host = host;
    m_port = port;
    // ConnectAddress narrows the port to 16 bits; without this check 65616 would become port 80.
    if (port > 0xFFFF) {
        PostConnectResult(zl::WSAEINVAL);
        return true;
    }
    in_addr dotted{};
    if (inet_pton(AF_INET, host.c_str(), &dotted) == 1)
        ConnectAddress(dotted.s_addr);
    else
        StartLookup();
    return true;
}

void CAsyncDNSSocket::Close()
{
    CancelLookup();
    CAsyncSocket::Close();
}

void CAsyncDNSSocket::CancelLookup()
{
    withdraw(m_lookupToken);
    withdraw(m_resultToken);
    m_lookupToken = 0;
    m_resultToken = 0;
}

void CAsyncDNSSocket::StartLookup()
{
    m_lookupToken = enlist(this);
    // The application waits for the global pool's tasks before it goes, so `app` outlives them.
    QCoreApplication* app = QCoreApplication::instance();
    QThreadPool::globalInstance()->start(
        [token = m_lookupToken, host = m_host, resolver = CurrentHostResolver(), app] {
            const HostLookup lookup = resolver->Resolve(host);
            QMetaObject::invokeMethod(
                app, [token, lookup] { LookupDone(token, lookup); }, Qt::QueuedConnection);
        });
}

void CAsyncDNSSocket::LookupDone(std::uint64_t token, const HostLookup& lookup)
{
    CAsyncDNSSocket* socket = withdraw(token);
    if (socket == nullptr)
        return;
    // Cleared before OnConnect, so that a handler sees no lookup running and can start a new one.
    // The handler's call comes last: nothing here touches the socket after it.
    socket->m_lookupToken = 0;
    if (lookup.error != 0)
        socket->OnConnect(lookup.error);
    else
        socket->ConnectAddress(lookup.address);
}

void CAsyncDNSSocket::ConnectAddress(std::uint32_t address)
{
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<std::uint16_t>(m_port));
    remote.sin_addr.s_addr = address;
    const bool connected = CAsyncSocket::Connect(reinterpret_cast<const sockaddr*>(&remote),
                                                 sizeof remote);
    // Would-block means the attempt is under way, so nothing is queued for it. Other failures are
    // queued, and so is the success of a datagram socket; a stream that connects at once queues
    // nothing here.
    if (!connected && GetLastError() != zl::WSAEWOULDBLOCK)
        PostConnectResult(GetLastError());
    else if (connected && m_datagram)
        PostConnectResult(0);
}

void CAsyncDNSSocket::PostConnectResult(int error)
{
    // A result still queued from before loses its entry, which leaves at most one pending per
    // socket.
    withdraw(m_resultToken);
    m_resultToken = enlist(this);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [token = m_resultToken, error] { ConnectResult(token, error); }, Qt::QueuedConnection);
}

void CAsyncDNSSocket::ConnectResult(std::uint64_t token, int error)
{
    CAsyncDNSSocket* socket = withdraw(token);
    if (socket == nullptr)
        return;
    socket->m_resultToken = 0;
    socket->OnConnect(error);
}

}  // namespace zl::fw
