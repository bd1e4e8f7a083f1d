#pragma once

// Masks of where a text holds one of two characters, 64 bytes at a time, with SSE2 where there
// is one: the parsers find blanks and line ends from them instead of testing byte by byte.
// ZEPHLINE_NO_SIMD (the build option ZEPHLINE_SIMD=OFF) builds the plain loop instead, so the
// tests can run both.

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__) && !defined(ZEPHLINE_NO_SIMD)
#include <emmintrin.h>
#endif

namespace zl::browser {

inline constexpr std::size_t kMaskBytes = 64;

// One bit per byte of 16, in text order: set where the byte is `a` or `b`.
[[nodiscard]] inline std::uint32_t MatchBits16(const char* bytes, char a, char b)
{
#if defined(__SSE2__) && !defined(ZEPHLINE_NO_SIMD)
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    __m128i found = _mm_cmpeq_epi8(sixteen, _mm_set1_epi8(a));
    if (b != a)
        found = _mm_or_si128(found, _mm_cmpeq_epi8(sixteen, _mm_set1_epi8(b)));
    return std::uint32_t(_mm_movemask_epi8(found));
#else
    std::uint32_t bits = 0;
    for (int i = 0; i < 16; ++i)
        bits |= std::uint32_t(bytes[i] == a || bytes[i] == b) << i;
    return bits;
#endif
}

// The same for the few bytes at the end of a text; the bits past its end are `pastEnd`.
[[nodiscard]] std::uint64_t MatchMaskAtEnd(std::string_view text, std::size_t base, char a, char b,
                                           bool pastEnd);

// One bit per byte of the 64 from `base` on, in text order: set where the byte is `a` or `b`;
// the bits of the bytes past the end of the text are all `pastEnd`.
[[nodiscard]] inline std::uint64_t MatchMask(std::string_view text, std::size_t base, char a,
                                             char b, bool pastEnd)
{
    if (base + kMaskBytes > text.size())
        return MatchMaskAtEnd(text, base, a, b, pastEnd);
    const char* bytes = text.data() + base;
    return std::uint64_t(MatchBits16(bytes, a, b)) |
           std::uint64_t(MatchBits16(bytes + 16, a, b)) << 16 |
           std::uint64_t(MatchBits16(bytes + 32, a, b)) << 32 |
           std::uint64_t(MatchBits16(bytes + 48, a, b)) << 48;
}

// Blanks and tabs; the bytes past the end count as blanks.
[[nodiscard]] inline std::uint64_t BlankMask(std::string_view text, std::size_t base)
{
    return MatchMask(text, base, ' ', '\t', true);
}

// Line ends ('\n'); none past the end.
[[nodiscard]] inline std::uint64_t LineEndMask(std::string_view text, std::size_t base)
{
    return MatchMask(text, base, '\n', '\n', false);
}

}  // namespace zl::browser
