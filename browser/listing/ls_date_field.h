#pragma once

// Where the date of an `ls -l` line lies, and so where the name begins: "Jan  5 10:30",
// "Jan  5  2023", a month name of the server's language, or "2024-01-05 10:30".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zl::browser {

// Positions in the text. Kept as numbers, not as views: the parsers read them right after
// the search, and numbers come back through memory at full speed.
struct LsDateField {
    std::size_t dateBegin = 0;
    std::size_t dateEnd = 0;
    // Where the name begins, one blank after the date; it runs to the end of the text, and is
    // empty when nothing follows the date.
    std::size_t nameBegin = 0;
    std::int64_t size = 0;  // the digits in front of the date, as a number; 0 when none
};

// The first date field of the text after its first three words (mode, link count, owner);
// none when there is no date.
[[nodiscard]] std::optional<LsDateField> FindLsDateField(std::string_view text);

}  // namespace zl::browser
