#pragma once

// Host-name lookup behind an interface, so that tests can answer for names that do not exist
// (a real lookup of an unknown name asks a name server beyond this machine).

#include <cstdint>
#include <memory>
#include <string>

namespace zl::fw {

struct HostLookup {
    int error = 0;              // a Windows Sockets code (11001 host not found, ...), 0 on success
    std::uint32_t address = 0;  // IPv4 address in network byte order, when error is 0
};

class HostResolver {
public:
    virtual ~HostResolver() = default;
    // Called on a worker thread; may take its time.
    [[nodiscard]] virtual HostLookup Resolve(const std::string& host) = 0;
    // The host's official (canonical) name; "" when the lookup fails. Also on a worker
    // thread. A resolver that cannot tell answers "".
    [[nodiscard]] virtual std::string CanonicalName(const std::string& host);
};

// The system's resolver (getaddrinfo, IPv4).
[[nodiscard]] std::shared_ptr<HostResolver> SystemHostResolver();

// The resolver that new lookups use; set on the user-interface thread. Returns the previous one.
std::shared_ptr<HostResolver> SetHostResolver(std::shared_ptr<HostResolver> resolver);
[[nodiscard]] std::shared_ptr<HostResolver> CurrentHostResolver();

}  // namespace zl::fw
