#pragma once

// Windows NT servers send UNIX-style or DOS-style lines; paths use '\'.

#include "browser/listing/unix_listing_parser.h"

namespace zl::browser {

class NtListingParser : public UnixListingParser {
public:
    [[nodiscard]] char GetSeparator() const override { return '\\'; }
    // Every '/' of a PWD path becomes '\'.
    void FromHostPath(std::string& path) const override;
    [[nodiscard]] std::unique_ptr<ListingParser> Clone() const override;
    // The General page only.
    void ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                        const engine::ItemList* files) const override;
};

}  // namespace zl::browser
