#pragma once

// ItemDetails: what the file list knows of one selected remote item, carried in the item's
// tail of an ItemList (the retrieve takes the size as the file's expected size, the properties
// pages show the texts and patch the listing line).

#include <cstdint>
#include <string>

namespace zl::engine {

struct ItemDetails {
    std::string sizeText;                // the Size column
    std::int64_t size = 0;               // bytes, from the cached listing record
    std::string typeText;                // the Type column
    std::string informationText;         // the Information column
    std::string* listingLine = nullptr;  // the item's raw line in the cached listing; not owned
};

}  // namespace zl::engine
