#include "tests/platform/storage/compound_file_fixture.h"

#include <algorithm>

namespace zl::test {

namespace {

constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
constexpr std::size_t kMiniSectorSize = 64;

void SetU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

// A directory entry: UTF-16 name with its terminator, type, colour black, no siblings.
void WriteEntry(std::vector<std::uint8_t>& bytes, std::size_t offset, const std::string& name,
                std::uint8_t type, std::uint32_t child, std::uint32_t start, std::uint32_t size)
{
    for (std::size_t i = 0; i < name.size(); ++i)
        SetU16(bytes, offset + 2 * i, static_cast<std::uint8_t>(name[i]));
    SetU16(bytes, offset + 0x40,
           static_cast<std::uint16_t>(name.empty() ? 0 : 2 * (name.size() + 1)));
    bytes[offset + 0x42] = type;
    bytes[offset + 0x43] = 1;
    SetU32(bytes, offset + 0x44, kNoStream);
    SetU32(bytes, offset + 0x48, kNoStream);
    SetU32(bytes, offset + 0x4C, child);
    SetU32(bytes, offset + 0x74, start);
    SetU32(bytes, offset + 0x78, size);
}

// Sectors first..first+count-1 chained in an allocation table at `offset`.
void WriteChain(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t first,
                std::uint32_t count)
{
    for (std::uint32_t i = 0; i < count; ++i)
        SetU32(bytes, offset + 4 * (first + i), i + 1 < count ? first + i + 1 : kEndOfChain);
}

}  // namespace

std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // Widened before shifting, since a byte of 0x80 or more shifted by 24 would overflow a signed
    // int.
    return std::uint32_t{bytes[offset]} | std::uint32_t{bytes[offset + 1]} << 8 |
           std::uint32_t{bytes[offset + 2]} << 16 | std::uint32_t{bytes[offset + 3]} << 24;
}

void SetU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> CompoundFileFixture::Build() const
{
    const auto miniSectors = static_cast<std::uint32_t>((contents.size() + kMiniSectorSize - 1) /
                                                        kMiniSectorSize);
    const std::uint32_t miniStreamSize = miniSectors * kMiniSectorSize;
    const auto streamSectors = static_cast<std::uint32_t>((miniStreamSize + kSectorSize - 1) /
                                                          kSectorSize);

    std::vector<std::uint8_t> bytes(kMiniStreamOffset + streamSectors * kSectorSize, 0);

    const std::array<std::uint8_t, 8> signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(signature.begin(), signature.end(), bytes.begin());
    SetU16(bytes, 0x18, 0x003E);       // minor version
    SetU16(bytes, 0x1A, 0x0003);       // major version 3
    SetU16(bytes, 0x1C, 0xFFFE);       // little-endian
    SetU16(bytes, 0x1E, 9);            // 512-byte sectors
    SetU16(bytes, 0x20, 6);            // 64-byte mini sectors
    SetU32(bytes, 0x2C, 1);            // FAT sectors
    SetU32(bytes, 0x30, 1);            // first directory sector
    SetU32(bytes, 0x38, 4096);         // mini stream cut-off
    SetU32(bytes, 0x3C, 2);            // first mini FAT sector
    SetU32(bytes, 0x40, 1);            // mini FAT sectors
    SetU32(bytes, 0x44, kEndOfChain);  // no further sector list
    SetU32(bytes, 0x48, 0);
    SetU32(bytes, 0x4C, 0);  // the FAT is sector 0
    for (std::size_t offset = 0x50; offset < kSectorSize; offset += 4)
        SetU32(bytes, offset, kFreeSector);

    for (std::size_t i = 0; i < kSectorSize / 4; ++i) {
        SetU32(bytes, kFatOffset + 4 * i, kFreeSector);
        SetU32(bytes, kMiniFatOffset + 4 * i, kFreeSector);
    }
    SetU32(bytes, kFatOffset, kFatSector);
    WriteChain(bytes, kFatOffset, 1, 1);  // directory
    WriteChain(bytes, kFatOffset, 2, 1);  // mini FAT
    WriteChain(bytes, kFatOffset, 3, streamSectors);
    WriteChain(bytes, kMiniFatOffset, 0, miniSectors);

    WriteEntry(bytes, kDirectoryOffset, "Root Entry", 5, 1, miniSectors ? 3 : kEndOfChain,
               miniStreamSize);
    std::copy(classId.begin(), classId.end(), bytes.begin() + kDirectoryOffset + 0x50);
    WriteEntry(bytes, kDirectoryOffset + kEntrySize, streamName, streamType, kNoStream,
               contents.empty() ? kEndOfChain : 0, static_cast<std::uint32_t>(contents.size()));
    for (std::size_t entry = 2; entry < kSectorSize / kEntrySize; ++entry)
        WriteEntry(bytes, kDirectoryOffset + entry * kEntrySize, "", 0, kNoStream, 0, 0);

    std::copy(contents.begin(), contents.end(), bytes.begin() + kMiniStreamOffset);
    return bytes;
}

}  // namespace zl::test
