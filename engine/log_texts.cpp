/*
 * Maps a message id to its printf format, so that callers pass a number and the arguments. The
 * pointers returned are string literals and need no freeing.
 */
#include "engine/log_texts.h"

namespace zl::engine {

const char* CommLogFormatText(unsigned id)
{
    switch (id) {
    case kLogSocketFailed: return "Log: socket() failed %u";
    case kLogListenSocketFailed: return "Log: Listen socket() failed %u )";
    case kLogListenSetSockOptFailed: return "Log: Listen setsockopt() failed %u";
    case kLogListenListenFailed: return "Log: Listen listen() failed %u";
    case kLogListenAcceptFailed: return "Log: Listen accept() failed %u";
    case kLogControlGetSockNameFailed: return "Log: Ctrl getsockname failed %u";
    case kLogListenGetSockNameFailed: return "Log: Listen getsockname failed %u";
    // The one format here that takes a C string; the others take an unsigned number.
    case kLogLogonRetry: return "Attempting logon retry %s";
    default: return nullptr;
    }
}

}  // namespace zl::engine
