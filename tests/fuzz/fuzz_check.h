#pragma once

// What the fuzz targets share: a check that stops the run with the input that broke it, and
// the cutting of an input into chunks as the input itself says.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace zl::fuzz {

// Ends the run as a finding: the fuzzer keeps the input, the replay names it.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Check(bool holds, const char* what)
{
    if (!holds)
        Fail(what);
}

// An input whose first four bytes choose where the rest is cut into chunks, so the fuzzer
// explores where chunks end along with what they hold. An input of four bytes or fewer has an
// empty payload.
class ChunkedInput {
public:
    ChunkedInput(const std::uint8_t* data, std::size_t size)
    {
        for (std::size_t i = 0; i < 4 && i < size; ++i)
            m_seed = m_seed << 8 | data[i];
        if (size > 4)
            payload = std::string_view(reinterpret_cast<const char*>(data) + 4, size - 4);
    }

    // The payload in chunks of 1 to 1000 bytes, mostly short ones.
    [[nodiscard]] std::vector<std::string_view> Chunks() const
    {
        std::vector<std::string_view> chunks;
        std::uint32_t state = m_seed | 1;
        for (std::size_t pos = 0; pos < payload.size();) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const std::size_t length = 1 + (state & 3 ? state >> 8 & 15 : state >> 8 & 1023) % 1000;
            chunks.push_back(payload.substr(pos, length));
            pos += length;
        }
        return chunks;
    }

    std::string_view payload;

private:
    std::uint32_t m_seed = 0;
};

}  // namespace zl::fuzz
