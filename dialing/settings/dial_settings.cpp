/*
 * Reads and writes single numbers and texts as named values under one per-user registry key. Both
 * readers go through ReadValue and then check the stored type, so a missing key, a missing value
 * and a value of another type all look the same to the caller. The writers drop the result of the
 * write, so a failure goes unreported. Nothing is cached: each call opens the key anew.
 */
#include "dialing/settings/dial_settings.h"

#include "platform/registry/scoped_key.h"

#include <vector>

namespace zl::dialing {

namespace {

constexpr const char* kSettingsKey = "Software\\Quillon\\VRELDIALC";

// The value's type and bytes; false when it cannot be read.
bool ReadValue(std::string_view name, std::uint32_t* type, std::vector<std::uint8_t>* bytes)
{
    const reg::ScopedKey key = reg::ScopedKey::Open(reg::HKEY_CURRENT_USER, kSettingsKey);
    if (!key)
        return false;
    // With no buffer, the first query only tells the type and size; the second fetches the bytes.
    std::uint32_t size = 0;
    bool read = reg::RegQueryValueEx(key.Get(), name, type, nullptr, &size) == reg::ERROR_SUCCESS;
    if (read) {
        bytes->resize(size);
        read = reg::RegQueryValueEx(key.Get(), name, type, bytes->data(), &size) ==
               reg::ERROR_SUCCESS;
        // The second query puts the number of bytes it wrote into `size`, so a value that shrank
        // between the two queries leaves no padding at the end.
        bytes->resize(size);
    }
    return read;
}

}  // namespace

bool ReadDwordSetting(std::string_view name, std::uint32_t* value)
{
    std::uint32_t type = 0;
    std::vector<std::uint8_t> bytes;
    // The size test guards the four indexed reads below.
    if (!ReadValue(name, &type, &bytes) || type != reg::REG_DWORD || bytes.size() != 4)
        return false;
    *value = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
             static_cast<std::uint32_t>(bytes[2]) << 16 |
             static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

void WriteDwordSetting(std::string_view name, std::uint32_t value)
{
    const reg::ScopedKey key = reg::ScopedKey::Create(reg::HKEY_CURRENT_USER, kSettingsKey);
    if (!key)
        return;
    // Low byte first, matching ReadDwordSetting: 258 is stored as 2, 1, 0, 0 whatever the byte
    // order of the machine.
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    static_cast<void>(reg::RegSetValueEx(key.Get(), name, reg::REG_DWORD, bytes, sizeof bytes));
}

std::string ReadStringSetting(std::string_view name)
{
    std::uint32_t type = 0;
    std::vector<std::uint8_t> bytes;
    if (!ReadValue(name, &type, &bytes) || type != reg::REG_SZ)
        return {};
    std::string text(bytes.begin(), bytes.end());
    // Stored text normally includes its terminating zero, which must not end up inside the string.
    // Text without one is kept whole.
    if (const std::size_t end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

void WriteStringSetting(std::string_view name, const std::string& value)
{
    const reg::ScopedKey key = reg::ScopedKey::Create(reg::HKEY_CURRENT_USER, kSettingsKey);
    if (!key)
        return;
    // The extra byte is the terminating zero that c_str() supplies: "ab" is written as three
    // bytes.
    static_cast<void>(reg::RegSetValueEx(key.Get(), name, reg::REG_SZ,
                                         reinterpret_cast<const std::uint8_t*>(value.c_str()),
                                         static_cast<std::uint32_t>(value.size() + 1)));
}

}  // namespace zl::dialing
