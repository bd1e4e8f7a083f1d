#pragma once

// UNIX `ls -l` listings, and the DOS-style lines (date, time, size or <DIR>, name) that some
// servers send instead. Also used for "Auto detect".

#include "browser/listing/listing_parser.h"

namespace zl::browser {

class UnixListingParser : public ListingParser {
public:
    [[nodiscard]] char GetSeparator() const override { return '/'; }
    [[nodiscard]] std::unique_ptr<ListingParser> Clone() const override;
    // The General page and, for `ls -l` lines, the Permissions page.
    void ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                        const engine::ItemList* files) const override;

protected:
    [[nodiscard]] bool ParseLine(std::string_view line) override;

private:
    void ParseLsLine(std::string_view line);
    void ParseDosLine(std::string_view line);
};

}  // namespace zl::browser
