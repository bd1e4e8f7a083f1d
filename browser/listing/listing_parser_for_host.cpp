#include "browser/listing/listing_parser_for_host.h"

#include "browser/listing/nt_listing_parser.h"
#include "browser/listing/unix_detail_listing_parser.h"
#include "browser/listing/unix_listing_parser.h"
#include "browser/listing/vms_listing_parser.h"

namespace zl::browser {

std::unique_ptr<ListingParser> MakeListingParser(engine::HostType hostType)
{
    switch (hostType) {
    case engine::HostType::WindowsNT: return std::make_unique<NtListingParser>();
    case engine::HostType::UnixDetailed: return std::make_unique<UnixDetailListingParser>();
    case engine::HostType::Vms: return std::make_unique<VmsListingParser>();
    default: return std::make_unique<UnixListingParser>();
    }
}

}  // namespace zl::browser
