/*
 * Checks the search for zpl.exe on small trees built in a temporary folder, together with where a
 * search starts and whether a folder can take an installation. Find runs one walk, and its
 * callback counts the reported folders in visited, so a test can judge the route as well as the
 * answer. The same callback raises stop after stopAfter different folders, which cancels a walk
 * midway. A hit is the folder that holds the program, not the program's path.
 */
#include "setup/folder_scan.h"
#include "setup/install_folder.h"
#include "setup/scan_roots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <map>

namespace zl::setup {

namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& path, const std::string& text = {})
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class FolderScanTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        root = temp.path().toStdString();
    }

    // visited starts over on each call but stop keeps its value, so a second Find after a stopped
    // walk would begin stopped.
    std::optional<std::string> Find(ScanRequest request)
    {
        visited.clear();
        return FindFileInFolders(request, stop, [&](const std::string& folder) {
            ++visited[folder];
            if (stopAfter > 0 && static_cast<int>(visited.size()) >= stopAfter)
                stop = true;
        });
    }

    QTemporaryDir temp;
    fs::path root;
    std::atomic<bool> stop{false};
    int stopAfter = 0;
    std::map<std::string, int> visited;
};

TEST_F(FolderScanTest, FindsARegularFileIgnoringCaseWithoutFollowingLinks)
{
    Touch(root / "elsewhere/zpl.exe");
    fs::create_directories(root / "tree/a");
    // A walk that followed this link would come back to tree again and again; the next link leads
    // to a regular zpl.exe outside the root.
    fs::create_directory_symlink(root / "tree", root / "tree/a/loop");
    fs::create_directory_symlink(root / "elsewhere", root / "tree/linked");
    fs::create_directories(root / "tree/b/zpl.exe");  // a folder of that name
    fs::create_directories(root / "tree/c");
    fs::create_symlink(root / "elsewhere/zpl.exe", root / "tree/c/zpl.exe");
    Touch(root / "tree/d/e/f/ZpL.Exe");

    ScanRequest request;
    request.roots = {(root / "tree").string()};
    EXPECT_EQ(Find(request), (root / "tree/d/e/f").string());
    EXPECT_EQ(visited.count((root / "tree/a/loop").string()), 0u);
    EXPECT_EQ(visited.count((root / "tree/linked").string()), 0u);
    for (const auto& [folder, times] : visited)
        EXPECT_EQ(times, 1) << folder;

    // The match lies three levels below the root (d, e, f), so a limit of 2 ends the walk before
    // it.
    request.maxDepth = 2;
    EXPECT_EQ(Find(request), std::nullopt);
    EXPECT_EQ(visited.count((root / "tree/d/e/f").string()), 0u);
}

TEST_F(FolderScanTest, RootsInsideEarlierRootsAreSearchedOnce)
{
    fs::create_directories(root / "home/user/docs");
    Touch(root / "other/zpl.exe");
    ScanRequest request;
    // home/user comes before home, so the walk of home has to leave it out; the missing root must
    // not end the search before other.
    request.roots = {(root / "home/user").string(), (root / "home").string(),
                     (root / "missing").string(), (root / "other").string()};
    EXPECT_EQ(Find(request), (root / "other").string());
    for (const auto& [folder, times] : visited)
        EXPECT_EQ(times, 1) << folder;
    EXPECT_EQ(visited.count((root / "home").string()), 1u);
}

TEST_F(FolderScanTest, StopEndsTheWalkAtOnce)
{
    for (int i = 0; i < 20; ++i)
        fs::create_directories(root / ("tree/f" + std::to_string(i)) / "deeper");
    Touch(root / "tree/zz/zpl.exe");
    stopAfter = 3;
    ScanRequest request;
    request.roots = {(root / "tree").string()};
    EXPECT_EQ(Find(request), std::nullopt);
    // stop is raised during the third report, so a size of 3 means that none of the remaining 39
    // folders was reported.
    EXPECT_EQ(visited.size(), 3u);
}

TEST(ScanRootsTest, LocalMountPointsLeaveOutNetworkAndPseudoFileSystems)
{
    // \040 is how the table writes a space. The second / row must not give a second entry, and a
    // line without fields is passed over.
    const std::string table =
        "/dev/sda2 / ext4 rw,relatime 0 0\n"
        "proc /proc proc rw 0 0\n"
        "sysfs /sys sysfs rw 0 0\n"
        "tmpfs /run tmpfs rw 0 0\n"
        "/dev/sdb1 /mnt/My\\040Disk vfat rw 0 0\n"
        "server:/export /mnt/nfs nfs4 rw 0 0\n"
        "//host/share /mnt/smb cifs rw 0 0\n"
        "user@host: /mnt/ssh fuse.sshfs rw 0 0\n"
        "overlay /var/lib/overlay overlay rw 0 0\n"
        "/dev/sda2 / ext4 rw 0 0\n"
        "broken-line\n";
    EXPECT_EQ(LocalMountPoints(table),
              (std::vector<std::string>{"/", "/mnt/My Disk", "/var/lib/overlay"}));
    const std::vector<std::string> roots = DefaultScanRoots();
    ASSERT_FALSE(roots.empty());
    EXPECT_EQ(roots.front(), QDir::homePath().toStdString());
}

TEST_F(FolderScanTest, NeverProposesTheMediumOrTheTrash)
{
    Touch(root / "medium/zpl.exe");
    Touch(root / "home/.local/share/Trash/files/Zephline/zpl.exe");
    Touch(root / "disk/.Trash-1000/files/Zephline/zpl.exe");
    Touch(root / "disk/.Trash/Zephline/zpl.exe");
    ScanRequest request;
    // The last root contains the skipped folders, so they must be left out when met from above
    // too. The .Trash folders on disk are not listed in skipped and have to be recognised by
    // themselves.
    request.roots = {(root / "medium").string(), (root / "home/.local/share/Trash").string(),
                     (root / "disk").string(), root.string()};
    request.skipped = {(root / "medium").string(), (root / "home/.local/share/Trash").string()};
    EXPECT_EQ(Find(request), std::nullopt);
    Touch(root / "home/Zephline/zpl.exe");
    EXPECT_EQ(Find(request), (root / "home/Zephline").string());
}

TEST(InstallFolderTest, CheckedWithoutCreatingAnythingOrTouchingTheUsersFiles)
{
    QTemporaryDir temp;
    const fs::path root = temp.path().toStdString();
    Touch(root / "existing/arb.arb", "keep me");
    EXPECT_TRUE(CanInstallInto((root / "existing").string()));
    std::ifstream kept(root / "existing/arb.arb");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep me");
    // A count of 1 shows that no probe file was left beside arb.arb.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "existing"), fs::directory_iterator()),
              1);

    EXPECT_TRUE(CanInstallInto((root / "two/levels").string()));
    EXPECT_FALSE(fs::exists(root / "two"));

    Touch(root / "plain-file");
    EXPECT_FALSE(CanInstallInto((root / "plain-file/sub").string()));
    // /proc takes no new files even from the superuser, so the answer does not depend on who runs
    // the test.
    EXPECT_FALSE(CanInstallInto("/proc"));
    EXPECT_FALSE(CanInstallInto("/proc/no/such/folder"));
}

}  // namespace

}  // namespace zl::setup
