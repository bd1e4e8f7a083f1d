#include "platform/storage/compound_file.h"
#include "platform/archive/archive.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/storage/compound_file_fixture.h"
#include "tests/platform/unwaited_pipe.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using Bytes = std::vector<std::uint8_t>;
using zl::test::CompoundFileFixture;
using zl::test::GetU32;
using zl::test::SetU32;

// All sixteen bytes differ, so a byte stored in the wrong place shows.
const zl::CLSID kClassId = *zl::CLSIDFromString("{00112233-4455-6677-8899-AABBCCDDEEFF}");

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// i * 7 alone repeats after 256 bytes, which would make all 512-byte sectors alike. The i / 251
// term shifts the values from one sector to the next, so swapped neighbours are noticed. Byte 251,
// for example, is 1757 + 1 = 1758, stored as 222.
Bytes Pattern(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// A link-only document header, as a mail attachment carries it.
Bytes AttachmentArchive()
{
    zl::CArchive ar(zl::CArchive::store);
    ar << std::int32_t{1} << "ftp://anonymous:@ftp.example.org:21"
       << "ftp.example.org"
       << "ftp.example.org";
    return ar.Bytes();
}

// The undamaged file that the damage rows start from. Its contents are longer than 64 bytes, so
// they need more than one mini sector and thus a real chain in the mini FAT.
Bytes Fixture()
{
    CompoundFileFixture fixture;
    fixture.classId = zl::ClsidToStorageBytes(kClassId);
    fixture.contents = AttachmentArchive();
    return fixture.Build();
}

std::string Dir(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

// The parameter is the length of the contents in bytes.
class CompoundFileRoundTrip : public testing::TestWithParam<std::size_t> {};

// Below 4096 bytes the stream lives in the mini stream, from 4096 on in sectors of its own.
TEST_P(CompoundFileRoundTrip, ReadsBackWhatWasWritten)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "site.ftp");
    const zl::CompoundFile written{kClassId, Pattern(GetParam())};
    std::string error;
    ASSERT_TRUE(zl::WriteCompoundFile(path, written, zl::FilePermissions::standard, &error))
        << error;

    const std::optional<zl::CompoundFile> read = zl::ReadCompoundFile(path, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->classId, kClassId);
    EXPECT_EQ(read->contents, written.contents);
}

// 4095 and 4096 lie on either side of the cut-off. 70000 bytes need 137 sectors, more than the 128
// entries of one FAT sector, so the table itself must span several.
INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFileRoundTrip, testing::Values(0, 100, 4095, 4096, 70000));

TEST(CompoundFile, StoresTheClassIdMixedEndianInTheRootEntry)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "site.ftp");
    ASSERT_TRUE(zl::WriteCompoundFile(path, {kClassId, Pattern(10)}));

    const Bytes bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 1536u);
    EXPECT_EQ(GetU32(bytes, 0), 0xE011CFD0u);
    const std::size_t rootEntry = 512 + 512 * std::size_t{GetU32(bytes, 0x30)};
    ASSERT_LE(rootEntry + 128, bytes.size());
    const Bytes stored(bytes.begin() + static_cast<std::ptrdiff_t>(rootEntry) + 0x50,
                       bytes.begin() + static_cast<std::ptrdiff_t>(rootEntry) + 0x60);
    EXPECT_EQ(stored, Bytes({0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB,
                             0xCC, 0xDD, 0xEE, 0xFF}));
}

// The file comes from the fixture, so a mistake shared by our writer and reader can't hide here.
// Its name doesn't end in .ftp, and it must be read all the same.
TEST(CompoundFile, ReadsAFileLaidOutByAnotherWriter)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "afx1A2B.tmp");
    WriteBytes(path, Fixture());
    std::string error;
    const std::optional<zl::CompoundFile> read = zl::ReadCompoundFile(path, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->classId, kClassId);
    EXPECT_EQ(read->contents, AttachmentArchive());
}

TEST(CompoundFile, FindsContentsWhateverTheCaseOfItsName)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "site.ftp");
    CompoundFileFixture fixture;
    fixture.streamName = "CONTENTS";
    fixture.contents = Pattern(5);
    WriteBytes(path, fixture.Build());
    const std::optional<zl::CompoundFile> read = zl::ReadCompoundFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->contents, Pattern(5));
}

// The bytes are made when the test calls make, not while the rows are registered, so no temporary
// file is written at that stage.
struct DamageRow {
    const char* name;
    std::function<Bytes()> make;
};
// Found by GoogleTest through the argument's namespace, so that a failure shows the row's name
// instead of the raw bytes of the struct.
void PrintTo(const DamageRow& row, std::ostream* out)
{
    *out << row.name;
}

