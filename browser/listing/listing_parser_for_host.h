#pragma once

#include "browser/listing/listing_parser.h"
#include "engine/host_type.h"

#include <memory>

namespace zl::browser {

// The parser of a site's host type; every type without one of its own ("Auto detect", "UNIX")
// gets the UNIX parser.
[[nodiscard]] std::unique_ptr<ListingParser> MakeListingParser(engine::HostType hostType);

}  // namespace zl::browser
