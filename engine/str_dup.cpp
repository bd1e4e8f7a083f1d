/*
 * Copies C strings into zero-filled heap arrays; StrDup measures the text and leaves the
 * allocation to StrDupN.
 */
#include "engine/str_dup.h"

#include <cstring>
#include <new>

namespace zl::engine {

std::unique_ptr<char[]> StrDup(const char* text)
{
    if (text == nullptr)
        return nullptr;
    return StrDupN(text, std::strlen(text));
}

std::unique_ptr<char[]> StrDupN(const char* text, std::size_t n)
{
    // The largest size_t is refused because n + 1 would wrap to 0.
    if (text == nullptr || n == static_cast<std::size_t>(-1))
        return nullptr;
    std::unique_ptr<char[]> copy(new (std::nothrow) char[n + 1]());
    if (copy)
        std::memcpy(copy.get(), text, strnlen(text, n));
    return copy;
}

}  // namespace zl::engine
