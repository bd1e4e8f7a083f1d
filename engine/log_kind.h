#pragma once

// What a piece of the session log is; the log pane gives each kind its own colour.

namespace zl::engine {

enum class LogKind : int {
    Error = 0,      // replies that make a command fail, and engine messages
    Other = 1,      // not used by the engine
    ReplyText = 2,  // reply text after the code, and lines without a reply code
    ReplyCode = 3,  // the reply code: three characters and a blank
    Command = 4,    // command text as sent
};

}  // namespace zl::engine
