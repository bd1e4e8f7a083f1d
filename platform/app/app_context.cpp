/*
 * Turns a section and an entry name into a typed registry value and back. The typed getters and
 * setters convert between C++ values and raw bytes and leave the registry access to readValue and
 * writeValue, which open the section's key anew for each call. An empty registry key stops the
 * chain at profileKeyPath, and the failure travels outward as an empty key, then false, then the
 * caller's default. Neither keys nor values are cached, so a changed registry key or application
 * name takes effect with the next call.
 */
#include "platform/app/app_context.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace zl {

namespace {

std::string folderOfExecutable()
{
    // With an error_code, read_symlink reports failure instead of throwing, so an unreadable link
    // gives an empty folder rather than a context that cannot be constructed.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

}  // namespace

AppContext::AppContext(std::string appName)
    : m_appName(std::move(appName)), m_programFolder(folderOfExecutable())
{
}

std::string AppContext::profileKeyPath() const
{
    if (m_registryKey.empty())
        return {};
    return "Software\\" + m_registryKey + "\\" + m_appName;
}

reg::ScopedKey AppContext::GetAppRegistryKey() const
{
    const std::string path = profileKeyPath();
    if (path.empty())
        return {};
    return reg::ScopedKey::Create(reg::HKEY_CURRENT_USER, path);
}

reg::ScopedKey AppContext::GetSectionKey(std::string_view section) const
{
    const reg::ScopedKey app = GetAppRegistryKey();
    if (!app)
        return {};
    return reg::ScopedKey::Create(app.Get(), section);
}

bool AppContext::readValue(std::string_view section, std::string_view entry, std::uint32_t* type,
                           std::vector<std::uint8_t>* data) const
{
    // Opening the section also creates it, so even a read can leave an empty key behind.
    const reg::ScopedKey key = GetSectionKey(section);
    if (!key)
        return false;
    // With a null buffer the call reports only the type and the size; the second call fetches the
    // bytes and the type again, so that both describe the same value.
    std::uint32_t size = 0;
    long error = reg::RegQueryValueEx(key.Get(), entry, type, nullptr, &size);
    if (error == reg::ERROR_SUCCESS) {
        // Another process may change the value in between: a longer one gives ERROR_MORE_DATA,
        // a shorter one its own size.
        data->resize(size);
        error = reg::RegQueryValueEx(key.Get(), entry, type, data->data(), &size);
        data->resize(size);
    }
    return error == reg::ERROR_SUCCESS;
}

bool AppContext::writeValue(std::string_view section, std::string_view entry, std::uint32_t type,
                            const std::uint8_t* data, std::uint32_t size) const
{
    const reg::ScopedKey key = GetSectionKey(section);
    return key && reg::RegSetValueEx(key.Get(), entry, type, data, size) == reg::ERROR_SUCCESS;
}

std::uint32_t AppContext::GetProfileInt(std::string_view section, std::string_view entry,
                                        int defaultValue) const
{
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    // The size test protects the four-byte copy below from a REG_DWORD value stored with fewer
    // bytes.
    if (!readValue(section, entry, &type, &data) || type != reg::REG_DWORD || data.size() != 4)
        return static_cast<std::uint32_t>(defaultValue);
    // The bytes are taken in the machine's own order, matching the copy in WriteProfileInt. A
    // stored -1 comes back as 0xFFFFFFFF, which is -1 again once cast to int.
    std::uint32_t value = 0;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

bool AppContext::WriteProfileInt(std::string_view section, std::string_view entry, int value) const
{
    auto dword = static_cast<std::uint32_t>(value);
    std::uint8_t data[sizeof dword];
    std::memcpy(data, &dword, sizeof dword);
    return writeValue(section, entry, reg::REG_DWORD, data, sizeof data);
}

std::string AppContext::GetProfileString(std::string_view section, std::string_view entry,
                                         std::string_view defaultValue) const
{
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    if (!readValue(section, entry, &type, &data) || type != reg::REG_SZ)
        return std::string(defaultValue);
    // The text ends at its terminating zero, or at the value's end when it has none.
    std::string text(data.begin(), data.end());
    return text.substr(0, text.find('\0'));
}

bool AppContext::WriteProfileString(std::string_view section, std::string_view entry,
                                    std::string_view value) const
{
    // A string_view need not end in a zero, so the copy supplies one and the size counts it: "FTP"
    // is written as 4 bytes.
    std::string text(value);
    return writeValue(section, entry, reg::REG_SZ,
                      reinterpret_cast<const std::uint8_t*>(text.c_str()),
                      static_cast<std::uint32_t>(text.size() + 1));
}

bool AppContext::GetProfileBinary(std::string_view section, std::string_view entry,
                                  std::vector<std::uint8_t>* data) const
{
    std::uint32_t type = 0;
    // Reading into a local vector leaves the caller's *data unchanged on failure, even when a
    // value of another type was fetched.
    std::vector<std::uint8_t> bytes;
    if (!data || !readValue(section, entry, &type, &bytes) || type != reg::REG_BINARY)
        return false;
    *data = std::move(bytes);
    return true;
}

bool AppContext::WriteProfileBinary(std::string_view section, std::string_view entry,
                                    const std::uint8_t* data, std::uint32_t size) const
{
    return writeValue(section, entry, reg::REG_BINARY, data, size);
}

AppContext& appContext()
{
    // Built on the first call, so other static objects can use it during their own initialisation.
    static AppContext context;
    return context;
}

}  // namespace zl
