#pragma once

// MFC's archive over a memory buffer, byte for byte as MFC writes it: numbers little-endian, a
// string as its length and its bytes (no terminator). The length is one byte below 255; else
// 0xFF and a 16-bit word below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit word below 0xFFFFFFFF;
// else that and a 64-bit word. The reader takes the longer forms for any length.
//
// Storing appends to the archive's bytes; loading reads them from the start and throws
// ArchiveError when a value reaches past the end. Writing to a loading archive, or reading from
// a storing one, is a programming error (std::logic_error).

#include "platform/archive/archive_error.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

class CArchive {
public:
    enum Mode { store, load };

    // A storing archive appends to `bytes`; a loading archive reads `bytes` from the start.
    explicit CArchive(Mode mode, std::vector<std::uint8_t> bytes = {});

    [[nodiscard]] bool IsStoring() const { return m_mode == store; }
    [[nodiscard]] bool IsLoading() const { return m_mode == load; }

    // Everything written so far (storing), or the whole input (loading).
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    // Loading: every byte has been read (an optional piece at the end is absent).
    [[nodiscard]] bool IsAtEnd() const { return m_position >= m_bytes.size(); }

    CArchive& operator<<(std::uint8_t value);   // BYTE
    CArchive& operator<<(std::uint16_t value);  // WORD
    CArchive& operator<<(std::int32_t value);   // LONG
    CArchive& operator<<(std::uint32_t value);  // DWORD
    CArchive& operator<<(std::int64_t value);
    CArchive& operator<<(std::uint64_t value);
    CArchive& operator<<(std::string_view text);
    CArchive& operator<<(const std::string& text) { return *this << std::string_view(text); }
    CArchive& operator<<(const char* text) { return *this << std::string_view(text); }
    // Any other type (bool, char, short, long long...) must be cast to the width it is stored in:
    // the files' layouts fix every width.
    template <typename T>
    CArchive& operator<<(T) = delete;

    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::int64_t& value);
    CArchive& operator>>(std::uint64_t& value);
    CArchive& operator>>(std::string& text);

    // A flag as the files store it: a 16-bit word, 1 or 0. Any non-zero word reads as set.
    void WriteFlag(bool flag);
    [[nodiscard]] bool ReadFlag();

private:
    void Put(std::uint64_t value, std::size_t size);
    [[nodiscard]] std::uint64_t Get(std::size_t size);
    [[nodiscard]] std::uint64_t GetStringLength();
    void RequireStoring() const;
    void RequireLoading(std::size_t size) const;

    Mode m_mode;
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
};

}  // namespace zl
