/*
 * Opens or creates keys through the registry API and hands their handles from one holder to the
 * next, with null marking a holder that owns nothing.
 */
#include "platform/registry/scoped_key.h"

#include <utility>

namespace zl::reg {

namespace {

ScopedKey Opened(long result, HKEY key, long* error)
{
    if (error)
        *error = result;
    // On any failure the holder stays empty, whatever the call left in `key`.
    return ScopedKey(result == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

ScopedKey& ScopedKey::operator=(ScopedKey&& other) noexcept
{
    // Without this test a self-move would close the key and leave the holder empty.
    if (this != &other) {
        // The old key goes first, since overwriting m_key would leak its handle.
        Close();
        m_key = other.Release();
    }
    return *this;
}

ScopedKey ScopedKey::Open(HKEY parent, std::string_view subKey, long* error)
{
    HKEY key = nullptr;
    const long result = RegOpenKeyEx(parent, subKey, &key);
    return Opened(result, key, error);
}

ScopedKey ScopedKey::Create(HKEY parent, std::string_view subKey, long* error)
{
    HKEY key = nullptr;
    const long result = RegCreateKeyEx(parent, subKey, &key);
    return Opened(result, key, error);
}

HKEY ScopedKey::Release() noexcept
{
    return std::exchange(m_key, nullptr);
}

void ScopedKey::Close() noexcept
{
    // Closing fails only for a handle the store dropped (CloseStore): nothing is left to free.
    if (m_key != nullptr)
        (void)RegCloseKey(std::exchange(m_key, nullptr));
}

}  // namespace zl::reg
