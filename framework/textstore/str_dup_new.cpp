/*
 * Copies the text together with its terminator; null is caught first because strlen must not be
 * given it.
 */
#include "framework/textstore/str_dup_new.h"

#include <cstring>

namespace zl::fw {

std::unique_ptr<char[]> StrDupNew(const char* text)
{
    if (text == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    auto copy = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(copy.get(), text, size);
    return copy;
}

}  // namespace zl::fw
