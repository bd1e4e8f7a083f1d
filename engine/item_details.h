#pragma once

// ItemDetails: what the file list knows of one selected remote item, carried in the item's
// tail of an ItemList (the retrieve takes the size as the file's expected size, the properties
// pages show the texts and read the listing line, and name the entry whose line they patch).

#include <cstdint>
#include <optional>
#include <string>

namespace zl::engine {

struct ItemDetails {
    std::string sizeText;         // the Size column
    std::int64_t size = 0;        // bytes, from the cached listing record
    std::string typeText;         // the Type column
    std::string informationText;  // the Information column
    // The cached listing entry the item was shown from, by name, so that whoever patches it
    // later finds it only while it exists: the remote path of its folder as the folder tree
    // makes it (empty: none) and its name there.
    std::string listingFolder;
    std::string listingName;
    // A copy of the entry's listing line, taken with the selection; none for an entry
    // without one (restored from a site file).
    std::optional<std::string> listingLine;
};

}  // namespace zl::engine
