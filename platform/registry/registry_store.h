#pragma once

// The registry's SQLite database: keys as rows with their parent, values as rows of their key.
// Each call is one transaction, so several processes can share the file; results are Win32
// error codes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace zl::reg {

using KeyId = std::int64_t;

// The roots are rows of their own with fixed ids.
inline constexpr KeyId kClassesRootId = 1;
inline constexpr KeyId kCurrentUserId = 2;
inline constexpr KeyId kLocalMachineId = 3;

struct StoredValue {
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
};

class RegistryStore {
public:
    // Opens the database at `path`. A missing file is created owner-only (and its folder too)
    // before SQLite sees it; a file marked read-only is opened read-only. A file that cannot be
    // opened or fails its integrity check is left exactly as it is and the store refuses every
    // call with the reason.
    explicit RegistryStore(const std::string& path);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // Opens (`create` false) or creates the key at `path` below `parent`.
    [[nodiscard]] long openKey(KeyId parent, const std::vector<std::string_view>& path, bool create,
                               KeyId* key, bool* created = nullptr);
    // Deletes the key at `path` below `parent` (`parent` itself for an empty path) with its values.
    [[nodiscard]] long deleteKey(KeyId parent, const std::vector<std::string_view>& path);

    [[nodiscard]] long queryValue(KeyId key, std::string_view name, StoredValue* value);
    [[nodiscard]] long setValue(KeyId key, std::string_view name, std::uint32_t type,
                                const std::uint8_t* data, std::uint32_t size);
    [[nodiscard]] long deleteValue(KeyId key, std::string_view name);

    [[nodiscard]] long enumKey(KeyId key, std::uint32_t index, std::string* name);
    [[nodiscard]] long enumValue(KeyId key, std::uint32_t index, std::string* name);

private:
    long open(const std::string& path);
    long walk(KeyId parent, const std::vector<std::string_view>& path, bool create, KeyId* key,
              bool* created);
    long checkKey(KeyId key);
    long enumName(const char* sql, KeyId key, std::uint32_t index, std::string* name);
    template <typename Body>
    long transact(bool write, Body body);
    long fail(int sqliteResult);

    sqlite3* m_db = nullptr;
    long m_state = 0;
    bool m_readOnly = false;
};

}  // namespace zl::reg
