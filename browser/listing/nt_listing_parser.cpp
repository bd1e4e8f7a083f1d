/*
 * Turns a path's slashes round in place, keeping its length; a clone starts as a fresh parser.
 */
#include "browser/listing/nt_listing_parser.h"

#include <algorithm>

namespace zl::browser {

void NtListingParser::FromHostPath(std::string& path) const
{
    std::replace(path.begin(), path.end(), '/', '\\');
}

std::unique_ptr<ListingParser> NtListingParser::Clone() const
{
    return std::make_unique<NtListingParser>();
}

}  // namespace zl::browser
