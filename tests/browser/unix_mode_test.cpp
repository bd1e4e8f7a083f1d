// The mode an `ls -l` line shows, and the cached line patched with a new one.

#include "browser/listing/unix_mode.h"
#include "browser/listing/unix_listing_parser.h"
#include "browser/tree/folder_tree.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zl::browser {
namespace {

struct ModeRow {
    const char* line;
    std::optional<UnixMode> mode;
    const char* octal;  // for a mode
};

TEST(UnixModeTest, ModesOfListingLines)
{
    const ModeRow rows[] = {
        {"-rw-r--r--   1 owner staff 12 Jan  5 10:30 a.txt", 0644, "644"},
        {"-rwxr-xr--   1 owner staff 12 Jan  5 10:30 run", 0754, "754"},
        // The special bits stand where an execute bit is shown, in either case.
        {"-rwsr-xr-x   1 owner staff 12 Jan  5 10:30 su", 04755, "4755"},
        {"drwxrwxrwt   2 owner staff 512 Jan  5 10:30 tmp", 01777, "1777"},
        {"-rwSr-sr-T   1 owner staff 12 Jan  5 10:30 odd", 07654, "7654"},
        {"-rw-r--r--+  1 owner staff 12 Jan  5 10:30 acl", 0644, "644"},
        {"-rw-r--r--", 0644, "644"},
        // A short line, a link, DOS and detailed-list lines, a name that looks like a mode.
        {"-rw-r--r", std::nullopt, ""},
        {"lrwxrwxrwx   1 owner staff 9 Jan  5 10:30 docs -> /pub/docs", std::nullopt, ""},
        {"01-05-24  10:30AM       <DIR>          Projects", std::nullopt, ""},
        {"readme.txt            1234  Jan  5 10:30", std::nullopt, ""},
        {"-rw-r--r--x  1234  Jan  5 10:30", std::nullopt, ""},
        {"-rw-r-?r--   1 owner staff 12 Jan  5 10:30 bad", std::nullopt, ""},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.line);
        const std::optional<UnixMode> mode = ListingLineMode(row.line);
        ASSERT_EQ(mode, row.mode);
        if (!mode)
            continue;
        EXPECT_EQ(OctalMode(*mode), row.octal);
        // The characters read back as the line shows them.
        EXPECT_EQ(ModeCharacters(*mode), std::string(row.line).substr(1, 9));
    }
}

// Keeps the views the parser hands on, as the file list does.
class ViewList : public FileListSink {
public:
    void AddItem(ListItemKind, std::string_view name, const std::optional<std::string_view>&,
                 std::int64_t, const std::optional<std::string_view>&,
                 const std::optional<std::string_view>& rawLine) override
    {
        names.push_back(name);
        lines.push_back(rawLine.value_or(""));
    }
    std::vector<std::string_view> names;
    std::vector<std::string_view> lines;
};

TEST(UnixModeTest, ACachedLineGetsTheNewModeInPlaceOnlyWhileItsEntryExists)
{
    FolderTree tree;
    tree.InsertFolder(0, "host", nullptr, nullptr);
    const TreeItem pub = tree.FindPath("/pub");
    UnixListingParser parser;
    ViewList list;
    parser.Begin(tree, list, pub);
    parser.ProcessData(
        "drwxr-xr-x 2 o g 512 Jan  5 10:30 src\r\n"
        "-rw-r--r-- 1 o g 12 Jan  5 10:30 a.txt\r\n"
        "lrwxrwxrwx 1 o g 9 Jan  5 10:30 docs -> /pub/docs\r\n",
        true);
    parser.End();
    ASSERT_EQ(list.names.size(), 3u);

    EXPECT_TRUE(tree.ReplacePermissions("/pub", "a.txt", false, "rw-rw-r--"));
    EXPECT_TRUE(tree.ReplacePermissions("/pub", "src", true, "rwxrwsr-x"));
    // The list's views see the new characters, and nothing else of the line moved.
    EXPECT_EQ(list.lines[1], "-rw-rw-r-- 1 o g 12 Jan  5 10:30 a.txt");
    EXPECT_EQ(list.lines[0], "drwxrwsr-x 2 o g 512 Jan  5 10:30 src");
    EXPECT_EQ(list.names[1], "a.txt");

    // A link, a missing entry or folder, and a wrong length change nothing.
    EXPECT_FALSE(tree.ReplacePermissions("/pub", "docs", true, "rw-------"));
    EXPECT_FALSE(tree.ReplacePermissions("/pub", "b.txt", false, "rw-------"));
    EXPECT_FALSE(tree.ReplacePermissions("/gone", "a.txt", false, "rw-------"));
    EXPECT_FALSE(tree.ReplacePermissions("/pub", "a.txt", false, "rw-"));
    EXPECT_EQ(list.lines[2], "lrwxrwxrwx 1 o g 9 Jan  5 10:30 docs -> /pub/docs");
    EXPECT_EQ(tree.Count(), 5u) << "a lookup inserted a folder";

    // After the folder is gone, its path finds nothing.
    tree.DeleteItemTree(pub);
    EXPECT_EQ(tree.FindExistingPath("/pub"), 0u);
    EXPECT_FALSE(tree.ReplacePermissions("/pub", "a.txt", false, "rw-------"));
}

}  // namespace
}  // namespace zl::browser
