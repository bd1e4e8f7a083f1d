/*
 * Tries ever shorter starts of the path, each with the dots and the last component added, until
 * the caller's measure accepts one.
 */
#include "browser/ui/path_ellipsis.h"

namespace zl::browser {

namespace {

constexpr std::string_view kEllipsis = "...";

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void ShortenPath(std::string& path, int maxWidth, const std::function<int(std::string_view)>& width)
{
    if (width(path) <= maxWidth)
        return;
    const std::size_t separator = path.find_last_of("/\\");
    // With no separator, or only one at index 0, there is no start to cut, so even a too wide path
    // stays as it is.
    if (separator == std::string::npos || separator == 0)
        return;
    const std::string_view name = std::string_view(path).substr(separator);
    std::size_t keep = separator;
    std::string shortened;
    for (;;) {
        shortened.assign(path, 0, keep);
        shortened += kEllipsis;
        shortened += name;
        if (keep == 0 || width(shortened) <= maxWidth)
            break;
        --keep;
        // Steps back over UTF-8 continuation bytes so that the cut falls between characters.
        while (keep > 0 && IsContinuation(path[keep]))
            --keep;
    }
    path = std::move(shortened);
}

}  // namespace zl::browser
