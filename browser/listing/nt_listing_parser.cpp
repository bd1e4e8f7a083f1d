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

void NtListingParser::ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                                     const engine::ItemList* files) const
{
    RunPropertiesSheet(PropertyPages::General, changes, folders, files);
}

}  // namespace zl::browser
