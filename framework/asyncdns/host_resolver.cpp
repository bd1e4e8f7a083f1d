/*
 * Answers host lookups with getaddrinfo and keeps the one resolver that new lookups share. The
 * resolver in use starts as the system's and is replaced through SetHostResolver. Callers get a
 * shared pointer of their own, so a lookup already running keeps its resolver alive after a
 * replacement. The shared pointer itself is read and replaced without a lock.
 */
#include "framework/asyncdns/host_resolver.h"

#include "platform/net/winsock_errors.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <cerrno>

namespace zl::fw {

namespace {

int winsockErrorFromLookup(int result)
{
    switch (result) {
    case EAI_NONAME: return zl::WSAHOST_NOT_FOUND;
    case EAI_AGAIN: return zl::WSATRY_AGAIN;
#ifdef EAI_NODATA
    case EAI_NODATA: return zl::WSANO_DATA;
#endif
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY: return zl::WSANO_DATA;
#endif
    case EAI_MEMORY: return zl::WSAENOBUFS;
    // For this result the cause is in errno, so it has to be read before another call can change
    // it.
    case EAI_SYSTEM: return zl::WinsockErrorFromErrno(errno);
    default: return zl::WSANO_RECOVERY;
    }
}

class SystemResolver final : public HostResolver {
public:
    HostLookup Resolve(const std::string& host) override
    {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        // Naming one socket type keeps getaddrinfo from listing the same address once for each
        // type; the address serves datagram sockets as well.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int result = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
        if (result != 0)
            return {winsockErrorFromLookup(result), 0};
        // Starts as an error, so a list without a usable IPv4 entry does not pass for success with
        // address 0.
        HostLookup lookup{zl::WSANO_DATA, 0};
        for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
            if (entry->ai_family == AF_INET && entry->ai_addr != nullptr) {
                lookup = {0, reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr};
                break;
            }
        }
        ::freeaddrinfo(found);
        return lookup;
    }

    std::string CanonicalName(const std::string& host) override
    {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_CANONNAME;
        addrinfo* found = nullptr;
        if (host.empty() || ::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
            return {};
        // The name lives in the list's memory and is copied before the list is freed. getaddrinfo
        // puts it in the first entry.
        std::string name = found->ai_canonname != nullptr ? found->ai_canonname : "";
        ::freeaddrinfo(found);
        return name;
    }
};

std::shared_ptr<HostResolver>& current()
{
    static std::shared_ptr<HostResolver> resolver = SystemHostResolver();
    return resolver;
}

}  // namespace

std::string HostResolver::CanonicalName(const std::string&)
{
    return {};
}

std::shared_ptr<HostResolver> SystemHostResolver()
{
    static const std::shared_ptr<HostResolver> resolver = std::make_shared<SystemResolver>();
    return resolver;
}

std::shared_ptr<HostResolver> SetHostResolver(std::shared_ptr<HostResolver> resolver)
{
    std::shared_ptr<HostResolver> previous = current();
    // A null resolver brings the system's back, so the current one is not null.
    current() = resolver ? std::move(resolver) : SystemHostResolver();
    return previous;
}

std::shared_ptr<HostResolver> CurrentHostResolver()
{
    return current();
}

}  // namespace zl::fw
