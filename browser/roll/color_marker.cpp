/*
 * Packs a colour into the six-byte marker and unpacks it again, with the mask byte recording which
 * colour bytes were zero.
 */
#include "browser/roll/color_marker.h"

namespace zl::browser {

namespace {

constexpr unsigned char kMaskAlways = 0x80;
// A genuine 0xFF byte is written the same way; only its clear mask bit tells the two apart.
constexpr unsigned char kZeroStandIn = 0xFF;

}  // namespace

int MakeColorMarker(char* buffer, int size, COLORREF colour)
{
    constexpr int kNeeded = static_cast<int>(kColorMarkerSize) + 1;
    if (buffer == nullptr || size < kNeeded)
        return kNeeded;
    unsigned char mask = kMaskAlways;
    buffer[0] = kColorMarkerLead;
    // Colour 0x000000FF has the bytes FF, 00, 00, 00, so bits 1 to 3 are set: the mask is 0x8E,
    // followed by four bytes of FF.
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(colour >> (8 * i));
        if (byte == 0)
            mask = static_cast<unsigned char>(mask | (1U << i));
        buffer[2 + i] = static_cast<char>(byte == 0 ? kZeroStandIn : byte);
    }
    buffer[1] = static_cast<char>(mask);
    buffer[kColorMarkerSize] = '\0';
    return 0;
}

int MakeColorMarker(char* buffer, int size, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return MakeColorMarker(buffer, size,
                           static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
                               (static_cast<COLORREF>(blue) << 16));
}

COLORREF DecodeColorMarker(std::string_view marker)
{
    // Reads six bytes without checking the length, so callers must pass a complete marker.
    const auto mask = static_cast<unsigned char>(marker[1]);
    COLORREF colour = 0;
    for (int i = 0; i < 4; ++i) {
        if ((mask & (1U << i)) == 0)
            colour |= static_cast<COLORREF>(static_cast<unsigned char>(marker[2 + i])) << (8 * i);
    }
    return colour;
}

}  // namespace zl::browser
