#pragma once

// Stand-ins for what start-up asks of the system: the prerequisites, the account and the
// host, and a resolver that answers for names that do not exist.

#include "framework/asyncdns/host_resolver.h"
#include "framework/startup/startup_services.h"

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zl::test {

using namespace zl::fw;

class FakeStartup : public fw::StartupServices {
public:
    bool ole = true;
    bool sockets = true;
    std::optional<std::string> logon = "JSmith";
    std::string owner = "John Smith";
    std::string organization;
    std::string programFiles;
    std::string host = "pc";

    // Plugs a new fake in and returns it; the Linux services come back with the guard.
    static FakeStartup& Install()
    {
        auto fake = std::make_unique<FakeStartup>();
        FakeStartup& installed = *fake;
        fw::SetStartupServices(std::move(fake));
        return installed;
    }

    bool InitOle() override { return ole; }
    bool InitSockets() override { return sockets; }
    std::optional<std::string> LogonName() override { return logon; }
    std::string RegisteredOwner() override { return owner; }
    std::string RegisteredOrganization() override { return organization; }
    std::string ProgramFilesDir() override { return programFiles; }
    std::string HostName() override { return host; }
};

// Official names by host name; a name it does not know fails. With `hang` set, a lookup
// waits until the resolver is released.
class FakeResolver : public HostResolver {
public:
    std::map<std::string, std::string> official;
    std::atomic<int> lookups{0};
    bool hang = false;

    HostLookup Resolve(const std::string&) override { return {11001, 0}; }
    std::string CanonicalName(const std::string& host) override
    {
        ++lookups;
        if (hang)
            m_release.get_future().wait();
        const auto found = official.find(host);
        return found == official.end() ? std::string() : found->second;
    }
    void Release() { m_release.set_value(); }

private:
    std::promise<void> m_release;
};

// Installs a fake resolver for the life of the guard.
class ResolverGuard {
public:
    ResolverGuard() : resolver(std::make_shared<FakeResolver>())
    {
        m_previous = SetHostResolver(resolver);
    }
    ~ResolverGuard()
    {
        SetHostResolver(m_previous);
        fw::SetStartupServices(nullptr);
    }
    std::shared_ptr<FakeResolver> resolver;

private:
    std::shared_ptr<HostResolver> m_previous;
};

}  // namespace zl::test
