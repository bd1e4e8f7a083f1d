#pragma once

// What the application object knows of itself that lower layers need: its name, its profile in
// the registry and the folder it was started from; and MFC's profile functions on that profile.

#include "platform/registry/scoped_key.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl {

class AppContext {
public:
    // The program folder starts as the folder of /proc/self/exe.
    explicit AppContext(std::string appName = {});

    // MFC's AfxGetAppName: "FTP" in the browser.
    const std::string& appName() const { return m_appName; }
    void setAppName(std::string name) { m_appName = std::move(name); }

    // MFC's SetRegistryKey: the profile becomes HKEY_CURRENT_USER\Software\<key>\<application
    // name>, one sub-key per section. The program passes "<company>\<product>\CurrentVersion".
    void SetRegistryKey(std::string_view key) { m_registryKey = key; }
    // Empty until SetRegistryKey: then there is no profile and the profile functions give their
    // defaults or fail, touching nothing (MFC would fall back to an .INI file; we have none).
    const std::string& registryKey() const { return m_registryKey; }
    // The profile's path below HKEY_CURRENT_USER, or "" without a registry key.
    std::string profileKeyPath() const;

    // Absolute, without a trailing slash; "" when unknown.
    const std::string& programFolder() const { return m_programFolder; }
    void setProgramFolder(std::string folder) { m_programFolder = std::move(folder); }

    // MFC's GetAppRegistryKey and GetSectionKey: the key opened, and created when missing; empty
    // without a registry key or when the store refuses.
    [[nodiscard]] reg::ScopedKey GetAppRegistryKey() const;
    [[nodiscard]] reg::ScopedKey GetSectionKey(std::string_view section) const;

    // Integers are REG_DWORD values, texts REG_SZ values with their terminating zero. A value of
    // another type reads as missing, as does any value when there is no profile.
    [[nodiscard]] std::uint32_t GetProfileInt(std::string_view section, std::string_view entry,
                                              int defaultValue) const;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value) const;
    [[nodiscard]] std::string GetProfileString(std::string_view section, std::string_view entry,
                                               std::string_view defaultValue = {}) const;
    bool WriteProfileString(std::string_view section, std::string_view entry,
                            std::string_view value) const;

    // REG_BINARY values. GetProfileBinary succeeds only for a value of that type; `data` then
    // holds its bytes.
    [[nodiscard]] bool GetProfileBinary(std::string_view section, std::string_view entry,
                                        std::vector<std::uint8_t>* data) const;
    bool WriteProfileBinary(std::string_view section, std::string_view entry,
                            const std::uint8_t* data, std::uint32_t size) const;

private:
    bool readValue(std::string_view section, std::string_view entry, std::uint32_t* type,
                   std::vector<std::uint8_t>* data) const;
    bool writeValue(std::string_view section, std::string_view entry, std::uint32_t type,
                    const std::uint8_t* data, std::uint32_t size) const;

    std::string m_appName;
    std::string m_registryKey;
    std::string m_programFolder;
};

// The process's one context: start-up fills it in before anything reads the profile, and a
// test assigns a fresh one.
AppContext& appContext();

}  // namespace zl
