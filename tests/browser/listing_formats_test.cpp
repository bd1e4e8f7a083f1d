// Real listing lines of each host type, each fed as its own chunk.

#include "browser/listing/listing_parser_for_host.h"
#include "tests/browser/listing_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace zl::browser {
namespace {

using engine::HostType;
using test::ListingHarness;
using test::ListingRow;

struct FormatCase {
    HostType hostType;
    std::string line;
    std::optional<ListingRow> expected;  // none: the line adds nothing
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    return os << "host type " << static_cast<int>(c.hostType) << ": " << c.line;
}

class ListingFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ListingFormatTest, LineBecomesOneEntryOrNone)
{
    const FormatCase& c = GetParam();
    auto parser = MakeListingParser(c.hostType);
    ListingHarness harness;
    harness.Feed(*parser, {c.line + "\n"});
    const std::vector<ListingRow> rows = harness.Rows();
    if (!c.expected) {
        EXPECT_TRUE(rows.empty()) << rows.front();
        return;
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], *c.expected);
}

const std::optional<std::string> none;

INSTANTIATE_TEST_SUITE_P(
    Unix, ListingFormatTest,
    testing::Values(
        FormatCase{HostType::Unix, "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 src",
                   ListingRow{'d', "src", "1KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix,
                   "lrwxrwxrwx   1 owner    staff           9 Jan  5 10:30 docs -> /pub/docs",
                   ListingRow{'l', "docs", "1KB", "Jan  5 10:30", "/pub/docs"}},
        FormatCase{HostType::Unix, "lrwxrwxrwx 1 u g 11 Mar 10  2021 my link -> target file",
                   ListingRow{'l', "my link", "1KB", "Mar 10  2021", "target file"}},
        FormatCase{HostType::Unix,
                   "-rw-r--r--   1 owner    staff           0 Feb 29  2024 empty.txt",
                   ListingRow{'f', "empty.txt", "0KB", "Feb 29  2024", none}},
        FormatCase{HostType::Unix,
                   "-rw-r--r--   1 owner    staff        1025 Mar  1 09:05 my file.txt\r",
                   ListingRow{'f', "my file.txt", "2KB", "Mar  1 09:05", none}},
        // indented by blanks
        FormatCase{HostType::Unix,
                   "  -rw-r--r--   1 owner    staff        5 Jan  5 10:30 indented.txt",
                   ListingRow{'f', "indented.txt", "1KB", "Jan  5 10:30", none}},
        // a link count too wide for its column, glued to the mode or to the access list mark
        FormatCase{HostType::Unix, "drwxr-xr-x1732 owner staff 36864 Jan  5 10:30 many",
                   ListingRow{'d', "many", "36KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "drwxr-x---+1464 owner staff 4096 Jan  5 10:30 acl",
                   ListingRow{'d', "acl", "4KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "drwxr-xr-x1x owner staff 4096 Jan  5 10:30 notacount",
                   std::nullopt},
        // vsftpd: numeric owner and group, two-digit day
        FormatCase{HostType::Unix, "-rw-r--r--    1 1000     1000         1024 Jan 05 10:30 a.bin",
                   ListingRow{'f', "a.bin", "1KB", "Jan 05 10:30", none}},
        // pyftpdlib
        FormatCase{HostType::Unix,
                   "-rw-r--r--   1 user     user         2048 Dec 31  1999 report 2024.pdf",
                   ListingRow{'f', "report 2024.pdf", "2KB", "Dec 31  1999", none}},
        // no group column
        FormatCase{HostType::Unix, "-rw-r--r--   1 owner  3000 Jan  5 10:30 nogroup.c",
                   ListingRow{'f', "nogroup.c", "3KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 user group 4096 2024-01-05 10:30 iso.txt",
                   ListingRow{'f', "iso.txt", "4KB", "2024-01-05 10:30", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 user group 100 janv.  5 10:30 fr.txt",
                   ListingRow{'f', "fr.txt", "1KB", "janv.  5 10:30", none}},
        // a name that looks like a date keeps it
        FormatCase{HostType::Unix, "-rw-r--r-- 1 u g 7 Jan  5 10:30 Feb 1 2020 notes",
                   ListingRow{'f', "Feb 1 2020 notes", "1KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "drwxr-xr-x folder",
                   ListingRow{'d', "folder", "0KB", none, none}},
        FormatCase{HostType::Unix, "drwxr-xr-x+ 2 u g 512 Jan  5 10:30 with acl",
                   ListingRow{'d', "with acl", "1KB", "Jan  5 10:30", none}},
        // owners named like months, groups like days
        FormatCase{HostType::Unix,
                   "-rw-r--r--   1 jan      50           1234 Jan  5 10:30 readme.txt",
                   ListingRow{'f', "readme.txt", "2KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 jun 20 2048 Mar  1  2023 notes",
                   ListingRow{'f', "notes", "2KB", "Mar  1  2023", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 may 5 100 janv.  5 10:30 fr.txt",
                   ListingRow{'f', "fr.txt", "1KB", "janv.  5 10:30", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 u g 7 Jan 32 10:30 x",
                   ListingRow{'f', "x", "0KB", none, none}},
        // the name begins one blank after the date: its own blanks stay
        FormatCase{HostType::Unix, "-rw-r--r-- 1 ftp ftp 5 Jan  5 10:30  leading blank.txt",
                   ListingRow{'f', " leading blank.txt", "1KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "-rw-r--r-- 1 ftp ftp 5 Jan  5 10:30 both ends  \r",
                   ListingRow{'f', "both ends  ", "1KB", "Jan  5 10:30", none}},
        FormatCase{HostType::Unix, "lrwxrwxrwx 1 u g 9 Jan  5 10:30 dangling ->",
                   ListingRow{'l', "dangling", "1KB", "Jan  5 10:30", ""}},
        // lines that are no entries
        FormatCase{HostType::Unix, "ls: cannot open directory .: Permission denied", std::nullopt},
        FormatCase{HostType::Unix, "drwxr-xr-x 2 ftp ftp 512 Mar  3 09:15", std::nullopt},
        FormatCase{HostType::Unix, "drwxr-xr-x 2 ftp ftp 512 Mar  3 09:15 ", std::nullopt},
        FormatCase{HostType::Unix, "drwxr-xr-xx 2 ftp ftp 512 Mar  3 09:15 bad", std::nullopt},
        FormatCase{HostType::Unix, "total 42", std::nullopt},
        FormatCase{HostType::Unix, "TOTAL 42", std::nullopt},
        FormatCase{HostType::Unix, "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 .",
                   std::nullopt},
        FormatCase{HostType::Unix, "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 ..",
                   std::nullopt},
        FormatCase{HostType::Unix, "garbage", std::nullopt},
        FormatCase{HostType::Unix, "", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    DosStyle, ListingFormatTest,
    testing::Values(
        FormatCase{HostType::Auto, "01-05-24  10:30AM       <DIR>          Program Files",
                   ListingRow{'d', "Program Files", "0KB", "01-05-24  10:30AM", none}},
        FormatCase{HostType::WindowsNT, "01-05-24  10:30AM                 4096 notes.txt",
                   ListingRow{'f', "notes.txt", "4KB", "01-05-24  10:30AM", none}},
        FormatCase{HostType::WindowsNT, "01-05-24  10:30AM                    0 zero.txt",
                   ListingRow{'f', "zero.txt", "0KB", "01-05-24  10:30AM", none}},
        FormatCase{HostType::WindowsNT, "2024-01-05  10:30       <DIR>          Projects",
                   ListingRow{'d', "Projects", "0KB", "2024-01-05  10:30", none}},
        FormatCase{HostType::WindowsNT,
                   "drwxr-xr-x   1 owner    group           0 Jan  5 10:30 unixstyle",
                   ListingRow{'d', "unixstyle", "0KB", "Jan  5 10:30", none}},
        FormatCase{HostType::WindowsNT, "11-30-21  10:05AM       524,288 archive.zip",
                   ListingRow{'f', "archive.zip", "512KB", "11-30-21  10:05AM", none}},
        FormatCase{HostType::WindowsNT, "2021-11-30  10:05        12,345 annual report.pdf",
                   ListingRow{'f', "annual report.pdf", "13KB", "2021-11-30  10:05", none}},
        FormatCase{HostType::WindowsNT, "30.11.2021  10:05        12.345 punkt.txt",
                   ListingRow{'f', "punkt.txt", "13KB", "30.11.2021  10:05", none}},
        FormatCase{HostType::WindowsNT, "11-30-21  10:05AM       1,23 odd", std::nullopt},
        FormatCase{HostType::WindowsNT, "11-30-21  10:05AM       1,234.567 mixed", std::nullopt},
        FormatCase{HostType::WindowsNT, "01-05-24  10:30AM       <DIR>", std::nullopt},
        FormatCase{HostType::WindowsNT, "12 hello", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    UnixDetail, ListingFormatTest,
    testing::Values(FormatCase{HostType::UnixDetailed, "readme.txt  1234  Jan 5 10:30",
                               ListingRow{'f', "readme.txt", "2KB", "Jan 5 10:30", none}},
                    FormatCase{HostType::UnixDetailed, "bin/  -----  Jan 5 10:30",
                               ListingRow{'d', "bin", "0KB", "Jan 5 10:30", none}},
                    FormatCase{HostType::UnixDetailed,
                               "etc/  =====", ListingRow{'d', "etc", "0KB", none, none}},
                    FormatCase{HostType::UnixDetailed, "data.bin 0",
                               ListingRow{'f', "data.bin", "0KB", none, none}},
                    FormatCase{HostType::UnixDetailed, "  indented 12 Jan 5", std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    Vms, ListingFormatTest,
    testing::Values(
        FormatCase{HostType::Vms,
                   "SUBDIR.DIR;1          3  5-JAN-2024 10:30:00.00  [GROUP,OWNER]  (RWE,RWE,RE,E)",
                   ListingRow{'d', "SUBDIR", "1KB",
                              "5-JAN-2024 10:30:00.00  [GROUP,OWNER]  (RWE,RWE,RE,E)", none}},
        FormatCase{HostType::Vms, "README.TXT;2      12/18  6-JAN-2024 09:00:00.00",
                   ListingRow{'f', "README.TXT;2", "1KB", "6-JAN-2024 09:00:00.00", none}},
        // ".DIR" that is not the type
        FormatCase{HostType::Vms, "OLD.DIRS;1  2  7-JAN-2024 08:00:00.00",
                   ListingRow{'f', "OLD.DIRS;1", "1KB", "7-JAN-2024 08:00:00.00", none}},
        FormatCase{HostType::Vms, "MY.DIRECTORY;1  2  7-JAN-2024",
                   ListingRow{'f', "MY.DIRECTORY;1", "1KB", "7-JAN-2024", none}},
        FormatCase{HostType::Vms, "PICS.DIR;1 <%RMS-E-PRV, insufficient privilege>", std::nullopt},
        FormatCase{HostType::Vms, "Directory USER1:[PUB]", std::nullopt},
        FormatCase{HostType::Vms, "Total of 3 files, 30/36 blocks.", std::nullopt},
        FormatCase{HostType::Vms, "Grand total of 1 directory, 3 files, 30/36 blocks.",
                   std::nullopt}));

TEST(ListingFormat, RawLineIsTheLineAsSent)
{
    struct Case {
        HostType hostType;
        std::string line;
        std::string raw;
    };
    for (const Case& c :
         {Case{HostType::Unix, "-rw-r--r-- 1 u g 5 Jan  5 10:30 a b.txt \r\n",
               "-rw-r--r-- 1 u g 5 Jan  5 10:30 a b.txt "},
          Case{HostType::Vms, "FOO.TXT;1 5 1-JAN-2024\r\n", "FOO.TXT;1 5 1-JAN-2024"}}) {
        auto parser = MakeListingParser(c.hostType);
        ListingHarness harness;
        harness.Feed(*parser, {c.line});
        ASSERT_EQ(harness.list.items.size(), 1u);
        EXPECT_EQ(harness.list.items[0].rawLine, c.raw);
        const FolderNode* node = harness.tree.GetFolderNode(harness.folder);
        ASSERT_EQ(node->fileEntries.size(), 1u);
        EXPECT_EQ(node->fileEntries.begin()->RawLine(), c.raw);
    }
}

TEST(ListingFormat, GroupedDosSizesAreSizes)
{
    auto parser = MakeListingParser(HostType::WindowsNT);
    ListingHarness harness;
    harness.Feed(*parser, {"11-30-21  10:05AM     2,048,000 archive.zip\r\n"
                           "2021-11-30  10:05        12,345 annual report.pdf\r\n"});
    ASSERT_EQ(harness.list.items.size(), 2u);
    EXPECT_EQ(harness.list.items[0].size, 2048000);
    EXPECT_EQ(harness.list.items[1].size, 12345);
}

// Deliberately not as the format was first read (a line that does not fit dropped the rest of
// its chunk): the engine's chunks end anywhere, so what a listing gives must not depend on
// where they end, and one damaged line must not hide the good ones after it.
TEST(ListingFormat, DetailLineWithoutBlankAddsNothingAndTheRestIsKept)
{
    auto parser = MakeListingParser(engine::HostType::UnixDetailed);
    ListingHarness harness;
    harness.Feed(*parser, {"a.txt 1 d\nnoblank\nb.txt 2 d\nhalf.t", "xt 5 d\nok.txt 1 d\n"});
    std::vector<std::string> names;
    for (const ListingRow& row : harness.Rows())
        names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.txt", "half.txt", "ok.txt"}));
    // The chunk that held the line says so.
    EXPECT_FALSE(harness.results[0]);
    EXPECT_TRUE(harness.results[1]);
}

// Deliberately not as the format was first read (a pending name was forgotten at a chunk end):
// the engine's chunks end anywhere, and a long name that happens to end one chunk would lose
// its file.
TEST(ListingFormat, VmsLongNameOnItsOwnLine)
{
    const std::string name = "A_VERY_LONG_FILE_NAME_FOR_VMS.TXT;1";
    const std::string fields = "   15  6-JAN-2024 11:00:00.00";
    for (const std::vector<std::string>& chunks :
         {std::vector<std::string>{name + "\n" + fields + "\n"},
          std::vector<std::string>{name + "\n", fields + "\n"}}) {
        auto parser = MakeListingParser(engine::HostType::Vms);
        ListingHarness harness;
        harness.Feed(*parser, chunks);
        const std::vector<ListingRow> rows = harness.Rows();
        ASSERT_EQ(rows.size(), 1u) << chunks.size() << " chunks";
        EXPECT_EQ(rows[0], (ListingRow{'f', name, "1KB", "6-JAN-2024 11:00:00.00", none}));
        EXPECT_EQ(harness.list.items[0].rawLine, name + "  15  6-JAN-2024 11:00:00.00");
    }
}

TEST(ListingFormat, VmsHeaderAndTrailerKeepTheEntriesAroundThem)
{
    auto parser = MakeListingParser(engine::HostType::Vms);
    ListingHarness harness;
    harness.Feed(*parser, {"\r\nDirectory DISK:[PUB]\r\n\r\nA.TXT;1  1  1-JAN-2024\r\n"
                           "B.DIR;1  1  1-JAN-2024\r\nTotal of 2 files, 2/4 blocks.\r\n"
                           "C.TXT;1  1  1-JAN-2024\r\n"});
    std::vector<std::string> names;
    for (const ListingRow& row : harness.Rows())
        names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"A.TXT;1", "B", "C.TXT;1"}));
}

// Deliberately keeps the rest of the chunk, as the detailed list does (see above).
TEST(ListingFormat, VmsLineEndingWithItsSizeAddsNothingAndTheRestIsKept)
{
    auto parser = MakeListingParser(engine::HostType::Vms);
    ListingHarness harness;
    harness.Feed(*parser,
                 {"FOO.TXT;1  5\nBAR.TXT;1  1  1-JAN-2024\n", "BAZ.TXT;1  1  1-JAN-2024\n"});
    std::vector<std::string> names;
    for (const ListingRow& row : harness.Rows())
        names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BAR.TXT;1", "BAZ.TXT;1"}));
    EXPECT_FALSE(harness.results[0]);
    EXPECT_TRUE(harness.results[1]);
}

struct FixtureCase {
    std::string file;
    HostType hostType;
    std::size_t entries;
};

std::string ReadFixture(const std::string& file)
{
    std::ifstream in(std::string(ZEPHLINE_LISTING_FIXTURES) + "/" + file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct FedListing {
    std::vector<ListingRow> rows;
    std::vector<std::optional<std::string>> rawLines;

    bool operator==(const FedListing&) const = default;
};

FedListing Feed(HostType hostType, const std::vector<std::string>& chunks)
{
    auto parser = MakeListingParser(hostType);
    ListingHarness harness;
    harness.Feed(*parser, chunks);
    FedListing fed{harness.Rows(), {}};
    for (const test::RecordingList::Item& item : harness.list.items)
        fed.rawLines.push_back(item.rawLine);
    return fed;
}

TEST(ListingFormat, EntriesDoNotDependOnWhereTheChunksEnd)
{
    // Each fixture mixes good lines with lines that do not fit, and ends with or without a
    // line end.
    const std::vector<FixtureCase> cases = {
        {"unix.txt", HostType::Unix, 10},
        {"nt.txt", HostType::WindowsNT, 5},
        {"unix_detail.txt", HostType::UnixDetailed, 6},
        {"vms.txt", HostType::Vms, 4},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string listing = ReadFixture(c.file);
        ASSERT_FALSE(listing.empty());
        const FedListing whole = Feed(c.hostType, {listing});
        EXPECT_EQ(whole.rows.size(), c.entries);

        std::vector<std::string> lines;
        for (std::size_t begin = 0; begin < listing.size();) {
            const std::size_t end = std::min(listing.find('\n', begin), listing.size() - 1) + 1;
            lines.push_back(listing.substr(begin, end - begin));
            begin = end;
        }
        EXPECT_EQ(Feed(c.hostType, lines), whole) << "line by line";

        for (std::size_t size = 1; size <= 64; ++size) {
            std::vector<std::string> chunks;
            for (std::size_t pos = 0; pos < listing.size(); pos += size)
                chunks.push_back(listing.substr(pos, size));
            EXPECT_EQ(Feed(c.hostType, chunks), whole) << "chunks of " << size;
        }
    }
}

struct PathCase {
    HostType hostType;
    char separator;
    std::string fromHost, fromHostResult;
    std::string toHost, toHostResult;
    std::string revert, revertResult;
};

TEST(ListingFormat, PathConversionsOfEachHostType)
{
    const std::vector<PathCase> cases = {
        {HostType::Auto, '/', "/pub/x", "/pub/x", "pub", "pub", "pub", "pub"},
        {HostType::Unix, '/', "/pub/x", "/pub/x", "pub", "pub", "pub", "pub"},
        {HostType::WindowsNT, '\\', "/users/guest", "\\users\\guest", "pub", "pub", "pub", "pub"},
        {HostType::UnixDetailed, '/', "/pub/x", "/pub/x", "pub", "pub", "pub", "pub"},
        {HostType::Vms, '.', "DISK:[A.B]", "A.B", "FOO", "[FOO]", "[FOO]", "FOO"},
        {HostType::Vms, '.', "USER1:[PUB.FILES]", "PUB.FILES", "", "[]", "X", "X"},
        {HostType::Vms, '.', "NO:BRACKETS", "NO:BRACKETS", "A", "[A]", "", ""},
        {HostType::Vms, '.', "HALF:[OPEN", "HALF:[OPEN", "A", "[A]", "[]", ""},
    };
    for (const PathCase& c : cases) {
        auto parser = MakeListingParser(c.hostType);
        SCOPED_TRACE(testing::Message() << "host type " << static_cast<int>(c.hostType));
        EXPECT_EQ(parser->GetSeparator(), c.separator);
        std::string path = c.fromHost;
        parser->FromHostPath(path);
        EXPECT_EQ(path, c.fromHostResult);
        path = c.toHost;
        parser->ToHostFolderName(path);
        EXPECT_EQ(path, c.toHostResult);
        path = c.revert;
        parser->RevertFolderName(path);
        EXPECT_EQ(path, c.revertResult);
        const auto clone = parser->Clone();
        EXPECT_EQ(typeid(*clone), typeid(*parser));
    }
}

}  // namespace
}  // namespace zl::browser
