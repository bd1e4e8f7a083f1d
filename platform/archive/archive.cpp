/*
 * Packs integers and strings into a byte vector and unpacks them again. Numbers and string lengths
 * pass through Put, which appends to the vector, or Get, which advances a separate read position;
 * both check the archive's mode first. Values carry no type tag, so a reader must ask for the same
 * widths in the same order in which they were stored.
 */
#include "platform/archive/archive.h"

#include <utility>

namespace zl {

namespace {

// The escapes of MFC's string length: each longer form follows the all-ones value of the one
// before it. A 16-bit 0xFFFE marks a wide-character string, which narrow archives never hold.
constexpr std::uint8_t kByteEscape = 0xFF;
constexpr std::uint16_t kWideMarker = 0xFFFE;
constexpr std::uint16_t kWordEscape = 0xFFFF;
constexpr std::uint32_t kDwordEscape = 0xFFFFFFFF;

}  // namespace

CArchive::CArchive(Mode mode, std::vector<std::uint8_t> bytes)
    : m_mode(mode), m_bytes(std::move(bytes))
{
}

void CArchive::RequireStoring() const
{
    if (m_mode != store)
        throw std::logic_error("write to an archive opened for loading");
}

void CArchive::RequireLoading(std::size_t size) const
{
    if (m_mode != load)
        throw std::logic_error("read from an archive opened for storing");
    // The read position never passes the end, so this subtraction cannot wrap, whereas adding the
    // size to the position could. With 10 bytes and position 8, a request for 4 fails because only
    // 2 are left.
    if (size > m_bytes.size() - m_position)
        throw ArchiveError(ArchiveError::endOfFile, "unexpected end of archive");
}

void CArchive::Put(std::uint64_t value, std::size_t size)
{
    RequireStoring();
    // Shifting fixes the byte order whatever the machine's own is: 0x1234 in two bytes becomes 34
    // 12.
    for (std::size_t i = 0; i < size; ++i)
        m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t CArchive::Get(std::size_t size)
{
    // Checked before the position moves, so a failed read consumes nothing.
    RequireLoading(size);
    std::uint64_t value = 0;
    // Each byte is widened to 64 bits before the shift, which reaches 56 for the last byte of an
    // eight-byte value.
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{m_bytes[m_position + i]} << (8 * i);
    m_position += size;
    return value;
}

CArchive& CArchive::operator<<(std::uint8_t value)
{
    Put(value, 1);
    return *this;
}

CArchive& CArchive::operator<<(std::uint16_t value)
{
    Put(value, 2);
    return *this;
}

CArchive& CArchive::operator<<(std::int32_t value)
{
    Put(static_cast<std::uint32_t>(value), 4);
    return *this;
}

CArchive& CArchive::operator<<(std::uint32_t value)
{
    Put(value, 4);
    return *this;
}

CArchive& CArchive::operator<<(std::int64_t value)
{
    Put(static_cast<std::uint64_t>(value), 8);
    return *this;
}

CArchive& CArchive::operator<<(std::uint64_t value)
{
    Put(value, 8);
    return *this;
}

CArchive& CArchive::operator<<(std::string_view text)
{
    RequireStoring();
    const std::uint64_t length = text.size();
    // A length of 254 is stored as FE, 255 as FF FF 00, 300 as FF 2C 01, and 65534 as FF FF FF FE
    // FF 00 00.
    if (length < kByteEscape) {
        Put(length, 1);
    } else {
        Put(kByteEscape, 1);
        // The limit is the wide marker and not the word escape: a length of exactly 0xFFFE written
        // as a word would be taken for a wide-character string by GetStringLength.
        if (length < kWideMarker) {
            Put(length, 2);
        } else {
            Put(kWordEscape, 2);
            if (length < kDwordEscape) {
                Put(length, 4);
            } else {
                Put(kDwordEscape, 4);
                Put(length, 8);
            }
        }
    }
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return *this;
}

CArchive& CArchive::operator>>(std::uint8_t& value)
{
    value = static_cast<std::uint8_t>(Get(1));
    return *this;
}

CArchive& CArchive::operator>>(std::uint16_t& value)
{
    value = static_cast<std::uint16_t>(Get(2));
    return *this;
}

CArchive& CArchive::operator>>(std::int32_t& value)
{
    // Goes through the unsigned 32-bit type so that the stored pattern FF FF FF FF becomes -1.
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Get(4)));
    return *this;
}

CArchive& CArchive::operator>>(std::uint32_t& value)
{
    value = static_cast<std::uint32_t>(Get(4));
    return *this;
}

CArchive& CArchive::operator>>(std::int64_t& value)
{
    value = static_cast<std::int64_t>(Get(8));
    return *this;
}

CArchive& CArchive::operator>>(std::uint64_t& value)
{
    value = Get(8);
    return *this;
}

std::uint64_t CArchive::GetStringLength()
{
    const std::uint64_t byteLength = Get(1);
    if (byteLength < kByteEscape)
        return byteLength;
    const std::uint64_t wordLength = Get(2);
    // Has to come before the next test, which would accept 0xFFFE as an ordinary length.
    if (wordLength == kWideMarker)
        throw ArchiveError(ArchiveError::badFormat, "wide-character string in archive");
    if (wordLength < kWordEscape)
        return wordLength;
    const std::uint64_t dwordLength = Get(4);
    if (dwordLength < kDwordEscape)
        return dwordLength;
    return Get(8);
}

CArchive& CArchive::operator>>(std::string& text)
{
    // The length is already consumed when the check below fails, so the position then stands after
    // it, while the text keeps its old value.
    const std::uint64_t length = GetStringLength();
    // Checked before anything is allocated, so a damaged length costs nothing.
    if (length > m_bytes.size() - m_position)
        throw ArchiveError(ArchiveError::endOfFile, "unexpected end of archive");
    // The casts to a signed type cannot overflow here, since the length is known to lie within the
    // vector.
    const auto begin = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_position);
    text.assign(begin, begin + static_cast<std::ptrdiff_t>(length));
    m_position += static_cast<std::size_t>(length);
    return *this;
}

void CArchive::WriteFlag(bool flag)
{
    // Two bytes, so true is stored as 01 00; reading a flag as a single byte would shift
    // everything after it.
    Put(flag ? 1 : 0, 2);
}

bool CArchive::ReadFlag()
{
    return Get(2) != 0;
}

}  // namespace zl
