#pragma once

// CommNotify: what the session reports to the window that drives it. Every operation has a
// default body, so an implementer overrides only what it needs. All calls come on the
// user-interface thread; an implementer may pump messages or show a modal dialog inside one.

#include "engine/host_type.h"
#include "engine/request.h"
#include "engine/session_status.h"

#include <cstdint>
#include <string>

namespace zl::engine {

class SiteSettings;

// Flags of CommNotify::OnListingData.
inline constexpr std::uint32_t kListingFirst = 0x1;  // first delivery of this listing
inline constexpr std::uint32_t kListingData = 0x2;   // the buffer holds data
inline constexpr std::uint32_t kListingEnd = 0x4;    // the data connection has ended

class CommNotify {
public:
    CommNotify() = default;
    virtual ~CommNotify() = default;
    CommNotify(const CommNotify&) = delete;
    CommNotify& operator=(const CommNotify&) = delete;

    virtual void SetStatus(SessionStatus state, int value);
    // Must answer the last state that SetStatus set.
    [[nodiscard]] virtual SessionStatus GetStatusState();
    // The session's current folder: the last PWD's folder, "<unknown>", or null before any.
    virtual void OnShowFolder(const std::string* folder);
    virtual void OnFolderFailed(const char* path);
    // host is valid only during the call; null when a QUIT has completed.
    virtual void OnConnectState(bool connected, const std::string* host);
    virtual void OnTransferState(bool begin, int index, const char* localName,
                                 const char* remoteName, std::int64_t size, Request request);
    // True asks the running transfer to abort.
    [[nodiscard]] virtual bool OnProgress(std::int64_t total, std::int64_t done, Request request,
                                          const char* localName, const char* remoteName);
    virtual void SetSystemType(HostType type);
    virtual void SetSystemName(const char* word);
    // buffer is valid only during the call.
    virtual void OnListingData(const char* buffer, int length, std::uint32_t flags,
                               Request request);
    virtual void FreeRequest(bool failed, Request request);
    // The server closed the control connection without error while the session ran.
    virtual void OnConnectionClosed(const std::string* host);
    [[nodiscard]] virtual SiteSettings* GetSettings();
    // A queued group has left the queue: its last command ended, a command of it failed, or
    // it was removed before it ran (failed). groupId is the one the operation answered.
    virtual void OnGroupLeft(int groupId, bool failed);
};

}  // namespace zl::engine
