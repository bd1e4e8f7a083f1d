// Line splitting, size texts and what a listing leaves in the folder tree.

#include "browser/listing/listing_parser.h"
#include "browser/listing/listing_parser_for_host.h"
#include "browser/listing/listing_text.h"
#include "framework/locale/locale_info.h"
#include "tests/browser/listing_harness.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zl::browser {
namespace {

using test::ListingHarness;
using test::ListingRow;

// Seven lines give six rows, since "total" gives none. The others bring a name with a space, a
// link whose name ends before the arrow, a year in place of a time, and a capitalised folder name
// for the sort.
const std::string kListing =
    "total 12\r\n"
    "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 src\r\n"
    "-rw-r--r--   1 owner    staff        1025 Mar  1 09:05 my file.txt\r\n"
    "lrwxrwxrwx   1 owner    staff           9 Jan  5 10:30 docs -> /pub/docs\r\n"
    "-rw-r--r--   1 owner    staff           0 Feb 29  2024 empty.txt\r\n"
    "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 Bin\r\n"
    "-rw-r--r--   1 owner    staff        4096 Jan  5 10:30 last.txt";  // no line end

// Cuts the listing into pieces of chunkSize bytes, the last one shorter if need be, and feeds them
// to a fresh parser and harness, so nothing carries over between calls. chunkSize must be above
// zero, or the loop would not advance.
std::vector<ListingRow> ParseInChunks(const std::string& listing, std::size_t chunkSize)
{
    std::vector<std::string> chunks;
    for (std::size_t i = 0; i < listing.size(); i += chunkSize)
        chunks.push_back(listing.substr(i, chunkSize));
    auto parser = MakeListingParser(engine::HostType::Unix);
    ListingHarness harness;
    harness.Feed(*parser, chunks);
    return harness.Rows();
}

// The rows of the uncut listing are the reference, and the same text in smaller pieces must give
// equal ones. Size 1 puts a chunk border between CR and LF; 1000 exceeds the listing's length and
// so gives one chunk again.
TEST(ListingParser, ChunksSplitInsideLinesGiveTheSameEntries)
{
    const std::vector<ListingRow> whole = ParseInChunks(kListing, kListing.size());
    ASSERT_EQ(whole.size(), 6u);
    EXPECT_EQ(whole.back(), (ListingRow{'f', "last.txt", "4KB", "Jan  5 10:30", std::nullopt}));
    for (std::size_t size : {1, 2, 7, 13, 64, 1000})
        EXPECT_EQ(ParseInChunks(kListing, size), whole) << "chunks of " << size;
}

// A line longer than kLineLimit keeps its first kLineLimit characters. The rest, up to the line
// feed, is dropped: it must neither become a row of its own nor swallow the next line.
TEST(ListingParser, OverlongUnterminatedLineIsCutAndTheNextLineParsed)
{
    const std::string head = "-rw-r--r-- 1 u g 5 Jan  5 10:30 ";
    const std::string longName(5000, 'n');
    const std::string listing = head + longName + "\n-rw-r--r-- 1 u g 5 Jan  5 10:30 next\n";
    // The long line has 32 + 5000 characters. Chunks of 1000 spread it over six; with 4999 the
    // first chunk ends inside the name, 33 characters before the line feed; the last size leaves
    // nothing to carry over.
    for (std::size_t size : {std::size_t(1000), std::size_t(4999), listing.size()}) {
        const std::vector<ListingRow> rows = ParseInChunks(listing, size);
        ASSERT_EQ(rows.size(), 2u);
        // The limit counts from the start of the line, so the 32 characters of head come out of
        // the room for the name.
        EXPECT_EQ(rows[0].name, std::string(ListingParser::kLineLimit - head.size(), 'n'));
        EXPECT_EQ(rows[1].name, "next");
    }
}

// Folders become tree items and are sorted once, after all three are in; files stay in the node's
// fileEntries in the order they were sent.
TEST(ListingParser, ListingEndsInTheTreeSortedOnce)
{
    auto parser = MakeListingParser(engine::HostType::Unix);
    ListingHarness harness;
    harness.Feed(*parser, {kListing});
    EXPECT_EQ(harness.tree.ChildNames(harness.folder),
              (std::vector<std::string>{"Bin", "docs", "src"}));
    EXPECT_EQ(harness.tree.sortCount, 1);
    auto& item = harness.tree.At(harness.folder);
    // Image 0 is what MemoryFolderTree::SetListedImage writes: the parser marks the folder as
    // listed in the tree as well as in its node.
    EXPECT_EQ(item.image, 0);
    EXPECT_EQ(item.node->kind, FolderNodeKind::Listed);
    std::vector<std::string> files;
    for (const FileEntry& entry : item.node->fileEntries)
        files.emplace_back(entry.Name());
    EXPECT_EQ(files, (std::vector<std::string>{"my file.txt", "empty.txt", "last.txt"}));
    // InsertFolder picks image 1 for a node with a linkTarget, so the parser has to set the target
    // before it hands the node over.
    EXPECT_EQ(harness.tree.At(harness.tree.Child(harness.folder, "docs")).image, 1);
}

TEST(ListingParser, SubfoldersSortIgnoringCaseAfterLongSharedPrefixes)
{
    auto parser = MakeListingParser(engine::HostType::Unix);
    ListingHarness harness;
    std::string listing;
    for (const char* name : {"Folder_0000b", "folder_0000A", "FOLDER_0000", "folder_0000a_x",
                             "Folder_0000B_longer_name", "folder_"})
        listing += std::string("drwxr-xr-x 2 u g 5 Jan  5 10:30 ") + name + "\n";
    harness.Feed(*parser, {listing});
    // With case ignored, five names share eleven characters, so a comparison of a short prefix
    // would leave them tied. A name that is the start of another comes first: "folder_0000A"
    // stands before "folder_0000a_x", and both before "Folder_0000b".
    EXPECT_EQ(harness.tree.ChildNames(harness.folder),
              (std::vector<std::string>{"folder_", "FOLDER_0000", "folder_0000A", "folder_0000a_x",
                                        "Folder_0000b", "Folder_0000B_longer_name"}));
}

TEST(ListingParser, EndWithoutLastChunkStillKeepsTheEntriesAndTheCarriedLine)
{
    auto parser = MakeListingParser(engine::HostType::Unix);
    ListingHarness harness;
    parser->Begin(harness.tree, harness.list, harness.folder);
    EXPECT_TRUE(parser->ProcessData(
        "-rw-r--r-- 1 u g 5 Jan  5 10:30 a\n-rw-r--r-- 1 u g 5 Jan  5 10:30 b", false));
    // "a" had its line feed and could be parsed with the chunk; "b" has none and is still carried.
    // End must parse that rest and do the one sort, or "b" would be lost.
    parser->End();
    std::vector<std::string> files;
    for (const FileEntry& entry : harness.tree.At(harness.folder).node->fileEntries)
        files.emplace_back(entry.Name());
    EXPECT_EQ(files, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(harness.tree.sortCount, 1);
}

// Files are replaced as a whole by the second listing, while a subfolder named again keeps its
// tree item and node and takes over the new texts.
TEST(ListingParser, SecondListingReplacesTheFirstAndKeepsOneItemPerFolder)
{
    auto parser = MakeListingParser(engine::HostType::Unix);
    ListingHarness harness;
    harness.Feed(*parser, {"drwxr-xr-x 2 u g 512 Jan  5 10:30 sub\n"
                           "-rw-r--r-- 1 u g 5 Jan  5 10:30 old.txt\n"});
    // The list collects items over both listings; it is emptied so that items[0] below comes from
    // the second.
    harness.list.items.clear();
    // A walk over the first listing's entries can tell that they were replaced.
    const std::uint32_t firstListing = harness.tree.At(harness.folder).node->generation;
    harness.Feed(*parser, {"drwxr-xr-x 2 u g 2048 Feb  6 11:00 sub\n"
                           "-rw-r--r-- 1 u g 5 Jan  5 10:30 new.txt\n"});
    EXPECT_EQ(harness.tree.ChildNames(harness.folder), std::vector<std::string>{"sub"});
    const FolderNode& folder = *harness.tree.At(harness.folder).node;
    EXPECT_NE(folder.generation, firstListing);
    ASSERT_EQ(folder.fileEntries.size(), 1u);
    EXPECT_EQ(folder.fileEntries.begin()->Name(), "new.txt");
    // The kept folder takes the new line, which the file list was given.
    const FolderNode& sub = *harness.tree.At(harness.tree.Child(harness.folder, "sub")).node;
    EXPECT_EQ(sub.rawLine, "drwxr-xr-x 2 u g 2048 Feb  6 11:00 sub");
    EXPECT_EQ(sub.dateText, "Feb  6 11:00");
    EXPECT_EQ(harness.list.items[0].rawLine, sub.rawLine);
    EXPECT_EQ(harness.list.items[0].kind, ListItemKind::UnlistedFolder);
}

// The line fed here says no more than that "sub" is a folder. Whether it was listed or restored
// before is known from the node already in the tree, so the list's kind must come from there.
TEST(ListingParser, ListKindOfAFolderFollowsItsExistingNode)
{
    struct Case {
        FolderNodeKind kind;
        bool link;
        ListItemKind expected;
    };
    // The last case has both the Listed kind and a link target, and the link wins.
    for (const Case& c : {Case{FolderNodeKind::NotListed, false, ListItemKind::UnlistedFolder},
                          Case{FolderNodeKind::Listed, false, ListItemKind::ListedFolder},
                          Case{FolderNodeKind::Restored, false, ListItemKind::RestoredFolder},
                          Case{FolderNodeKind::Listed, true, ListItemKind::LinkFolder}}) {
        ListingHarness harness;
        // The node goes into the tree before the parser runs, so InsertFolder finds it there. The
        // line has no arrow, which leaves this node as the one source for a link.
        auto node = std::make_unique<FolderNode>();
        node->kind = c.kind;
        if (c.link)
            node->linkTarget = "/elsewhere";
        (void)harness.tree.InsertFolder(harness.folder, "sub", std::move(node));
        auto parser = MakeListingParser(engine::HostType::Unix);
        harness.Feed(*parser, {"drwxr-xr-x 2 u g 512 Jan  5 10:30 sub\n"});
        ASSERT_EQ(harness.list.items.size(), 1u);
        EXPECT_EQ(harness.list.items[0].kind, c.expected) << int(c.kind) << " " << c.link;
    }
}

TEST(ListingParser, SizeTexts)
{
    const fw::CLocaleInfo locale;
    struct Case {
        std::string size;
        std::string shown;
        std::int64_t value;
    };
    // KB are rounded up: 1025 gives 2, and 12345678 / 1024 = 12056.3 gives 12057. The largest
    // 64-bit value gives 9007199254740992, where adding 1023 before dividing would overflow.
    // Twenty nines do not fit and are held at that largest value. FormatNumber builds the expected
    // digits, so they follow the locale.
    const std::vector<Case> cases = {
        {"0", "0KB", 0},
        {"1", "1KB", 1},
        {"1024", "1KB", 1024},
        {"1025", "2KB", 1025},
        {"2048", "2KB", 2048},
        {"12345678", locale.FormatNumber(12057) + "KB", 12345678},
        {"123456789012345678", locale.FormatNumber(120563270519869) + "KB", 123456789012345678},
        {"5000000000", locale.FormatNumber(4882813) + "KB", 5000000000},
        {"9223372036854775807", locale.FormatNumber(9007199254740992) + "KB", 9223372036854775807},
        {"99999999999999999999", locale.FormatNumber(9007199254740992) + "KB", 9223372036854775807},
    };
    for (const Case& c : cases) {
        auto parser = MakeListingParser(engine::HostType::UnixDetailed);
        ListingHarness harness;
        harness.Feed(*parser, {"f.bin " + c.size + " Jan 5\n"});
        ASSERT_EQ(harness.list.items.size(), 1u);
        EXPECT_EQ(harness.list.items[0].sizeText, c.shown) << c.size;
        EXPECT_EQ(harness.list.items[0].size, c.value) << c.size;
    }
}

// Sizes past 2^53 come out exact on every host type (a double would round them).
TEST(ListingParser, LargeSizesStayExact)
{
    // The number is 2^53 + 1, the first whole number a double cannot hold. The second line has the
    // DOS form on a Unix host, so the parser has to tell it by its form, not by the host type.
    const std::pair<engine::HostType, std::string> lines[] = {
        {engine::HostType::Unix, "-rw-r--r-- 1 u g 9007199254740993 Jan  5 10:30 big"},
        {engine::HostType::Unix, "01-05-24  10:30AM     9007199254740993 big"},
        {engine::HostType::WindowsNT, "01-05-24  10:30AM     9007199254740993 big"},
        {engine::HostType::UnixDetailed, "big 9007199254740993 Jan 5"},
        {engine::HostType::Vms, "BIG;1      9007199254740993  6-JAN-2024 11:00:00.00"},
    };
    for (const auto& [hostType, line] : lines) {
        auto parser = MakeListingParser(hostType);
        ListingHarness harness;
        harness.Feed(*parser, {line + "\r\n"});
        ASSERT_EQ(harness.list.items.size(), 1u) << line;
        EXPECT_EQ(harness.list.items[0].size, 9007199254740993) << line;
        // 2^53 / 1024 is exactly 8796093022208. The one byte more rounds that up to 8796093022209,
        // so a size that had lost it would show in the text too.
        EXPECT_EQ(harness.list.items[0].sizeText,
                  fw::CLocaleInfo().FormatNumber(8796093022209) + "KB")
            << line;
    }
}

// A VMS name too long for its column stands on a line of its own, its fields on the next, CR LF
// between them; in one chunk or split at the line end.
TEST(ListingParser, VmsEntryOverTwoLines)
{
    const std::string name = "A_VERY_LONG_FILE_NAME_FOR_VMS.TXT;1";
    const std::string fields = "                     15  6-JAN-2024 11:00:00.00  [GROUP,OWNER]";
    // In the second split the CR ends one chunk and the LF opens the next. The LF must not count
    // as an empty line that parts the name from its fields.
    for (const std::vector<std::string>& chunks :
         {std::vector<std::string>{name + "\r\n" + fields + "\r\n"},
          std::vector<std::string>{name + "\r", "\n" + fields + "\r\n"}}) {
        auto parser = MakeListingParser(engine::HostType::Vms);
        ListingHarness harness;
        harness.Feed(*parser, chunks);
        const std::vector<ListingRow> rows = harness.Rows();
        ASSERT_EQ(rows.size(), 1u);
        // 15 bytes round up to 1KB. All the text after the size becomes the date text, owner
        // included, and a file keeps its version number.
        EXPECT_EQ(rows[0], (ListingRow{'f', name, "1KB", "6-JAN-2024 11:00:00.00  [GROUP,OWNER]",
                                       std::nullopt}));
    }
}

// A list that keeps the texts it is given as views, as the sink allows.
struct ViewKeepingList : FileListSink {
    struct Item {
        std::string_view name;
        std::string_view sizeText;
        std::optional<std::string_view> dateText;
        std::optional<std::string_view> rawLine;
    };
    // Keeps the views as they come and copies no text, so an item is readable as long as the
    // storage the parser passed stays alive and unchanged. A missing size text becomes an empty
    // one.
    void AddItem(ListItemKind, std::string_view name,
                 const std::optional<std::string_view>& sizeText, std::int64_t,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>& rawLine) override
    {
        items.push_back({name, sizeText.value_or(""), dateText, rawLine});
    }
    std::vector<Item> items;
};

TEST(ListingParser, ListTextsOutliveTheChunks)
{
    ListingHarness harness;
    ViewKeepingList list;
    auto parser = MakeListingParser(engine::HostType::Unix);
    parser->Begin(harness.tree, list, harness.folder);
    {
        // Each chunk lives only while it is parsed, as the engine's buffer does.
        for (std::size_t i = 0; i < kListing.size(); i += 7) {
            // The string is freed at the end of each turn, and at 7 bytes no line fits in one
            // chunk. A text that still pointed into a chunk would dangle by the time it is
            // checked.
            auto chunk = std::make_unique<std::string>(kListing.substr(i, 7));
            (void)parser->ProcessData(*chunk, false);
        }
    }
    (void)parser->ProcessData({}, true);
    parser->End();
    ASSERT_EQ(list.items.size(), 6u);
    EXPECT_EQ(list.items[0].name, "src");
    EXPECT_EQ(list.items[0].sizeText, "1KB");
    EXPECT_EQ(list.items[0].dateText, "Jan  5 10:30");
    EXPECT_EQ(list.items[0].rawLine, "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 src");
    EXPECT_EQ(list.items[1].name, "my file.txt");
    EXPECT_EQ(list.items[1].sizeText, "2KB");
    EXPECT_EQ(list.items[2].name, "docs");
    EXPECT_EQ(list.items[5].rawLine,
              "-rw-r--r--   1 owner    staff        4096 Jan  5 10:30 last.txt");
}

// A listing printed as it comes: the list gets what it gets when the files are kept, each item
// whole while it is handed over, and the folder's node keeps no files; folders are in the tree.
TEST(ListingParser, FilesPassedThroughReachTheListAsWhenKept)
{
    for (std::size_t size : {std::size_t(7), kListing.size()}) {
        std::vector<std::string> chunks;
        for (std::size_t i = 0; i < kListing.size(); i += size)
            chunks.push_back(kListing.substr(i, size));
        ListingHarness kept;
        ListingHarness through;
        // One parser serves both runs. The kept run comes first because PassFilesThrough(true),
        // set between two listings, applies to the one that follows.
        auto parser = MakeListingParser(engine::HostType::Unix);
        kept.Feed(*parser, chunks);
        parser->PassFilesThrough(true);
        through.Feed(*parser, chunks);
        ASSERT_EQ(through.list.items.size(), kept.list.items.size()) << "chunks of " << size;
        for (std::size_t i = 0; i < kept.list.items.size(); ++i) {
            EXPECT_EQ(through.list.items[i].kind, kept.list.items[i].kind);
            EXPECT_EQ(through.list.items[i].name, kept.list.items[i].name);
            EXPECT_EQ(through.list.items[i].sizeText, kept.list.items[i].sizeText);
            EXPECT_EQ(through.list.items[i].size, kept.list.items[i].size);
            EXPECT_EQ(through.list.items[i].dateText, kept.list.items[i].dateText);
            EXPECT_EQ(through.list.items[i].rawLine, kept.list.items[i].rawLine);
        }
        EXPECT_EQ(through.Rows(), kept.Rows());
        EXPECT_EQ(kept.tree.At(kept.folder).node->fileEntries.size(), 3u);
        EXPECT_TRUE(through.tree.At(through.folder).node->fileEntries.empty());
        EXPECT_NE(through.tree.Child(through.folder, "src"), 0);
    }
}

// Within one listing the first line wins, unlike in a second listing, which renews the texts. The
// list may hold views of what the first line gave it, so the second line must not overwrite them.
TEST(ListingParser, FolderNamedTwiceKeepsTheTextsTheListShows)
{
    // A VMS folder in two versions, and a UNIX folder on two lines.
    struct Case {
        engine::HostType hostType;
        std::string first;
        std::string second;
        std::string name;
    };
    // Both VMS lines lose ".DIR" and the version number, so they name the same folder, "SUB".
    for (const Case& c :
         {Case{engine::HostType::Vms,
               "SUB.DIR;1           3  5-JAN-2024 10:30:00.00  [GROUP,OWNER]  (RWE,RWE,RE,E)",
               "SUB.DIR;2          12  6-FEB-2025 11:45:00.00  [GROUP,OWNER]  (RWE,RWE,RE,E)",
               "SUB"},
          Case{engine::HostType::Unix, "drwxr-xr-x   2 owner    staff         512 Jan  5 10:30 sub",
               "drwxr-xr-x   3 owner    staff        4096 Feb  6  2025 sub", "sub"}}) {
        ListingHarness harness;
        ViewKeepingList list;
        auto parser = MakeListingParser(c.hostType);
        parser->Begin(harness.tree, list, harness.folder);
        for (const std::string& line : {c.first, c.second}) {
            auto chunk = std::make_unique<std::string>(line + "\n");
            (void)parser->ProcessData(*chunk, false);
        }
        (void)parser->ProcessData({}, true);
        parser->End();
        ASSERT_EQ(list.items.size(), 2u) << c.first;
        for (const ViewKeepingList::Item& item : list.items) {
            // The second item repeats the first line's texts too. For UNIX, 4096 would have given
            // 4KB, so the size text shows it; for VMS, 3 and 12 both give 1KB, and the raw line
            // has to tell.
            EXPECT_EQ(item.rawLine, c.first);
            EXPECT_EQ(item.sizeText, "1KB");
        }
        EXPECT_EQ(harness.tree.ChildNames(harness.folder), std::vector<std::string>{c.name});
    }
}

TEST(ListingParser, DecimalValueReadsAsAtoiDoes)
{
    // Leading blanks and a sign are accepted, and reading stops at the first other character:
    // "1234567a9" gives 1234567. Leading zeros do not count towards an overflow. Values too large
    // are held at the largest 64-bit value, and negative ones at minus that value, one above the
    // type's minimum.
    const std::pair<std::string_view, std::int64_t> cases[] = {
        {"", 0},
        {"abc", 0},
        {"  -42", -42},
        {"+7", 7},
        {"1234567a9", 1234567},
        {"12345678x", 12345678},
        {"123456789012345x78", 123456789012345},
        {"0000000000000000000000000001", 1},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", 9223372036854775807},
        {"-99999999999999999999", -9223372036854775807},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(DecimalValue(text), value) << text;
}

// Blanks, tabs, CR and LF go from the end alone; leading blanks stay, and a line of nothing else
// becomes empty.
TEST(ListingParser, TrimLine)
{
    EXPECT_EQ(ListingParser::TrimLine("name \t\r\n"), "name");
    EXPECT_EQ(ListingParser::TrimLine("  name"), "  name");
    EXPECT_EQ(ListingParser::TrimLine(" \r\n\t"), "");
    EXPECT_EQ(ListingParser::TrimLine(""), "");
}

}  // namespace
}  // namespace zl::browser
