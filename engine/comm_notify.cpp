#include "engine/comm_notify.h"

namespace zl::engine {

void CommNotify::SetStatus(SessionStatus, int)
{
}

// The default stores no state, so an implementer that overrides SetStatus must override this too.
SessionStatus CommNotify::GetStatusState()
{
    return SessionStatus::Connected;
}

void CommNotify::OnShowFolder(const std::string*)
{
}
void CommNotify::OnFolderFailed(const char*)
{
}
void CommNotify::OnConnectState(bool, const std::string*)
{
}
void CommNotify::OnTransferState(bool, int, const char*, const char*, std::int64_t, Request)
{
}

bool CommNotify::OnProgress(std::int64_t, std::int64_t, Request, const char*, const char*)
{
    // False lets the transfer go on.
    return false;
}

void CommNotify::SetSystemType(HostType)
{
}
void CommNotify::SetSystemName(const char*)
{
}
void CommNotify::OnListingData(const char*, int, std::uint32_t, Request)
{
}
void CommNotify::FreeRequest(bool, Request)
{
}
void CommNotify::OnConnectionClosed(const std::string*)
{
}
void CommNotify::OnGroupLeft(int, bool)
{
}

SiteSettings* CommNotify::GetSettings()
{
    // There are no settings by default, so a caller has to test for null.
    return nullptr;
}

}  // namespace zl::engine
