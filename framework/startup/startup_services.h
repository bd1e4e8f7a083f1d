#pragma once

// What start-up asks of the system, behind an interface so that tests can make each check
// fail and choose the account and host that the settings are seeded from.

#include <memory>
#include <optional>
#include <string>

namespace zl::fw {

class StartupServices {
public:
    virtual ~StartupServices() = default;

    // The object services that registration and the document need (on Linux the registry
    // store stands for them).
    [[nodiscard]] virtual bool InitOle() = 0;
    // The sockets the engine and the host-name lookup need.
    [[nodiscard]] virtual bool InitSockets() = 0;

    // The user's log-on name; nothing when it cannot be read.
    [[nodiscard]] virtual std::optional<std::string> LogonName() = 0;
    // The owner and organisation the system is registered to: on Linux the account's full
    // name, and no organisation.
    [[nodiscard]] virtual std::string RegisteredOwner() = 0;
    [[nodiscard]] virtual std::string RegisteredOrganization() = 0;
    // The folder programs keep their files in: on Linux the user's data folder (XDG);
    // "" when unknown.
    [[nodiscard]] virtual std::string ProgramFilesDir() = 0;
    // This machine's host name; "" when it cannot be read.
    [[nodiscard]] virtual std::string HostName() = 0;
};

// The services in use: Linux's unless a test installed others.
[[nodiscard]] StartupServices& Startup();
// Installs `services` (nullptr: Linux's again) and returns the ones it replaces.
std::unique_ptr<StartupServices> SetStartupServices(std::unique_ptr<StartupServices> services);

}  // namespace zl::fw
