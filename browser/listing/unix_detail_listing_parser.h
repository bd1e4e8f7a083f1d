#pragma once

// "UNIX with detailed list": lines of a name (a folder's ends in '/'), a size column (digits,
// or dashes for a folder) and a date.

#include "browser/listing/unix_listing_parser.h"

namespace zl::browser {

class UnixDetailListingParser : public UnixListingParser {
public:
    [[nodiscard]] std::unique_ptr<ListingParser> Clone() const override;
    // The General page only: its lines show no UNIX mode.
    void ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                        const engine::ItemList* files) const override;

protected:
    [[nodiscard]] bool ParseLine(std::string_view line) override;
};

}  // namespace zl::browser