// Applies the damage to a fresh copy, so rows can't affect one another.
Bytes Damaged(const std::function<void(Bytes&)>& damage)
{
    Bytes bytes = Fixture();
    damage(bytes);
    return bytes;
}

// Keeps the first bytes of the fixture; the size is meant to be below its full length, as resize
// would otherwise add zeros.
Bytes Cut(std::size_t size)
{
    Bytes bytes = Fixture();
    bytes.resize(size);
    return bytes;
}

Bytes WithStream(const std::string& name, std::uint8_t type)
{
    CompoundFileFixture fixture;
    fixture.streamName = name;
    fixture.streamType = type;
    fixture.contents = Pattern(100);
    return fixture.Build();
}

// A large stream from our own writer, whose chain in the FAT ends after its first sector.
Bytes BigStreamWithCutChain()
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "big.ftp");
    if (!zl::WriteCompoundFile(path, {kClassId, Pattern(70000)}))
        return {};
    Bytes bytes = ReadBytes(path);
    // Follows the file's own numbers to the stream: the directory's sector from the header, then
    // the second entry, 128 bytes on, whose start sector is at 0x74. This relies on the writer
    // placing the stream right after the root.
    const std::size_t directory = 512 + 512 * std::size_t{GetU32(bytes, 0x30)};
    const std::uint32_t first = GetU32(bytes, directory + 128 + 0x74);
    // A FAT sector holds 128 entries, so the quotient picks the FAT sector from the header's list
    // and the remainder the entry in it. A start sector of 130 would mean list slot 1 and entry 2.
    const std::uint32_t fatSector = GetU32(bytes, 0x4C + 4 * (first / 128));
    // The first sector's link becomes the free marker, so the chain gives 512 bytes while the
    // directory still promises 70000.
    SetU32(bytes, 512 + 512 * std::size_t{fatSector} + 4 * (first % 128), 0xFFFFFFFF);
    return bytes;
}

class CompoundFileDamage : public testing::TestWithParam<DamageRow> {};

// Each file is refused with a reason that names it, and libgsf's own complaints stay off stderr.
TEST_P(CompoundFileDamage, IsRefusedWithAReason)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "damaged.ftp");
    WriteBytes(path, GetParam().make());
    std::string error;
    // Capturing starts just before the read and ends right after it, so only the reader's output
    // is judged.
    testing::internal::CaptureStderr();
    const std::optional<zl::CompoundFile> read = zl::ReadCompoundFile(path, &error);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(read);
    EXPECT_NE(error.find("damaged.ftp: "), std::string::npos) << error;
    EXPECT_EQ(stderrText, "");
}

using CFF = CompoundFileFixture;

INSTANTIATE_TEST_SUITE_P(
    Rows, CompoundFileDamage,
    testing::Values(
        DamageRow{"Empty", [] { return Bytes{}; }},
        DamageRow{"PlainText", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }},
        DamageRow{"PlainArchive", [] { return AttachmentArchive(); }},
        DamageRow{"CutInsideHeader", [] { return Cut(300); }},
        DamageRow{"CutBeforeMiniStream", [] { return Cut(CFF::kMiniStreamOffset); }},
        DamageRow{"CutInsideContents", [] { return Cut(CFF::kMiniStreamOffset + 40); }},
        DamageRow{
            "MiniChainEndsEarly",
            [] { return Damaged([](Bytes& b) { SetU32(b, CFF::kMiniFatOffset, 0xFFFFFFFF); }); }},
        DamageRow{"MiniChainLoops",
                  [] { return Damaged([](Bytes& b) { SetU32(b, CFF::kMiniFatOffset + 4, 0); }); }},
        DamageRow{"MiniChainLeavesMiniStream",
                  [] { return Damaged([](Bytes& b) { SetU32(b, CFF::kMiniFatOffset, 40); }); }},
        DamageRow{
            "MiniStreamOutsideFile",
            [] { return Damaged([](Bytes& b) { SetU32(b, CFF::kDirectoryOffset + 0x74, 60); }); }},
        DamageRow{"DirectoryOutsideFile",
                  [] { return Damaged([](Bytes& b) { SetU32(b, 0x30, 50); }); }},
        DamageRow{"FatOutsideFile", [] { return Damaged([](Bytes& b) { SetU32(b, 0x4C, 77); }); }},
        DamageRow{"BigStreamChainCut", BigStreamWithCutChain},
        DamageRow{"NoContents", [] { return WithStream("Contentz", 2); }},
        DamageRow{"ContentsIsAStorage", [] { return WithStream("Contents", 1); }}),
    [](const testing::TestParamInfo<DamageRow>& info) { return std::string(info.param.name); });

