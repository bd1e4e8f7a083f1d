#pragma once

// OLE class ids: their registry text "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" and the 16 bytes a
// compound file stores, which are mixed-endian: Data1, Data2 and Data3 little-endian, then the
// eight bytes of Data4 as they are. So the bytes do not follow the order of the text.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl {

struct CLSID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};

    bool operator==(const CLSID&) const = default;
};

// Reads the 38-character braced text, hexadecimal digits in either case; nullopt for anything else.
[[nodiscard]] std::optional<CLSID> CLSIDFromString(std::string_view text);

// The braced text with upper-case digits, as OLE writes it.
[[nodiscard]] std::string StringFromCLSID(const CLSID& clsid);

[[nodiscard]] std::array<std::uint8_t, 16> ClsidToStorageBytes(const CLSID& clsid);
[[nodiscard]] CLSID ClsidFromStorageBytes(const std::array<std::uint8_t, 16>& bytes);

}  // namespace zl
