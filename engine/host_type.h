#pragma once

// The kind of server a site runs, which picks its listing parser. Stored with the site as a
// 16-bit number; values beyond the named ones are kept as they are and listed as UNIX.

#include <cstdint>

namespace zl::engine {

enum class HostType : std::int32_t {
    Auto = 0,          // "Auto detect"
    Unix = 1,          // "UNIX"
    WindowsNT = 2,     // "Windows NT"
    UnixDetailed = 3,  // "UNIX with detailed list"
    Vms = 4,           // "VMS MultiNet"
};

}  // namespace zl::engine
