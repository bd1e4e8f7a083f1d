// The tuned date search against the word-by-word one, over random lines and real ones.

#include "browser/listing/ls_date_field.h"
#include "tests/browser/plain_ls_date_field.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zl::browser {
namespace {

// Puts all four fields into one text, so that comparing two texts compares the whole result and a
// failure prints both. A line without a date gives "none".
std::string Describe(const std::optional<LsDateField>& field)
{
    if (!field)
        return "none";
    return "date " + std::to_string(field->dateBegin) + "-" + std::to_string(field->dateEnd) +
           " name " + std::to_string(field->nameBegin) + " size " + std::to_string(field->size);
}

// ASSERT leaves this helper but not its caller, so a caller that wants to stop at the first
// difference has to ask HasFatalFailure itself.
void ExpectSameAsPlain(std::string_view line)
{
    const std::string tuned = Describe(FindLsDateField(line));
    const std::string plain = Describe(test::PlainLsDateField(line));
    ASSERT_EQ(tuned, plain) << "[" << line << "]";
}

// Words that make dates, near-dates and the fields around them, so that random lines hit the
// search's cases: dates at every place of the 64-byte windows, words across their edges.
std::string RandomLine(std::mt19937_64& random)
{
    // The empty word puts two gaps side by side; words such as "Jan5", "32" and "10:3" come close
    // to a date part without being one.
    static const std::vector<std::string> words = {
        "-rw-r--r--", "drwxr-xr-x", "1",        "12",        "owner",
        "jan",        "may",        "50",       "ftp",       "Jan",
        "FEB",        "mar",        "Dec",      "janv.",     "M\xc3\xa4r",
        "mai",        "Okt.",       "ab",       "x",         "5",
        "05",         "31",         "32",       "0",         "00",
        "5.",         ".",          "10:30",    "9:05",      "23:59:59",
        "1:02:03",    "2023",       "1999",     "123",       "12345",
        "2024-01-05", "2024-1-05",  "12345678", "123456789", "99999999999999999999",
        "a1234",      "name.txt",   "->",       "",          "Jan5",
        "10:3",       "1030"};
    static const std::vector<std::string> gaps = {" ", " ", " ", "  ", "   ", "\t", " \t"};
    std::string line;
    if (random() % 8 == 0)
        line += gaps[random() % gaps.size()];
    const std::size_t count = 1 + random() % 60;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            line += gaps[random() % gaps.size()];
        // About one word in sixteen is a run of a single letter, 1 to 70 long, so it can cover a
        // whole 64-byte window.
        if (random() % 16 == 0)
            line += std::string(1 + random() % 70, char('a' + random() % 26));
        else
            line += words[random() % words.size()];
    }
    if (random() % 8 == 0)
        line += gaps[random() % gaps.size()];
    return line;
}

TEST(LsDateField, AgreesWithTheWordByWordSearchOnRandomLines)
{
    // The fixed seed makes a build produce the same lines on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240105);
    for (int i = 0; i < 40000; ++i) {
        ExpectSameAsPlain(RandomLine(random));
        // Without this check one wrong case could be reported for thousands of lines.
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(LsDateField, AgreesWithTheWordByWordSearchOnRealLines)
{
    std::vector<std::string> lines = {
        "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 src",
        "-rw-r--r--   1 jan      50           1234 Jan  5 10:30 readme.txt",
        "-rw-r--r-- 1 jun 20 2048 Mar  1  2023 notes",
        "-rw-r--r-- 1 ftp ftp 5 Jan  5 10:30  leading blank.txt",
        "-rw-r--r-- 1 u g 7 Jan  5 10:30 Feb 1 2020 notes",
        "drwxr-xr-x 2 ftp ftp 512 Mar  3 09:15",
        "-rw-r--r-- 1 user group 4096 2024-01-05 10:30 iso.txt",
        "-rw-r--r-- 1 user group 100 janv.  5 10:30 fr.txt",
    };
    for (const char* file : {"unix.txt", "nt.txt"}) {
        std::ifstream in(std::string(ZEPHLINE_LISTING_FIXTURES) + "/" + file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    // The same lines with the date pushed across the 64-byte windows.
    const std::size_t real = lines.size();
    // The count is taken before the loop because the loop appends to the same vector; running to
    // lines.size() would pad the padded lines again without end.
    for (std::size_t i = 0; i < real; ++i) {
        // The blanks go in after the ten characters of the mode: 1, 4, 7 and so on up to 139,
        // which moves the date through more than two windows. Lines of ten characters or fewer
        // have nothing to move.
        for (std::size_t pad = 1; pad < 140 && lines[i].size() > 10; pad += 3)
            lines.push_back(lines[i].substr(0, 10) + std::string(pad, ' ') + lines[i].substr(10));
    }
    for (const std::string& line : lines)
        ExpectSameAsPlain(line);
}

}  // namespace
}  // namespace zl::browser
