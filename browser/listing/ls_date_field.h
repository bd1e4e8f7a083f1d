#pragma once

// Where the date of an `ls -l` line lies, and so where the name begins: "Jan  5 10:30",
// "Jan  5  2023", a month name of the server's language, or "2024-01-05 10:30".

#include <cstddef>
#include <optional>
#include <string_view>

namespace zl::browser {

struct LsDateField
{
    std::string_view sizeText;  // the digits in front of the date; empty when none
    std::string_view dateText;
    std::size_t nameBegin = 0;  // where the name begins; it runs to the end of the text
};

// The first date field of the text that has a name after it; none when there is no date.
[[nodiscard]] std::optional<LsDateField> FindLsDateField(std::string_view text);

}  // namespace zl::browser
