/*
 * Converts a class id between its struct, its braced text and its sixteen storage bytes. The
 * conversions meet in one intermediate form, sixteen bytes in the order the text shows them, so
 * the text functions deal only with digits and punctuation, and the storage functions add just a
 * byte swap. No state is kept between calls.
 */
#include "platform/storage/clsid.h"

#include "platform/text/hex_digit.h"

#include <algorithm>

namespace zl {

namespace {

using Bytes16 = std::array<std::uint8_t, 16>;

// Where each of the sixteen bytes, in text order, starts in "{00112233-4455-6677-8899-AABBCCDDEEFF}".
constexpr std::array<std::size_t, 16> kTextOffsets = {1,  3,  5,  7,  10, 12, 15, 17,
                                                      20, 22, 25, 27, 29, 31, 33, 35};
// 32 digits, four hyphens and two braces. The last byte's digits sit at 35 and 36, the closing
// brace at 37.
constexpr std::size_t kTextLength = 38;

// The bytes in the order the text shows them: Data1, Data2 and Data3 most significant first.
Bytes16 TextOrder(const CLSID& clsid)
{
    Bytes16 bytes{};
    // Shifting the value, not copying its memory, gives the same bytes on any machine: 0x00112233
    // yields 00, 11, 22, 33.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<std::uint8_t>(clsid.Data1 >> (24 - 8 * i));
    for (int i = 0; i < 2; ++i) {
        bytes[4 + i] = static_cast<std::uint8_t>(clsid.Data2 >> (8 - 8 * i));
        bytes[6 + i] = static_cast<std::uint8_t>(clsid.Data3 >> (8 - 8 * i));
    }
    std::copy(clsid.Data4.begin(), clsid.Data4.end(), bytes.begin() + 8);
    return bytes;
}

CLSID FromTextOrder(const Bytes16& bytes)
{
    CLSID clsid;
    for (int i = 0; i < 4; ++i)
        clsid.Data1 = clsid.Data1 << 8 | bytes[i];
    clsid.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    clsid.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    std::copy(bytes.begin() + 8, bytes.end(), clsid.Data4.begin());
    return clsid;
}

// Text order to storage order and back: the three leading numbers turn little-endian.
Bytes16 SwapLeadingNumbers(Bytes16 bytes)
{
    // Reversing twice restores the original, so one function serves both directions: 00 11 22 33,
    // 44 55, 66 77 become 33 22 11 00, 55 44, 77 66.
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::reverse(bytes.begin() + 4, bytes.begin() + 6);
    std::reverse(bytes.begin() + 6, bytes.begin() + 8);
    return bytes;
}

}  // namespace

std::optional<CLSID> CLSIDFromString(std::string_view text)
{
    // The length is tested first, so the fixed indexes here and in the loop stay inside the text,
    // even when it is empty.
    if (text.size() != kTextLength || text.front() != '{' || text.back() != '}' || text[9] != '-' ||
        text[14] != '-' || text[19] != '-' || text[24] != '-')
        return std::nullopt;
    Bytes16 bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = zl::HexDigitValue(text[kTextOffsets[i]]);
        const int low = zl::HexDigitValue(text[kTextOffsets[i] + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return FromTextOrder(bytes);
}

std::string StringFromCLSID(const CLSID& clsid)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const Bytes16 bytes = TextOrder(clsid);
    // The hyphen fill already supplies the four separators; the braces and digits overwrite the
    // other positions.
    std::string text(kTextLength, '-');
    text.front() = '{';
    text.back() = '}';
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[kTextOffsets[i]] = kDigits[bytes[i] >> 4];
        text[kTextOffsets[i] + 1] = kDigits[bytes[i] & 0x0F];
    }
    return text;
}

std::array<std::uint8_t, 16> ClsidToStorageBytes(const CLSID& clsid)
{
    return SwapLeadingNumbers(TextOrder(clsid));
}

CLSID ClsidFromStorageBytes(const std::array<std::uint8_t, 16>& bytes)
{
    return FromTextOrder(SwapLeadingNumbers(bytes));
}

}  // namespace zl
