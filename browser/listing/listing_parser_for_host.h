#pragma once

#include "browser/listing/listing_parser.h"

#include <memory>

namespace zl::browser {

// The parser of a site's host type: 2 "Windows NT", 3 "UNIX with detailed list",
// 4 "VMS MultiNet"; every other value ("Auto detect", "UNIX") the UNIX parser.
[[nodiscard]] std::unique_ptr<ListingParser> MakeListingParser(int hostType);

}  // namespace zl::browser
