#pragma once

// The engine's formatted log messages (printf formats), by their string ids.

namespace zl::engine {

inline constexpr unsigned kLogSocketFailed = 1001;
inline constexpr unsigned kLogListenSocketFailed = 1002;
inline constexpr unsigned kLogListenSetSockOptFailed = 1003;
inline constexpr unsigned kLogListenListenFailed = 1005;
inline constexpr unsigned kLogListenAcceptFailed = 1006;
inline constexpr unsigned kLogControlGetSockNameFailed = 1010;
inline constexpr unsigned kLogListenGetSockNameFailed = 1011;
inline constexpr unsigned kLogLogonRetry = 1023;

// The format of message `id`, or null for an id that is not an engine log message.
[[nodiscard]] const char* CommLogFormatText(unsigned id);

}  // namespace zl::engine
