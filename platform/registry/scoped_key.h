#pragma once

// An open registry key that closes itself: the one owner of its handle, so that no return path
// can leak it. Opening gives an empty holder (false) when the key cannot be opened.

#include "platform/registry/registry.h"

#include <string_view>

namespace zl::reg {

class ScopedKey {
public:
    ScopedKey() = default;
    // Takes over an open key (closing a predefined root does nothing).
    explicit ScopedKey(HKEY key) noexcept : m_key(key) {}
    ScopedKey(ScopedKey&& other) noexcept : m_key(other.Release()) {}
    ScopedKey& operator=(ScopedKey&& other) noexcept;
    ScopedKey(const ScopedKey&) = delete;
    ScopedKey& operator=(const ScopedKey&) = delete;
    ~ScopedKey() { Close(); }

    // RegOpenKeyEx: an existing key only. `error`, when given, receives the call's result.
    [[nodiscard]] static ScopedKey Open(HKEY parent, std::string_view subKey,
                                        long* error = nullptr);
    // RegCreateKeyEx: opened, and created with its missing parents.
    [[nodiscard]] static ScopedKey Create(HKEY parent, std::string_view subKey,
                                          long* error = nullptr);

    [[nodiscard]] HKEY Get() const { return m_key; }
    explicit operator bool() const { return m_key != nullptr; }
    // Gives the handle up to the caller, who then closes it.
    [[nodiscard]] HKEY Release() noexcept;

private:
    void Close() noexcept;

    HKEY m_key = nullptr;
};

}  // namespace zl::reg
