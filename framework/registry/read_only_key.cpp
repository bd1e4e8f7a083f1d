/*
 * Reads text values and lists names under a key that is opened without being created. A failed
 * call yields an empty string or false and is not traced.
 */
#include "framework/registry/read_only_key.h"

#include <vector>

using namespace zl::reg;

namespace zl::fw {

std::optional<ReadOnlyKey> ReadOnlyKey::Open(HKEY parent, std::string_view path)
{
    ScopedKey key = ScopedKey::Open(parent, path);
    if (!key)
        return std::nullopt;
    return ReadOnlyKey(std::move(key));
}

std::string ReadOnlyKey::String(std::string_view name) const
{
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // The first query fetches only type and size, so a value of another type is refused before any
    // buffer is allocated.
    if (RegQueryValueEx(m_key.Get(), name, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    std::vector<std::uint8_t> data(size);
    if (size == 0 || RegQueryValueEx(m_key.Get(), name, &type, data.data(), &size) != ERROR_SUCCESS)
        return {};
    // Uses the size reported by the second query. Without a NUL, find returns npos and substr
    // keeps the whole text.
    std::string text(data.begin(), data.begin() + size);
    return text.substr(0, text.find('\0'));
}

bool ReadOnlyKey::EnumKey(int index, std::string& name) const
{
    return index >= 0 &&
           RegEnumKeyEx(m_key.Get(), static_cast<std::uint32_t>(index), &name) == ERROR_SUCCESS;
}

bool ReadOnlyKey::EnumValue(int index, std::string& name) const
{
    return index >= 0 &&
           RegEnumValue(m_key.Get(), static_cast<std::uint32_t>(index), &name) == ERROR_SUCCESS;
}

}  // namespace zl::fw
