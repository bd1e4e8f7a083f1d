/*
 * Saves archive bytes to a file and reads them back, covering the round trip, a missing file, a
 * pipe or folder in the file's place, and a save that cannot complete. Each test works in a
 * temporary folder of its own, which QTemporaryDir removes at the end of the test. Failure shows
 * in the result of the call, with the reason in the error string when one is passed.
 */
#include "platform/archive/archive_file.h"
#include "platform/archive/archive.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/unwaited_pipe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ArchiveFile, WritesAndReadsAnArchiveWhole)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("site.ftp.wfd").toStdString();
    zl::CArchive out(zl::CArchive::store);
    // At 300 characters the second string is longer than a single length byte could tell.
    out << "{00112233-4455-6677-8899-AABBCCDDEEFF}" << std::string(300, 'u');
    std::string error;
    ASSERT_TRUE(zl::WriteArchiveFile(path, out.Bytes(), &error)) << error;

    const std::optional<Bytes> bytes = zl::ReadArchiveFile(path, &error);
    ASSERT_TRUE(bytes) << error;
    EXPECT_EQ(*bytes, out.Bytes());
    // The first string has 38 characters, 0x26: 32 hex digits, four hyphens and two braces.
    EXPECT_EQ(bytes->front(), 0x26);
}

TEST(ArchiveFile, MissingFileGivesAReason)
{
    QTemporaryDir dir;
    std::string error;
    EXPECT_FALSE(zl::ReadArchiveFile(dir.filePath("absent").toStdString(), &error));
    EXPECT_NE(error.find("absent"), std::string::npos) << error;
}

// A pipe or a folder under an archive's name is refused at once, not waited on.
TEST(ArchiveFile, WhatIsNoFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const zl::test::UnwaitedPipe pipe(dir.filePath("pipe.ftp").toStdString());
    ASSERT_TRUE(pipe.Made());
    for (const std::string& path : {pipe.Path(), dir.path().toStdString()}) {
        std::string error;
        std::optional<Bytes> read;
        EXPECT_FALSE(pipe.WaitsOn([&] { read = zl::ReadArchiveFile(path, &error); })) << path;
        EXPECT_FALSE(read);
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    }
}

TEST(ArchiveFile, FailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("profile.bin").toStdString();
    const Bytes old = {1, 2, 3, 4};
    ASSERT_TRUE(zl::WriteArchiveFile(path, old));

    std::string error;
    {
        // The inner block ends the limit's lifetime before the folder is examined.
        zl::test::FileSizeLimit limit(4096);
        EXPECT_FALSE(zl::WriteArchiveFile(path, Bytes(100000, 0xAB), &error));
    }
    EXPECT_FALSE(error.empty());
    // An empty optional never equals a value, so a failed read fails here too.
    EXPECT_EQ(zl::ReadArchiveFile(path), old);
    // QDir leaves hidden files out unless asked, and a leftover with a dot name would go
    // unnoticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"profile.bin"});
}

}  // namespace
