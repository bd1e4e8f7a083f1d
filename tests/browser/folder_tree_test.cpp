#include "browser/tree/folder_tree.h"

#include "platform/archive/archive.h"
#include "platform/archive/archive_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zl::browser;

struct Tree : ::testing::Test {
    Tree() { root = tree.InsertFolder(0, "ftp.example.org", nullptr, nullptr); }
    FolderTree tree;
    TreeItem root = 0;
};

TEST_F(Tree, FindPathInsertsTheMissingItemsOnceAndThenFindsThem)
{
    const TreeItem incoming = tree.FindPath("/pub/incoming");
    ASSERT_NE(incoming, 0u);
    EXPECT_EQ(tree.Text(incoming), "incoming");
    EXPECT_EQ(tree.Text(tree.Parent(incoming)), "pub");
    EXPECT_EQ(tree.Text(tree.FirstChild(root)), "/");
    EXPECT_EQ(tree.Count(), 4u);
    EXPECT_EQ(tree.FindPath("/pub/incoming"), incoming);
    EXPECT_EQ(tree.FindPath("/pub/incoming/"), incoming);
    EXPECT_EQ(tree.Count(), 4u);
    std::string path;
    EXPECT_TRUE(tree.GetPath(incoming, path));
    EXPECT_EQ(path, "/pub/incoming");
    EXPECT_TRUE(tree.GetPath(root, path));
    EXPECT_EQ(path, "");
    EXPECT_FALSE(tree.GetPath(incoming, path, 8));

    // A path not below the top folder gives nothing and inserts nothing.
    tree.SetSeparator('\\');
    EXPECT_EQ(tree.FindPath("D:\\x"), 0u);
    EXPECT_EQ(tree.Count(), 4u);
}

TEST_F(Tree, AWindowsNtPathGetsItsDriveAsTheTopFolder)
{
    tree.SetSeparator('\\');
    const TreeItem data = tree.FindPath("C:\\data");
    ASSERT_NE(data, 0u);
    EXPECT_EQ(tree.Text(tree.Parent(data)), "C:\\");
    std::string path;
    EXPECT_TRUE(tree.GetPath(data, path));
    EXPECT_EQ(path, "C:\\data");
    EXPECT_EQ(tree.FindPath("C:\\data"), data);
    EXPECT_EQ(tree.FindPath("C:\\"), tree.Parent(data));
}

TEST_F(Tree, FindChildIgnoresOneTrailingSeparatorOfTheItemOnly)
{
    const TreeItem shown = tree.InsertFolder(root, "pub/", nullptr, nullptr);
    EXPECT_EQ(tree.FindChild(root, "pub"), shown);
    tree.InsertFolder(root, "Docs", nullptr, nullptr);
    EXPECT_EQ(tree.FindChild(root, "docs"), 0u);
    const TreeItem plain = tree.InsertFolder(shown, "etc", nullptr, nullptr);
    EXPECT_EQ(tree.FindChild(shown, "etc/"), 0u);
    EXPECT_EQ(tree.FindChild(shown, "etc"), plain);
    // Past the size where children are indexed, the same rules hold.
    for (int i = 0; i < 50; ++i)
        tree.InsertFolder(shown, "d" + std::to_string(i) + "/", nullptr, nullptr);
    EXPECT_NE(tree.FindChild(shown, "d42"), 0u);
    EXPECT_EQ(tree.FindChild(shown, "etc/"), 0u);
    EXPECT_EQ(tree.FindChild(shown, "etc"), plain);
}

TEST_F(Tree, LongNamesAreNeverCut)
{
    const std::string name(300, 'n');
    const TreeItem item = tree.FindPath("/" + name + "/x");
    std::string path;
    EXPECT_TRUE(tree.GetPath(item, path));
    EXPECT_EQ(path, "/" + name + "/x");
    EXPECT_EQ(tree.FindPath(path), item);
}

TEST_F(Tree, FindWalksInPreOrderAfterTheStartAndSkipsTheStartsOwnFiles)
{
    const TreeItem a = tree.FindPath("/a");
    const TreeItem b = tree.FindPath("/a/b");
    const TreeItem c = tree.FindPath("/c");
    tree.GetFolderNode(a)->fileEntries.AppendRestored("README.txt", "1KB", "");
    tree.GetFolderNode(c)->fileEntries.AppendRestored("readme", "1KB", "");
    EXPECT_EQ(tree.Find("readme", 0, kFindFiles), a);
    EXPECT_EQ(tree.Find("readme", a, kFindFiles), c);
    EXPECT_EQ(tree.Find("readme", 0, kFindFiles | kFindWholeNames), c);
    EXPECT_EQ(tree.Find("B", 0, kFindFolders), b);
    EXPECT_EQ(tree.Find("b", b, kFindFolders), 0u);
}

