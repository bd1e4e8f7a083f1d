#pragma once

// Memory for stores that grow by blocks, such as the file entries of a large folder. A block
// of 2 MiB or more comes straight from the kernel in transparent huge pages where the system
// offers them, so that filling it costs one page fault per 2 MiB instead of one per 4 KiB.
// Smaller blocks come from the heap: a small folder must not cost a mapping of its own.

#include <cstddef>

namespace zl {

class LargeBlock {
public:
    static constexpr std::size_t kHugePage = std::size_t(2) << 20;

    // Throws std::bad_alloc when there is no memory.
    explicit LargeBlock(std::size_t size);
    LargeBlock(LargeBlock&& other) noexcept;
    LargeBlock& operator=(LargeBlock&& other) noexcept;
    LargeBlock(const LargeBlock&) = delete;
    LargeBlock& operator=(const LargeBlock&) = delete;
    ~LargeBlock();

    [[nodiscard]] char* data() const { return m_data; }
    [[nodiscard]] std::size_t size() const { return m_size; }

private:
    void Release() noexcept;

    char* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};

}  // namespace zl
