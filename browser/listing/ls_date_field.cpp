#include "browser/listing/ls_date_field.h"

#include "browser/listing/listing_text.h"

#include <array>

namespace zl::browser {

namespace {

struct Word
{
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Enough words for any date position seen in practice; a date further right is not looked for.
constexpr std::size_t kMaxWords = 48;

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
    static constexpr std::array<std::string_view, 12> months = {
        "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"};
    for (std::string_view month : months) {
        if (EqualsNoCase(word, month))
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
    std::array<Word, kMaxWords> words;
    std::size_t count = 0;
    for (std::size_t pos = SkipBlanks(text, 0); pos < text.size() && count < kMaxWords;
         pos = SkipBlanks(text, pos)) {
        const std::size_t end = FindBlank(text, pos);
        words[count++] = {pos, end};
        pos = end;
    }
    auto word = [&](std::size_t i) {
        return text.substr(words[i].begin, words[i].end - words[i].begin);
    };
    auto field = [&](std::size_t first, std::size_t last) {
        // The size is the run of digits that ends the word in front of the date.
        const std::string_view before = word(first - 1);
        std::size_t digits = before.size();
        while (digits > 0 && IsDigit(before[digits - 1]))
            --digits;
        return LsDateField{before.substr(digits),
                           text.substr(words[first].begin, words[last].end - words[first].begin),
                           words[last + 1].begin};
    };
    // English month names first: a word of the owner or group could look like a month of
    // another language.
    for (std::size_t i = 1; i + 3 < count; ++i) {
        if (IsEnglishMonth(word(i)) && IsDay(word(i + 1)) && IsClockOrYear(word(i + 2)))
            return field(i, i + 2);
    }
    for (std::size_t i = 1; i + 2 < count; ++i) {
        if (IsIsoDate(word(i)) && IsClock(word(i + 1)))
            return field(i, i + 1);
    }
    for (std::size_t i = 1; i + 3 < count; ++i) {
        if (IsMonthWord(word(i)) && IsDay(word(i + 1)) && IsClockOrYear(word(i + 2)))
            return field(i, i + 2);
    }
    return std::nullopt;
}

}  // namespace zl::browser
