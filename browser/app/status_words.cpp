#include "browser/app/status_words.h"

namespace zl::browser {

std::optional<std::string> StatusWords(engine::SessionStatus state, engine::SessionStatus previous,
                                       std::string_view host)
{
    using engine::SessionStatus;
    const std::string name(host);
    switch (state) {
    case SessionStatus::Connecting: return "Connecting to " + name + "...";
    case SessionStatus::LoggingOn: return "Logging on to " + name + "...";
    case SessionStatus::Connected: return "Connected to " + name;
    case SessionStatus::Disconnected:
        // The session gives up a log-on by closing: that is a failed log-on, not a plain close.
        if (previous == SessionStatus::Connecting || previous == SessionStatus::LoggingOn)
            return "Could not log on to " + name;
        return std::string("Not connected");
    case SessionStatus::Receiving:
    case SessionStatus::CommandSent: break;
    }
    return std::nullopt;
}

}  // namespace zl::browser
