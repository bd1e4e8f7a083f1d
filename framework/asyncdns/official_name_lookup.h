#pragma once

// The host's official name, looked up the way the framework's sockets look up their hosts: on
// the lookup threads, through the current HostResolver, with the answer queued back to the
// user-interface thread. Nothing waits for a name server.

#include <functional>
#include <string>

namespace zl::fw {

// Starts the lookup of `host`; `answer` runs later on this thread, from the event loop, with
// the official name, or "" when the lookup failed.
void LookUpOfficialName(const std::string& host, std::function<void(const std::string&)> answer);

}  // namespace zl::fw
