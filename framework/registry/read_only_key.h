#pragma once

// A registry key opened only to read: unlike CRegistryKey it never creates what is missing, so
// looking through keys that other programs write leaves no trace behind.

#include "platform/registry/scoped_key.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zl::fw {

class ReadOnlyKey {
public:
    // Nothing when the key does not exist.
    [[nodiscard]] static std::optional<ReadOnlyKey> Open(zl::reg::HKEY parent,
                                                         std::string_view path);
    ReadOnlyKey(ReadOnlyKey&& other) noexcept = default;
    ReadOnlyKey& operator=(ReadOnlyKey&&) = delete;

    // The text of a REG_SZ or REG_EXPAND_SZ value up to its first NUL; "" when it is missing or of
    // another type. An empty name reads the unnamed value.
    [[nodiscard]] std::string String(std::string_view name) const;
    [[nodiscard]] bool EnumKey(int index, std::string& name) const;
    [[nodiscard]] bool EnumValue(int index, std::string& name) const;
    [[nodiscard]] zl::reg::HKEY Handle() const { return m_key.Get(); }

private:
    explicit ReadOnlyKey(zl::reg::ScopedKey key) : m_key(std::move(key)) {}
    zl::reg::ScopedKey m_key;
};

}  // namespace zl::fw
