#pragma once

// A compound file laid out by hand from the format, as another writer would lay it out, so the
// reader is checked against the format rather than against libgsf's own writer.
//
// Version 3, 512-byte sectors, 64-byte mini sectors:
//   header       the signature, sector sizes, one FAT sector, the first directory and mini FAT
//                sectors, and the FAT's place in the header's sector list
//   sector 0     the FAT
//   sector 1     the directory: the root entry (class id, the mini stream), the stream, two unused
//   sector 2     the mini FAT
//   sector 3...  the mini stream, which holds the stream in 64-byte mini sectors

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zl::test {

struct CompoundFileFixture {
    // Offsets of the pieces in the built file, for tests that damage one of them.
    static constexpr std::size_t kSectorSize = 512;
    static constexpr std::size_t kFatOffset = kSectorSize * 1;
    static constexpr std::size_t kDirectoryOffset = kSectorSize * 2;
    static constexpr std::size_t kMiniFatOffset = kSectorSize * 3;
    static constexpr std::size_t kMiniStreamOffset = kSectorSize * 4;
    static constexpr std::size_t kEntrySize = 128;

    std::array<std::uint8_t, 16> classId{};  // as stored: mixed-endian
    std::string streamName = "Contents";
    std::uint8_t streamType = 2;         // 2 a stream, 1 a storage
    std::vector<std::uint8_t> contents;  // fewer than 4096 bytes, so in the mini stream

    [[nodiscard]] std::vector<std::uint8_t> Build() const;
};

// Little-endian 32-bit value at `offset`, for reading and damaging built files.
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t offset);
void SetU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);

}  // namespace zl::test
