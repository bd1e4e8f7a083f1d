#include "engine/comm_log.h"

#include "engine/log_texts.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace zl::engine {

void CommLog::LogFormat(unsigned id, ...)
{
    const char* format = CommLogFormatText(id);
    if (format == nullptr)
        return;
    va_list args;
    va_start(args, id);
    va_list measure;
    // The measuring pass uses up its argument list, so it gets a copy and args stays fresh for the
    // second pass.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string line;
    if (length > 0) {
        // One extra byte for the terminating NUL: a length of 5 needs 6.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);
    LogLine(id, line);
}

void CommLog::LogText(std::string_view)
{
}
void CommLog::LogInt(std::string_view, std::int32_t)
{
}
void CommLog::LogLong(std::string_view, long)
{
}
void CommLog::SetKind(LogKind)
{
}
void CommLog::LogLine(unsigned, const std::string&)
{
}

}  // namespace zl::engine
