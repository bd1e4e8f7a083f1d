#pragma once

// The session status that commands show through CommNotify::SetStatus.

namespace zl::engine {

enum class SessionStatus : int {
    Connecting = 1,
    Connected = 2,
    Disconnected = 3,
    Receiving = 4,
    CommandSent = 5,
    LoggingOn = 7,  // also: creating folders
};

}  // namespace zl::engine
