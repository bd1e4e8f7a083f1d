#pragma once

// One command line made of a verb and an argument ("DELE " and a name), sent whole and logged
// in the command kind. An argument is outside text (a name from a listing, typed text): one
// that holds CR, LF or NUL could start a second command, so it is refused before anything
// goes out, with a red line in the log.

#include "engine/command.h"

#include <string_view>

namespace zl::engine {

enum class LineSent {
    Sent,
    Refused,  // the argument holds CR, LF or NUL; nothing went out
    Failed,   // no control connection, or the send failed
};

[[nodiscard]] LineSent SendCommandLine(Command& command, std::string_view verb,
                                       std::string_view argument);

}  // namespace zl::engine
