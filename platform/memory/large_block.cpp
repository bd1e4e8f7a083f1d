/*
 * Provides an owned block of raw memory from one of two sources, chosen by size: an aligned kernel
 * mapping or the heap. The constructor records the choice in a flag, and Release reads it to give
 * the memory back the same way. Moves carry pointer, size and flag together, so one object owns a
 * block at a time.
 */
#include "platform/memory/large_block.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>
#include <utility>

namespace zl {

namespace {

// `size` bytes at a huge-page boundary: a mapping one huge page longer, with the ends that
// stick out given back.
char* MapAligned(std::size_t size)
{
    const std::size_t mappedSize = size + LargeBlock::kHugePage;
    void* mapped = mmap(nullptr, mappedSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(mapped);
    // Rounds up to the next boundary. With size 0x200000 and a mapping from 0x300000 to 0x700000,
    // aligned is 0x400000 and tail 0x600000, so 1 MiB is returned at each end.
    const std::uintptr_t aligned = (begin + LargeBlock::kHugePage - 1) &
                                   ~std::uintptr_t(LargeBlock::kHugePage - 1);
    // munmap rejects a length of zero, hence the test.
    if (aligned > begin)
        munmap(mapped, aligned - begin);
    const std::uintptr_t tail = aligned + size;
    if (tail < begin + mappedSize)
        munmap(reinterpret_cast<void*>(tail), begin + mappedSize - tail);
    // Only advice: where huge pages are off, the block is made of ordinary pages.
    (void)madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

}  // namespace

LargeBlock::LargeBlock(std::size_t size) : m_size(size)
{
    if (size >= kHugePage) {
        // Whole huge pages: a request for 3 MiB becomes 4 MiB. size() reports the rounded value,
        // and munmap later needs it.
        m_size = (size + kHugePage - 1) & ~(kHugePage - 1);
        m_data = MapAligned(m_size);
        m_mapped = true;
    } else {
        // These bytes are uninitialised, while a fresh mapping reads as zeros; users must not
        // count on either.
        m_data = new char[size];
    }
}

// The source is left with a null pointer and a cleared flag, so its destructor reaches delete[] on
// null, which does nothing.
LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)),
      m_size(std::exchange(other.m_size, 0)),
      m_mapped(std::exchange(other.m_mapped, false))
{
}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_mapped = std::exchange(other.m_mapped, false);
    }
    return *this;
}

LargeBlock::~LargeBlock()
{
    Release();
}

void LargeBlock::Release() noexcept
{
    if (m_mapped)
        munmap(m_data, m_size);
    else
        delete[] m_data;
    // Size and flag stay as they were: the move assignment overwrites them at once, and the
    // destructor has no more use for them.
    m_data = nullptr;
}

}  // namespace zl
