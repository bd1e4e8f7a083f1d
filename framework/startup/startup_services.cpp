/*
 * Answers start-up's questions from the account database, the socket layer and Qt's standard
 * paths, and owns the instance that callers reach through Startup(). Replacing it hands the old
 * one to the caller, so a reference obtained earlier lives only as long as that returned pointer
 * is kept.
 */
#include "framework/startup/startup_services.h"

#include <QStandardPaths>

#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <vector>

namespace zl::fw {

namespace {

// The entry lies in storage that a later account lookup may overwrite, so callers copy the text
// they need at once. Null when the effective user has no entry.
const passwd* Account()
{
    return ::getpwuid(::geteuid());
}

class LinuxStartup final : public StartupServices {
public:
    bool InitOle() override { return true; }

    bool InitSockets() override
    {
        // Only the creation of a socket is tested; nothing is connected or sent.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        if (probe < 0)
            return false;
        ::close(probe);
        return true;
    }

    std::optional<std::string> LogonName() override
    {
        const passwd* account = Account();
        if (account == nullptr || account->pw_name == nullptr || *account->pw_name == '\0')
            return std::nullopt;
        return std::string(account->pw_name);
    }

    // The full name is the first comma-separated field of the account's comment.
    std::string RegisteredOwner() override
    {
        const passwd* account = Account();
        if (account == nullptr || account->pw_gecos == nullptr)
            return {};
        const std::string comment = account->pw_gecos;
        return comment.substr(0, comment.find(','));
    }

    std::string RegisteredOrganization() override { return {}; }

    std::string ProgramFilesDir() override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    }

    std::string HostName() override
    {
        // gethostname need not terminate a name it truncates; the last byte is kept out of its
        // reach and stays zero.
        std::vector<char> name(HOST_NAME_MAX + 1, '\0');
        if (::gethostname(name.data(), name.size() - 1) != 0)
            return {};
        return name.data();
    }
};

std::unique_ptr<StartupServices>& Current()
{
    // Built on first use, so it is ready even for a call from another file's static initialiser.
    static std::unique_ptr<StartupServices> services = std::make_unique<LinuxStartup>();
    return services;
}

}  // namespace

StartupServices& Startup()
{
    return *Current();
}

std::unique_ptr<StartupServices> SetStartupServices(std::unique_ptr<StartupServices> services)
{
    // Moved out first, since the assignment below would otherwise destroy the old services.
    std::unique_ptr<StartupServices> previous = std::move(Current());
    Current() = services ? std::move(services) : std::make_unique<LinuxStartup>();
    return previous;
}

}  // namespace zl::fw
