// A mount table as /proc gives it, or damaged: every mount point taken from it is an absolute
// path, each once, and no more than the table has lines. Each point of a local file system,
// escaped as the kernel escapes it, comes back from a table written of them.

#include "setup/scan_roots.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The kernel's form of a mount point: blanks, tabs, line ends and backslashes in octal.
std::string Escaped(std::string_view point)
{
    std::string escaped;
    for (char c : point) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' ||
            c == '\\') {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            escaped += octal;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using zl::setup::LocalMountPoints;
    const std::string_view table(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> points = LocalMountPoints(table);
    const auto lines = static_cast<std::size_t>(std::count(table.begin(), table.end(), '\n')) + 1;
    zl::fuzz::Check(points.size() <= lines, "no more points than lines");
    std::string written;
    for (std::size_t i = 0; i < points.size(); ++i) {
        zl::fuzz::Check(!points[i].empty() && points[i][0] == '/', "a point is an absolute path");
        zl::fuzz::Check(std::find(points.begin(), points.begin() + static_cast<long>(i),
                                  points[i]) == points.begin() + static_cast<long>(i),
                        "each point once");
        written += "/dev/sda" + std::to_string(i) + ' ' + Escaped(points[i]) + " ext4 rw 0 0\n";
    }
    zl::fuzz::Check(LocalMountPoints(written) == points, "escaped points come back");
    return 0;
}
