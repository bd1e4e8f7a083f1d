#pragma once

// Typed access to one registry key, for one task. Every operation opens (creating when
// missing) the key the object currently points at, does one thing and closes it again, so no
// handle outlives a call. Failed registry calls are traced with their error code and give an
// empty result ("", 0, null, false).

#include "platform/module/module.h"
#include "platform/registry/registry.h"
#include "platform/registry/scoped_key.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zl::fw {

class CRegistryKey {
public:
    using HKEY = zl::reg::HKEY;
    using HINSTANCE = zl::HINSTANCE;

    // The sections of the suite's key "SOFTWARE\<company>\<product>\CurrentVersion\".
    enum Section { General = 0, Clsid = 1, Schemes = 2, UrlTypes = 3, Named = 4 };

    // The suite's key followed by the section's name (or by `name` for Named); any other
    // section leaves the path ending in a backslash.
    CRegistryKey(HKEY root, int section, std::string_view name = {});
    // The suite's key followed by the application's name: the program's profile.
    explicit CRegistryKey(HKEY root);
    CRegistryKey(HKEY root, std::string path);
    // The copy starts at the other object's current path.
    CRegistryKey(const CRegistryKey& other);
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // "\" returns to the base path, "\name" goes to base + "\name", "name" (or "") goes
    // below the current path. Nothing is opened.
    void SetSubKey(std::string_view sub);
    // Creates (or opens) the key as SetSubKey forms it ("\" is not special here) and then
    // moves there whether or not that succeeded.
    bool CreateSubKey(std::string_view sub);

    [[nodiscard]] const std::string& GetString(std::string_view name);
    [[nodiscard]] const std::string& GetString();
    [[nodiscard]] const std::string& GetString(unsigned id, HINSTANCE module);
    [[nodiscard]] std::uint32_t GetDWORD(std::string_view name);
    [[nodiscard]] std::uint32_t GetDWORD();
    [[nodiscard]] std::uint32_t GetDWORD(unsigned id, HINSTANCE module);
    // Null and *size 0 when the value is missing or not REG_BINARY.
    [[nodiscard]] std::unique_ptr<std::uint8_t[]> GetBinary(std::string_view name,
                                                            std::uint32_t* size = nullptr);
    [[nodiscard]] std::unique_ptr<std::uint8_t[]> GetBinary(std::uint32_t* size = nullptr);
    [[nodiscard]] std::unique_ptr<std::uint8_t[]> GetBinary(unsigned id, std::uint32_t* size,
                                                            HINSTANCE module);

    // A text is written with its terminating zero.
    void SetString(std::string_view name, std::string_view value);
    void SetString(std::string_view value);
    void SetString(unsigned id, std::string_view value, HINSTANCE module);
    void SetDWORD(std::string_view name, std::uint32_t value);
    void SetDWORD(std::uint32_t value);
    void SetDWORD(unsigned id, std::uint32_t value, HINSTANCE module);
    void SetBinary(std::string_view name, const void* data, std::uint32_t size);
    void SetBinary(const void* data, std::uint32_t size);
    void SetBinary(unsigned id, const void* data, std::uint32_t size, HINSTANCE module);

    [[nodiscard]] bool ValueExists(std::string_view name);
    [[nodiscard]] bool ValueExists(unsigned id, HINSTANCE module);
    bool DeleteValue(std::string_view name);

    [[nodiscard]] bool EnumKeys(int index, std::string& name);
    [[nodiscard]] bool EnumValues(int index, std::string& name);
    [[nodiscard]] bool KeyExists(std::string_view sub);
    [[nodiscard]] bool KeyExists(unsigned id, HINSTANCE module);
    // Deletes the sub-key with everything below it.
    bool DeleteSubKey(std::string_view sub);
    // Deletes `sub` below the open key `parent` with everything below it.
    bool DeleteTree(HKEY parent, std::string_view sub);

    [[nodiscard]] const std::string& BaseKey() const { return m_strBaseKey; }
    [[nodiscard]] const std::string& CurrentKey() const { return m_strCurrentKey; }

private:
    struct RawValue {
        std::unique_ptr<std::uint8_t[]> data;
        std::uint32_t type = 0;
        std::uint32_t size = 0;
    };

    // The current key, created when missing; empty (and traced) when it cannot be opened.
    [[nodiscard]] zl::reg::ScopedKey OpenKey();
    // Reads any value; data is null when it cannot be read. "" is the unnamed value.
    [[nodiscard]] RawValue QueryRaw(std::string_view name);
    // No name: the unnamed value.
    void SetRaw(std::optional<std::string_view> name, std::uint32_t type, const void* data,
                std::uint32_t size);
    using EnumCall = long (*)(HKEY, std::uint32_t, std::string*);
    [[nodiscard]] bool EnumAt(int index, std::string& name, EnumCall call, const char* traceFormat);

    std::string m_strBaseKey;
    std::string m_strCurrentKey;
    std::string m_strValue;
    HKEY m_hRootKey;
};

}  // namespace zl::fw
