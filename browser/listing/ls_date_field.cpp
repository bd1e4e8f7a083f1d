#include "browser/listing/ls_date_field.h"

#include "browser/listing/byte_mask.h"
#include "browser/listing/listing_text.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace zl::browser {

namespace {

// Enough words for any date position seen in practice; a date further right is not looked for.
constexpr std::size_t kMaxWords = 48;
// The date comes after the mode, the link count and the owner: owners are often named like
// months ("jan", "may"), and groups like days ("50" is a common ftp group).
constexpr std::size_t kFirstDateWord = 3;

// The name begins one blank after the date's last word, so names that begin with blanks keep
// them; nothing (the text's length) when the text ends there.
constexpr std::size_t NameBegin(std::string_view text, std::size_t dateEnd)
{
    return dateEnd < text.size() ? dateEnd + 1 : text.size();
}

struct Word {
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

// The three bytes as one number; setting bit 5 lower-cases letters and turns no other byte
// into a letter.
constexpr std::uint32_t MonthKey(char a, char b, char c)
{
    return (std::uint32_t(std::uint8_t(a)) << 16 | std::uint32_t(std::uint8_t(b)) << 8 |
            std::uint32_t(std::uint8_t(c))) |
           0x202020u;
}

// A perfect hash of the twelve names into 16 slots: one look-up instead of a chain of
// comparisons, which mispredicts on every line of a listing of mixed months.
constexpr std::uint32_t kMonthMultiplier = 0x2c4a3699u;

constexpr std::size_t MonthSlot(std::uint32_t key)
{
    return std::uint32_t(key * kMonthMultiplier) >> 28;
}

constexpr std::array<std::uint32_t, 16> kMonthSlots = [] {
    constexpr const char* names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                     "jul", "aug", "sep", "oct", "nov", "dec"};
    std::array<std::uint32_t, 16> slots{};
    for (const char* name : names) {
        const std::uint32_t key = MonthKey(name[0], name[1], name[2]);
        if (slots[MonthSlot(key)] != 0)
            throw "two month names share a slot";
        slots[MonthSlot(key)] = key;
    }
    return slots;
}();

bool IsEnglishMonth(std::string_view word)
{
    if (word.size() != 3)
        return false;
    const std::uint32_t key = MonthKey(word[0], word[1], word[2]);
    return kMonthSlots[MonthSlot(key)] == key;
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

// "5", "05", "5.", from 1 to 31; both digits tested at once, as one or two digits come in
// random order.
bool IsDay(std::string_view word)
{
    const std::size_t digits = word.size() - (!word.empty() && word.back() == '.' ? 1 : 0);
    if (digits - 1 > 1)  // not 1 or 2
        return false;
    if (!(IsDigit(word[0]) & IsDigit(word[digits - 1])))
        return false;
    const int day = digits == 1 ? word[0] - '0' : (word[0] - '0') * 10 + (word[1] - '0');
    return day >= 1 && day <= 31;
}

// "10:30", "9:05", "10:30:15". This and the tests below run once on every line of a listing:
// they are always inlined.
[[gnu::always_inline]] inline bool IsClock(std::string_view word)
{
    switch (word.size()) {
    case 4: return IsDigit(word[0]) && word[1] == ':' && IsDigit(word[2]) && IsDigit(word[3]);
    case 5:
        return IsDigit(word[0]) && IsDigit(word[1]) && word[2] == ':' && IsDigit(word[3]) &&
               IsDigit(word[4]);
    case 7:
        return IsDigit(word[0]) && word[1] == ':' && IsDigit(word[2]) && IsDigit(word[3]) &&
               word[4] == ':' && IsDigit(word[5]) && IsDigit(word[6]);
    case 8:
        return IsDigit(word[0]) && IsDigit(word[1]) && word[2] == ':' && IsDigit(word[3]) &&
               IsDigit(word[4]) && word[5] == ':' && IsDigit(word[6]) && IsDigit(word[7]);
    default: return false;
    }
}

// A clock, or a year: "2023".
[[gnu::always_inline]] inline bool IsClockOrYear(std::string_view word)
{
    if (word.size() == 4 && IsDigit(word[1]))
        return IsDigit(word[0]) && IsDigit(word[2]) && IsDigit(word[3]);
    return IsClock(word);
}

// "2024-01-05"
bool IsIsoDate(std::string_view word)
{
    return word.size() == 10 && word[4] == '-' && word[7] == '-' && AllDigits(word.substr(0, 4)) &&
           AllDigits(word.substr(5, 2)) && AllDigits(word.substr(8, 2));
}

// Where the run of digits that ends at `end` begins; eight bytes at a time.
std::size_t DigitRunBegin(std::string_view text, std::size_t end)
{
    assert(end <= text.size());
    std::size_t begin = end;
    for (; begin >= 8; begin -= 8) {
        const std::uint64_t others = ~DigitBits(LoadEight(text.data() + begin - 8)) &
                                     0x8080808080808080u;
        if (others != 0)
            return begin - std::size_t(std::countl_zero(others)) / 8;
    }
    while (begin > 0 && IsDigit(text[begin - 1]))
        --begin;
    return begin;
}

// The value of the run of digits that ends at `end` (the size in front of an `ls -l` date; 0
// when there is none). A run of up to eight is read from the eight bytes that end there.
[[gnu::always_inline]] inline std::int64_t SizeBefore(std::string_view text, std::size_t end)
{
    assert(end <= text.size());
    if (end >= 8) {
        const std::uint64_t bytes = LoadEight(text.data() + end - 8);
        const std::uint64_t others = ~DigitBits(bytes) & 0x8080808080808080u;
        if (others != 0) {
            // The digits are the bytes above the highest byte that is none; those below count
            // as zeros. Two shifts, so that no digits at all shifts by less than 64.
            const unsigned digits = unsigned(std::countl_zero(others)) / 8;
            const std::uint64_t mask = (~std::uint64_t(0) << 1) << (63 - 8 * digits);
            return std::int64_t(EightDigitsValue((bytes & mask) - (0x3030303030303030u & mask)));
        }
        if (end == 8 || !IsDigit(text[end - 9]))
            return std::int64_t(EightDigitsValue(bytes - 0x3030303030303030u));
    }
    const std::size_t begin = DigitRunBegin(text, end);
    return DecimalValue(text.substr(begin, end - begin));
}

// The field from the digits that end the word in front of `dateBegin` (the size of an
// `ls -l` line) to the name.
LsDateField FieldAt(std::string_view text, std::size_t dateBegin, std::size_t dateEnd)
{
    std::size_t sizeEnd = dateBegin;
    while (sizeEnd > 0 && IsBlank(text[sizeEnd - 1]))
        --sizeEnd;
    return {dateBegin, dateEnd, NameBegin(text, dateEnd), SizeBefore(text, sizeEnd)};
}

// Where the run of blanks that ends at `pos` begins.
[[gnu::noinline]] std::size_t EndOfBlanksBefore(std::string_view text, std::size_t pos)
{
    while (pos > 0 && IsBlank(text[pos - 1]))
        --pos;
    return pos;
}

// 64 bytes of a text with their blank mask: a search that starts among them reads the mask,
// one that runs past them goes on byte by byte.
struct BlankWindow {
    std::string_view text;
    std::size_t base;
    std::uint64_t blanks;  // bytes past the end of the text count as blanks
    std::uint64_t starts;  // the first byte of each word
    std::uint64_t ends;    // the first blank after each word

    // The first blank (or non-blank) at or after `from`; the length when none.
    template <bool kBlank>
    [[nodiscard]] std::size_t Next(std::size_t from) const
    {
        if (from - base < 64) {  // wraps round when `from` lies before the window
            const std::uint64_t wanted = (kBlank ? blanks : ~blanks) >> (from - base);
            if (wanted != 0) {
                // Only a blank can be found past the end of the text.
                const std::size_t found = from + std::size_t(std::countr_zero(wanted));
                return kBlank ? std::min(found, text.size()) : found;
            }
            from = base + 64;
            if (from >= text.size())
                return text.size();
        }
        return kBlank ? FindBlank(text, from) : SkipBlanks(text, from);
    }

    // The position after the last non-blank before `pos`, which lies among the 64 bytes.
    [[nodiscard]] std::size_t EndOfWordBefore(std::size_t pos) const
    {
        assert(pos >= base && pos - base < 64);
        const std::uint64_t words = ~blanks & ((std::uint64_t(1) << (pos - base)) - 1);
        if (words != 0)
            return base + 64 - std::size_t(std::countl_zero(words));
        return EndOfBlanksBefore(text, base);
    }
};

struct DateWords {
    std::size_t dayBegin;
    std::size_t dayEnd;
    std::size_t timeBegin;
    std::size_t timeEnd;
};

// The two words after the month looked for one by one, for a date that runs past the
// window. Kept out of line so that the usual search stays small.
[[gnu::noinline]] DateWords DateWordsOneByOne(std::string_view text, std::size_t base,
                                              std::uint64_t blanks, std::size_t month)
{
    const BlankWindow window{text, base, blanks, 0, 0};
    DateWords words;
    words.dayBegin = window.Next<false>(month + 3);
    words.dayEnd = window.Next<true>(words.dayBegin);
    words.timeBegin = window.Next<false>(words.dayEnd);
    words.timeEnd = window.Next<true>(words.timeBegin);
    return words;
}

// "Jan  5 10:30" or "Jan  5  2023" from `month` (among the window's bytes) on.
std::optional<LsDateField> EnglishDateAt(const BlankWindow& window, std::size_t month)
{
    const std::string_view text = window.text;
    // The words lie inside the text: views of them need no bounds checks.
    const auto word = [&](std::size_t begin, std::size_t end) {
        assert(begin <= end && end <= text.size());
        return std::string_view(text.data() + begin, end - begin);
    };
    if (!IsEnglishMonth(word(month, month + 3)))
        return std::nullopt;
    // Day and time: the two words after the month. When the time ends among the 64 bytes,
    // the masks give both at once; otherwise they are looked for one by one.
    const std::size_t at = month - window.base;
    const std::uint64_t starts1 = window.starts & (~std::uint64_t(1) << at);
    const std::uint64_t starts2 = starts1 & (starts1 - 1);
    DateWords words;
    // The ends after the month's own, which lies at `at + 3`; a second word begins after the
    // month only when the month ends before byte 61.
    const std::uint64_t ends1 = starts2 != 0 ? window.ends & (~std::uint64_t(1) << (at + 3)) : 0;
    const std::uint64_t ends2 = ends1 & (ends1 - 1);
    if (ends2 != 0) {
        words = {window.base + std::size_t(std::countr_zero(starts1)),
                 window.base + std::size_t(std::countr_zero(ends1)),
                 window.base + std::size_t(std::countr_zero(starts2)),
                 window.base + std::size_t(std::countr_zero(ends2))};
    } else {
        words = DateWordsOneByOne(text, window.base, window.blanks, month);
    }
    const auto [dayBegin, dayEnd, timeBegin, timeEnd] = words;
    if (!IsDay(word(dayBegin, dayEnd)) || !IsClockOrYear(word(timeBegin, timeEnd)))
        return std::nullopt;
    // The size: the digits that end the word in front of the date.
    const std::size_t sizeEnd = window.EndOfWordBefore(month);
    return LsDateField{month, timeEnd, NameBegin(text, timeEnd), SizeBefore(text, sizeEnd)};
}

// Whether `bits` has at least `count` (1 or more) bits set; few are asked for.
constexpr bool HasBits(std::uint64_t bits, std::size_t count)
{
    for (; count > 1 && bits != 0; --count)
        bits &= bits - 1;
    return bits != 0;
}

// The English date of the usual `ls -l` line: the first three-letter word after the owner
// that begins a date. The three-letter words are found from masks of the blanks, 64 bytes at a
// time, so the line is not split into words character by character.
//
// A worked example, one bit per byte in text order (bit 0 first; bytes past the end count as
// blanks):
//
//     text     -rw-r--r-- 1 u g 5 Jan  5 10:30 a
//     blanks   ..........1.1.1.1.1...11.1.....1.1111111...
//     starts   1..........1.1.1.1.1....1.1.....1.......      a word byte after a blank
//     ends     ..........1.1.1.1.1...1..1.....1.1......      a blank after a word byte
//     three    ...................1...                       a start, two word bytes, a blank
//
// `three` holds one candidate, bit 19 ("Jan"); five word starts lie before it, so it comes
// after the mode, the link count and the owner. EnglishDateAt then reads the day and the time
// off the next two bits of `starts` (24, 26) and of `ends` after the month's own (25, 31): the
// date runs from 19 to 31, the name begins at 32, one blank after it, and the size is the
// digits that end at the last word end before 19 (the "5" that ends at 18).
//
// Every change here must pass the differential test against the word-by-word search of the
// tests (tests/browser/plain_ls_date_field.h).
std::optional<LsDateField> FindEnglishDate(std::string_view text)
{
    // The month is at most word kMaxWords - 4, so that day, time and name are within the limit.
    constexpr std::size_t lastMonthWord = kMaxWords - 4;
    std::size_t wordsBefore = 0;   // the words that begin before the window
    std::uint64_t lastInWord = 0;  // 1 when the byte before the window is part of a word
    for (std::size_t base = 0; base < text.size(); base += kMaskBytes) {
        const std::uint64_t blanks = BlankMask(text, base);
        const std::uint64_t inWord = ~blanks;
        const std::uint64_t starts = inWord & ~(inWord << 1 | lastInWord);
        // Only words that begin in the last three bytes read on into the next window.
        const std::uint64_t nextBlanks = starts >> 61 != 0 ? BlankMask(text, base + kMaskBytes) : 0;
        const std::uint64_t nextInWord = ~nextBlanks;
        // Bit i of each term: byte i + k is part of a word (or a blank).
        const std::uint64_t threeLetters = starts & (inWord >> 1 | nextInWord << 63) &
                                           (inWord >> 2 | nextInWord << 62) &
                                           (blanks >> 3 | nextBlanks << 61);
        for (std::uint64_t candidates = threeLetters; candidates != 0;
             candidates &= candidates - 1) {
            const int bit = std::countr_zero(candidates);
            const std::uint64_t before = starts & ((std::uint64_t(1) << bit) - 1);
            if (wordsBefore < kFirstDateWord && !HasBits(before, kFirstDateWord - wordsBefore))
                continue;  // mode, link count or owner
            // A word and its blank take two bytes at least, so only a month this far right
            // can be past the word limit.
            if ((base + std::size_t(bit)) / 2 > lastMonthWord &&
                wordsBefore + std::size_t(std::popcount(before)) > lastMonthWord)
                return std::nullopt;
            const std::uint64_t ends = blanks & (inWord << 1 | lastInWord);
            if (auto field = EnglishDateAt({text, base, blanks, starts, ends},
                                           base + std::size_t(bit)))
                return field;
        }
        wordsBefore += std::size_t(std::popcount(starts));
        lastInWord = inWord >> 63;
    }
    return std::nullopt;
}

// An ISO date, or a month name of another language: the rare lines no English date fits.
// Split word by word, apart from the usual lines' search so as not to slow it.
[[gnu::noinline]] std::optional<LsDateField> FindOtherDate(std::string_view text)
{
    // Left uninitialised: only the words split so far are read.
    Word words[kMaxWords];
    std::size_t count = 0;
    auto field = [&](std::size_t first, std::size_t last) {
        return FieldAt(text, std::size_t(words[first].begin - text.data()),
                       std::size_t(words[last].end - text.data()));
    };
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
    }
    for (std::size_t i = kFirstDateWord; i + 1 < count; ++i) {
        if (IsIsoDate(words[i].Text()) && IsClock(words[i + 1].Text()))
            return field(i, i + 1);
    }
    for (std::size_t i = kFirstDateWord; i + 2 < count; ++i) {
        if (IsMonthWord(words[i].Text()) && IsDay(words[i + 1].Text()) &&
            IsClockOrYear(words[i + 2].Text()))
            return field(i, i + 2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<LsDateField> FindLsDateField(std::string_view text)
{
    // English month names come first: owner and group names could look like months of other
    // languages.
    if (std::optional<LsDateField> english = FindEnglishDate(text))
        return english;
    return FindOtherDate(text);
}

}  // namespace zl::browser
