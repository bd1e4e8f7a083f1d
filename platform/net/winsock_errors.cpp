/*
 * Translates errno values to Winsock codes, finds a text for a code by running that translation
 * backwards, and keeps the last error for each thread.
 */
#include "platform/net/winsock_errors.h"

#include <cerrno>
#include <cstring>

namespace zl {

namespace {
// One per thread, so a failure on one thread does not overwrite the code another is about to read.
thread_local int t_lastError = 0;
}

int WinsockErrorFromErrno(int error)
{
    switch (error) {
    case 0: return 0;
    case EINTR: return WSAEINTR;
    case EBADF: return WSAEBADF;
    case EACCES:
    case EPERM: return WSAEACCES;
    case EFAULT: return WSAEFAULT;
    case EMFILE:
    case ENFILE: return WSAEMFILE;
    // On Linux EWOULDBLOCK is the same number, so this case covers both.
    case EAGAIN: return WSAEWOULDBLOCK;
    case EINPROGRESS: return WSAEINPROGRESS;
    case EALREADY: return WSAEALREADY;
    case ENOTSOCK: return WSAENOTSOCK;
    case EMSGSIZE: return WSAEMSGSIZE;
    case EPROTOTYPE: return WSAEPROTOTYPE;
    case EOPNOTSUPP: return WSAEOPNOTSUPP;
    case EAFNOSUPPORT: return WSAEAFNOSUPPORT;
    case EADDRINUSE: return WSAEADDRINUSE;
    case EADDRNOTAVAIL: return WSAEADDRNOTAVAIL;
    case ENETDOWN: return WSAENETDOWN;
    case ENETUNREACH: return WSAENETUNREACH;
    case ENETRESET: return WSAENETRESET;
    case ECONNABORTED: return WSAECONNABORTED;
    case ECONNRESET: return WSAECONNRESET;
    case ENOBUFS:
    case ENOMEM: return WSAENOBUFS;
    case EISCONN: return WSAEISCONN;
    case ENOTCONN: return WSAENOTCONN;
    case EPIPE:
    case ESHUTDOWN: return WSAESHUTDOWN;
    case ETIMEDOUT: return WSAETIMEDOUT;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case EHOSTUNREACH:
    case EHOSTDOWN: return WSAEHOSTUNREACH;
    default: return WSAEINVAL;
    }
}

std::string WinsockErrorText(int error)
{
    switch (error) {
    case WSAHOST_NOT_FOUND: return "Host not found";
    case WSATRY_AGAIN: return "Host name lookup failed for now";
    case WSANO_RECOVERY: return "Host name lookup failed";
    case WSANO_DATA: return "The host has no address";
    default: break;
    }
    // The errno values that give each code, the first of each (see above).
    for (int code = 1; code < 256; ++code) {
        // Several errno values can share a code, and the lowest wins: on Linux 10013 gives the
        // text of EPERM (1), not EACCES (13). WSAEINVAL is also the answer for unknown values, so
        // without the extra test 10022 would take the text of the first unmapped errno.
        if (WinsockErrorFromErrno(code) == error && (error != WSAEINVAL || code == EINVAL))
            return std::strerror(code);
    }
    // Also reached for 0, as the search starts at 1.
    return "Error " + std::to_string(error);
}

int WSAGetLastError()
{
    return t_lastError;
}

void WSASetLastError(int error)
{
    t_lastError = error;
}

}  // namespace zl
