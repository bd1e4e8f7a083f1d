#include "browser/listing/ls_date_field.h"

#include "browser/listing/listing_text.h"

#include <array>
#include <cstdint>

namespace zl::browser {

namespace {

// Enough words for any date position seen in practice; a date further right is not looked for.
constexpr std::size_t kMaxWords = 48;

struct Word
{
    const char* begin;
    const char* end;

    [[nodiscard]] std::string_view Text() const
    {
        return std::string_view(begin, std::size_t(end - begin));
    }
};

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

bool IsEnglishMonth(std::string_view word)
{
    if (word.size() != 3)
        return false;
    // The three letters, lower-cased, as one number.
    const auto key = std::uint32_t(std::uint8_t(LowerAscii(word[0]))) << 16 |
                     std::uint32_t(std::uint8_t(LowerAscii(word[1]))) << 8 |
                     std::uint32_t(std::uint8_t(LowerAscii(word[2])));
    constexpr auto month = [](const char (&name)[4]) {
        return std::uint32_t(name[0]) << 16 | std::uint32_t(name[1]) << 8 | std::uint32_t(name[2]);
    };
    static constexpr std::array<std::uint32_t, 12> months = {
        month("jan"), month("feb"), month("mar"), month("apr"), month("may"), month("jun"),
        month("jul"), month("aug"), month("sep"), month("oct"), month("nov"), month("dec")};
    for (std::uint32_t m : months) {
        if (key == m)
            return true;
    }
    return false;
}

// Letters of any language (bytes of multi-byte characters count as letters), perhaps with a
// closing '.', as in "janv." or "Mär".
bool IsMonthWord(std::string_view word)
{
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    if (word.size() < 2)
        return false;
    for (char c : word) {
        const auto u = static_cast<unsigned char>(c);
        if (!(u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool IsDay(std::string_view word)
{
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    return word.size() <= 2 && AllDigits(word);
}

// "10:30", "9:05", "10:30:15"
bool IsClock(std::string_view word)
{
    const std::size_t colon = word.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 2 ||
        !AllDigits(word.substr(0, colon)))
        return false;
    const std::string_view rest = word.substr(colon + 1);
    return (rest.size() == 2 && AllDigits(rest)) ||
           (rest.size() == 5 && rest[2] == ':' && AllDigits(rest.substr(0, 2)) &&
            AllDigits(rest.substr(3)));
}

bool IsClockOrYear(std::string_view word)
{
    return IsClock(word) || (word.size() == 4 && AllDigits(word));
}

// "2024-01-05"
bool IsIsoDate(std::string_view word)
{
    return word.size() == 10 && word[4] == '-' && word[7] == '-' &&
           AllDigits(word.substr(0, 4)) && AllDigits(word.substr(5, 2)) &&
           AllDigits(word.substr(8, 2));
}

}  // namespace

std::optional<LsDateField> FindLsDateField(std::string_view text)
{
    // Left uninitialised: only the words split so far are read.
    Word words[kMaxWords];
    std::size_t count = 0;
    auto field = [&](std::size_t first, std::size_t last) {
        // The size is the run of digits that ends the word in front of the date.
        const char* digits = words[first - 1].end;
        while (digits > words[first - 1].begin && IsDigit(digits[-1]))
            --digits;
        return LsDateField{
            std::string_view(digits, std::size_t(words[first - 1].end - digits)),
            std::string_view(words[first].begin, std::size_t(words[last].end - words[first].begin)),
            std::size_t(words[last + 1].begin - text.data())};
    };
    // One pass splits the words and looks for an English month name, day and time or year
    // with a name after them: owner and group names could look like months of other languages.
    const char* p = text.data();
    const char* const end = p + text.size();
    while (count < kMaxWords) {
        while (p < end && IsBlank(*p))
            ++p;
        if (p == end)
            break;
        const char* begin = p;
        while (p < end && !IsBlank(*p))
            ++p;
        words[count++] = {begin, p};
        if (count >= 5) {
            const std::size_t i = count - 4;
            if (IsEnglishMonth(words[i].Text()) && IsDay(words[i + 1].Text()) &&
                IsClockOrYear(words[i + 2].Text()))
                return field(i, i + 2);
        }
    }
    for (std::size_t i = 1; i + 2 < count; ++i) {
        if (IsIsoDate(words[i].Text()) && IsClock(words[i + 1].Text()))
            return field(i, i + 1);
    }
    for (std::size_t i = 1; i + 3 < count; ++i) {
        if (IsMonthWord(words[i].Text()) && IsDay(words[i + 1].Text()) &&
            IsClockOrYear(words[i + 2].Text()))
            return field(i, i + 2);
    }
    return std::nullopt;
}

}  // namespace zl::browser