TEST(CompoundFile, MissingFileIsRefused)
{
    QTemporaryDir dir;
    std::string error;
    EXPECT_FALSE(zl::ReadCompoundFile(Dir(dir, "absent.ftp"), &error));
    EXPECT_FALSE(error.empty());
}

// A pipe or a folder under a document's name is refused at once, not waited on.
TEST(CompoundFile, WhatIsNoFileIsRefusedWithoutWaiting)
{
    QTemporaryDir dir;
    const zl::test::UnwaitedPipe pipe(Dir(dir, "pipe.ftp"));
    ASSERT_TRUE(pipe.Made());
    for (const std::string& path : {pipe.Path(), dir.path().toStdString()}) {
        std::string error;
        // Declared outside the lambda, so that the result can be checked after the timed call.
        std::optional<zl::CompoundFile> read;
        EXPECT_FALSE(pipe.WaitsOn([&] { read = zl::ReadCompoundFile(path, &error); })) << path;
        EXPECT_FALSE(read);
        EXPECT_NE(error.find(path + ": "), std::string::npos) << error;
    }
}

// Hidden files are listed too, so a leftover temporary file whose name starts with a dot is seen.
QStringList FilesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

// The limit is the largest size a file may reach, and size is the length of the contents to save,
// both in bytes.
struct FailedSaveRow {
    rlim_t limit;
    std::size_t size;
};
void PrintTo(const FailedSaveRow& row, std::ostream* out)
{
    *out << row.size << " bytes beyond a limit of " << row.limit;
}

class CompoundFileFailedSave : public testing::TestWithParam<FailedSaveRow> {};

// A large stream fails while it is written; a small one only when the buffered file is flushed.
TEST_P(CompoundFileFailedSave, LeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const std::string path = Dir(dir, "site.ftp");
    ASSERT_TRUE(zl::WriteCompoundFile(path, {kClassId, Pattern(100)}));
    const Bytes old = ReadBytes(path);

    std::string error;
    {
        zl::test::FileSizeLimit limit(GetParam().limit);
        EXPECT_FALSE(zl::WriteCompoundFile(path, {kClassId, Pattern(GetParam().size)},
                                           zl::FilePermissions::standard, &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FilesIn(dir), QStringList{"site.ftp"});
}

// 200 bytes of contents still exceed 1024, since the header, a FAT sector and a directory sector
// alone take 1536.
INSTANTIATE_TEST_SUITE_P(Limits, CompoundFileFailedSave,
                         testing::Values(FailedSaveRow{8192, 70000}, FailedSaveRow{1024, 200}));

TEST(CompoundFile, SaveIntoAMissingFolderFails)
{
    QTemporaryDir dir;
    std::string error;
    EXPECT_FALSE(zl::WriteCompoundFile(Dir(dir, "gone/site.ftp"), {kClassId, {}},
                                       zl::FilePermissions::standard, &error));
    EXPECT_FALSE(error.empty());
}

// The struct starts zeroed, so a failed stat gives 0, which matches no expected mode.
mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

TEST(CompoundFile, AFileWithASecretIsItsOwnersAloneAndOthersKeepTheirMode)
{
    QTemporaryDir dir;
    const mode_t savedMask = umask(022);
    const std::string shared = Dir(dir, "shared.ftp");
    const std::string secret = Dir(dir, "secret.ftp");
    const bool written = zl::WriteCompoundFile(shared, {kClassId, {}}) &&
                         zl::WriteCompoundFile(secret, {kClassId, {}},
                                               zl::FilePermissions::ownerOnly);
    umask(savedMask);
    ASSERT_TRUE(written);
    EXPECT_EQ(ModeOf(shared), 0644u);
    EXPECT_EQ(ModeOf(secret), 0600u);

    // A file without a secret keeps the mode its owner gave it; one with a secret is made the
    // owner's alone, whatever mode the file it replaces had.
    chmod(shared.c_str(), 0640);
    ASSERT_TRUE(zl::WriteCompoundFile(shared, {kClassId, Pattern(10)}));
    EXPECT_EQ(ModeOf(shared), 0640u);
    chmod(shared.c_str(), 0644);
    ASSERT_TRUE(
        zl::WriteCompoundFile(shared, {kClassId, Pattern(10)}, zl::FilePermissions::ownerOnly));
    EXPECT_EQ(ModeOf(shared), 0600u);
    EXPECT_EQ(zl::ReadCompoundFile(shared)->contents, Pattern(10));
}

}  // namespace
