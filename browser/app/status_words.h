#pragma once

// What the session does, in words for the status bar's message pane.

#include "engine/session_status.h"

#include <optional>
#include <string>
#include <string_view>

namespace zl::browser {

// The words for the session's new `state` after `previous`, on `host`; nullopt where the state
// says nothing new (a command sent, data coming in), so that the words of what runs stay.
[[nodiscard]] std::optional<std::string> StatusWords(engine::SessionStatus state,
                                                     engine::SessionStatus previous,
                                                     std::string_view host);

}  // namespace zl::browser
