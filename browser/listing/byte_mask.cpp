/*
 * Builds the 64-bit match mask for a stretch that runs past the end of the text, in four steps of
 * 16 bytes, without reading outside the text.
 */
#include "browser/listing/byte_mask.h"

#include <cstring>

namespace zl::browser {

std::uint64_t MatchMaskAtEnd(std::string_view text, std::size_t base, char a, char b, bool pastEnd)
{
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kMaskBytes / 16; ++i) {
        const std::size_t offset = base + 16 * i;
        std::uint32_t bits;
        if (offset + 16 <= text.size()) {
            bits = MatchBits16(text.data() + offset, a, b);
        } else if (offset >= text.size()) {
            bits = pastEnd ? 0xFFFF : 0;
        } else {
            const std::size_t valid = text.size() - offset;
            // With 20 bytes and `offset` 16, `valid` is 4: bytes 4 to 19 are loaded and shifted
            // right by 12, which puts byte 16 at bit 0.
            if (text.size() >= 16) {
                // The last 16 bytes of the text, moved down to `offset`.
                bits = MatchBits16(text.data() + text.size() - 16, a, b) >> (16 - valid);
            } else {
                char padded[16] = {};
                std::memcpy(padded, text.data() + offset, valid);
                bits = MatchBits16(padded, a, b);
            }
            // Drops matches in the zero padding, which a search for '\0' would find.
            bits &= (1u << valid) - 1;
            if (pastEnd)
                bits |= 0xFFFFu << valid & 0xFFFFu;
        }
        mask |= std::uint64_t(bits) << (16 * i);
    }
    return mask;
}

}  // namespace zl::browser