// The tree piece of a site file: host "h"; "/" (listed, expanded) holding folder "d" (a link,
// restored kind 2) and two files.
const std::vector<std::uint8_t> kTreePiece = {
    1,   'h',                                             // root text
    1,   0,                                               // one child of the root
    1,   '/', 0,   0,   0,   1,   0,  0x20, 0,   0,   0,  // "/", no texts, kind 1, expanded
    1,   0,                                               // one child of "/"
    1,   'd', 3,   '4', 'K', 'B', 12, 'J',  'a', 'n', ' ', ' ', '1', ' ', '2', '0', '2', '4',
    ' ', 2,   '/', 'x', 2,   0,   0,  0,    0,   0,  // "d": 4KB, a date, link "/x", kind 2, collapsed
    0,   0,                                          // no children of "d"
    0,   0,                                          // no files of "d"
    2,   0,                                          // two files of "/"
    5,   'a', '.', 't', 'x', 't', 3,  '1',  'K', 'B', 0,   1,   'b', 0,   0,   0,   0,  // the root's files: none
};

TEST_F(Tree, TheTreePieceRoundTripsByteForByte)
{
    zl::CArchive load(zl::CArchive::load, kTreePiece);
    tree.Serialize(load);
    const TreeItem top = tree.FirstChild(tree.Root());
    ASSERT_NE(top, 0u);
    const TreeItem d = tree.FirstChild(top);
    EXPECT_EQ(tree.Text(d), "d");
    EXPECT_EQ(tree.Image(d), kImageLink);
    EXPECT_EQ(tree.Image(top), kImageRestored);
    EXPECT_EQ(tree.NodeOf(d)->kind, FolderNodeKind::Restored);
    EXPECT_EQ(tree.NodeOf(top)->fileEntries.size(), 2u);
    EXPECT_TRUE(tree.Expanded(top));
    EXPECT_FALSE(tree.Expanded(d));
    EXPECT_FALSE(tree.NodeOf(top)->fileEntries.begin()->RawLine());

    // A restored kind stores as 2; the rest of the bytes as they were read.
    std::vector<std::uint8_t> expected = kTreePiece;
    expected[9] = 2;
    zl::CArchive store(zl::CArchive::store);
    tree.Serialize(store);
    EXPECT_EQ(store.Bytes(), expected);
}

TEST_F(Tree, ALoadedLevelThatRepeatsAChildNameReadsIntoTheExistingItem)
{
    const std::vector<std::uint8_t> piece = {
        1, 'h', 1, 0,   1, '/', 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 0,  // two children of "/", both "a"
        1, 'a', 0, 0,   0, 1,   0, 0, 0, 0, 0, 0, 0,              // "a", no children
        1, 0,   1, 'f', 0, 0,                                     // one file f
        1, 'a', 0, 0,   0, 1,   0, 0, 0, 0, 0, 1, 0,              // one child of the second "a":
        1, 's', 0, 0,   0, 0,   0, 0, 0, 0, 0,                    // "s", not listed
        0, 0,   0, 0,                                             // no children, no files
        1, 0,   1, 'g', 0, 0,                                     // one file g
        0, 0,                                                     // no files of "/"
        0, 0,
    };
    zl::CArchive load(zl::CArchive::load, piece);
    tree.Serialize(load);
    const TreeItem a = tree.FindPath("/a");
    EXPECT_EQ(tree.ChildCount(tree.Parent(a)), 1);
    EXPECT_EQ(tree.ChildCount(a), 1);
    EXPECT_EQ(tree.NodeOf(a)->fileEntries.size(), 2u);

    zl::CArchive cut(zl::CArchive::load,
                     std::vector<std::uint8_t>(piece.begin(), piece.begin() + 30));
    EXPECT_THROW(tree.Serialize(cut), zl::ArchiveError);
}

TEST_F(Tree, ADamagedPieceNestedWithoutEndIsRefused)
{
    std::vector<std::uint8_t> piece = {1, 'h'};
    for (int level = 0; level < 100'000; ++level)
        piece.insert(piece.end(), {1, 0, 1, 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0});
    zl::CArchive load(zl::CArchive::load, piece);
    EXPECT_THROW(tree.Serialize(load), zl::ArchiveError);
}

// A path typed or reported deeper than loading reads is stored cut at that depth, so that the
// site file still opens.
TEST_F(Tree, ATreeDeeperThanLoadingReadsStoresAPieceThatLoads)
{
    std::string path;
    for (int level = 0; level < 600; ++level)
        path += "/d";
    ASSERT_NE(tree.FindPath(path), 0u);
    zl::CArchive store(zl::CArchive::store);
    tree.Serialize(store);
    FolderTree loaded;
    zl::CArchive load(zl::CArchive::load, store.Bytes());
    ASSERT_NO_THROW(loaded.Serialize(load));
    EXPECT_EQ(loaded.Count(), 513u);  // the host, "/" and the 511 folders below it
}

}  // namespace
