#pragma once

// CommLog: the session log. The default logs nothing; the log pane implements it. Texts
// carry their own line ends (commands and replies end with CR LF), except the formatted
// messages, which are one line each and get theirs from the log.

#include "engine/log_kind.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::engine {

class CommLog {
public:
    CommLog() = default;
    virtual ~CommLog() = default;
    CommLog(const CommLog&) = delete;
    CommLog& operator=(const CommLog&) = delete;

    // Formats the engine message `id` (engine/log_texts.h) with printf-style arguments and
    // logs it as one line in the current kind.
    void LogFormat(unsigned id, ...);

    virtual void LogText(std::string_view text);
    // The label and the number in decimal, ending the line.
    virtual void LogInt(std::string_view label, std::int32_t number);
    virtual void LogLong(std::string_view label, long number);
    // The kind of the text that follows on the current line.
    virtual void SetKind(LogKind kind);

protected:
    // A formatted message, without a line end.
    virtual void LogLine(unsigned id, const std::string& line);
};

}  // namespace zl::engine
