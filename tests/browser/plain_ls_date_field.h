#pragma once

// The date search of `ls -l` lines written word by word, as plainly as it reads: the reference
// that the tuned search (browser/listing/ls_date_field.cpp) must agree with on every line.

#include "browser/listing/ls_date_field.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace zl::test {

namespace plain {

struct Word {
    std::size_t begin;
    std::size_t end;
};

inline bool Blank(char c)
{
    return c == ' ' || c == '\t';
}

inline bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool Digits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!Digit(c))
            return false;
    }
    return true;
}

inline std::vector<Word> Split(std::string_view text)
{
    std::vector<Word> words;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && Blank(text[i]))
            ++i;
        if (i == text.size())
            return words;
        const std::size_t begin = i;
        while (i < text.size() && !Blank(text[i]))
            ++i;
        words.push_back({begin, i});
    }
}

inline bool EnglishMonth(std::string_view word)
{
    if (word.size() != 3)
        return false;
    for (std::string_view month :
         {"jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"}) {
        bool same = true;
        for (std::size_t i = 0; i < 3; ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
            same = same && c == month[i];
        }
        if (same)
            return true;
    }
    return false;
}

inline bool MonthWord(std::string_view word)
{
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    if (word.size() < 2)
        return false;
    for (char c : word) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && static_cast<unsigned char>(c) < 0x80)
            return false;
    }
    return true;
}

inline bool Day(std::string_view word)
{
    if (!word.empty() && word.back() == '.')
        word.remove_suffix(1);
    if (word.size() < 1 || word.size() > 2 || !Digits(word))
        return false;
    int day = 0;
    for (char c : word)
        day = day * 10 + (c - '0');
    return day >= 1 && day <= 31;
}

inline bool Clock(std::string_view word)
{
    // H:MM, HH:MM, H:MM:SS or HH:MM:SS
    const std::size_t colon = word.find(':');
    if (colon != 1 && colon != 2)
        return false;
    if (!Digits(word.substr(0, colon)))
        return false;
    std::string_view rest = word.substr(colon + 1);
    if (rest.size() == 2)
        return Digits(rest);
    return rest.size() == 5 && Digits(rest.substr(0, 2)) && rest[2] == ':' &&
           Digits(rest.substr(3));
}

inline bool ClockOrYear(std::string_view word)
{
    return (word.size() == 4 && Digits(word)) || Clock(word);
}

inline bool IsoDate(std::string_view word)
{
    return word.size() == 10 && Digits(word.substr(0, 4)) && word[4] == '-' &&
           Digits(word.substr(5, 2)) && word[7] == '-' && Digits(word.substr(8, 2));
}

}  // namespace plain

// The date of an `ls -l` line: after the mode, the link count and the owner (words 0 to 2),
// an English date ("Jan  5 10:30", "Jan  5  2023") with its month at most word 44; else,
// among the first 48 words, an ISO date and a clock, or a month name of any language with a
// day and a clock or year. The name begins one blank after the date; the size is the digits
// that end the word before it.
inline std::optional<browser::LsDateField> PlainLsDateField(std::string_view text)
{
    using namespace plain;
    const std::vector<Word> words = Split(text);
    auto word = [&](std::size_t i) {
        return i < words.size() ? text.substr(words[i].begin, words[i].end - words[i].begin)
                                : std::string_view();
    };
    auto field = [&](std::size_t first, std::size_t last) {
        browser::LsDateField found;
        found.dateBegin = words[first].begin;
        found.dateEnd = words[last].end;
        found.nameBegin = found.dateEnd < text.size() ? found.dateEnd + 1 : text.size();
        const std::string_view before = word(first - 1);
        std::size_t digits = before.size();
        while (digits > 0 && Digit(before[digits - 1]))
            --digits;
        std::int64_t size = 0;
        for (char c : before.substr(digits)) {
            if (size > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) {
                size = std::numeric_limits<std::int64_t>::max();
                break;
            }
            size = size * 10 + (c - '0');
        }
        found.size = size;
        return found;
    };
    for (std::size_t i = 3; i < words.size() && i <= 44; ++i) {
        if (EnglishMonth(word(i)) && Day(word(i + 1)) && ClockOrYear(word(i + 2)))
            return field(i, i + 2);
    }
    const std::size_t count = words.size() < 48 ? words.size() : 48;
    for (std::size_t i = 3; i + 1 < count; ++i) {
        if (IsoDate(word(i)) && Clock(word(i + 1)))
            return field(i, i + 1);
    }
    for (std::size_t i = 3; i + 2 < count; ++i) {
        if (MonthWord(word(i)) && Day(word(i + 1)) && ClockOrYear(word(i + 2)))
            return field(i, i + 2);
    }
    return std::nullopt;
}

}  // namespace zl::test
