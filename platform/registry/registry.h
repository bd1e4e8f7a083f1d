#pragma once

// The registry store: Win32's registry calls over one SQLite database per user.
// Key and value names are case-insensitive and keep their case; results are Win32 error codes.

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::reg {

struct KeyHandle;
using HKEY = KeyHandle*;

// The predefined roots; never closed. All three live in the user's one database: the program
// writes its machine-wide entries (URL handlers, registration) as the user it runs as.
extern HKEY const HKEY_CURRENT_USER;
extern HKEY const HKEY_LOCAL_MACHINE;
extern HKEY const HKEY_CLASSES_ROOT;

inline constexpr long ERROR_SUCCESS = 0;
inline constexpr long ERROR_FILE_NOT_FOUND = 2;
inline constexpr long ERROR_ACCESS_DENIED = 5;
inline constexpr long ERROR_INVALID_HANDLE = 6;
inline constexpr long ERROR_INVALID_PARAMETER = 87;
inline constexpr long ERROR_MORE_DATA = 234;
inline constexpr long ERROR_NO_MORE_ITEMS = 259;
inline constexpr long ERROR_REGISTRY_CORRUPT = 1015;
inline constexpr long ERROR_REGISTRY_IO_FAILED = 1016;
inline constexpr long ERROR_KEY_DELETED = 1018;

inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_BINARY = 3;
inline constexpr std::uint32_t REG_DWORD = 4;

// Opens `subKey` below `parent`, creating it and its missing parents. Leading backslashes are
// skipped; an empty sub-key opens `parent` again. `created`, when given, tells whether it was new.
[[nodiscard]] long RegCreateKeyEx(HKEY parent, std::string_view subKey, HKEY* result,
                                  bool* created = nullptr);
// Opens an existing key; ERROR_FILE_NOT_FOUND when it is missing.
[[nodiscard]] long RegOpenKeyEx(HKEY parent, std::string_view subKey, HKEY* result);
[[nodiscard]] long RegCloseKey(HKEY key);

// With data == nullptr only the type and size are given. A short buffer gives ERROR_MORE_DATA
// with the size needed in *size. An empty name is the key's unnamed (default) value.
[[nodiscard]] long RegQueryValueEx(HKEY key, std::string_view name, std::uint32_t* type,
                                   std::uint8_t* data, std::uint32_t* size);
[[nodiscard]] long RegSetValueEx(HKEY key, std::string_view name, std::uint32_t type,
                                 const std::uint8_t* data, std::uint32_t size);
// Sets the unnamed value of `subKey` (created when missing) to a REG_SZ text.
[[nodiscard]] long RegSetValue(HKEY key, std::string_view subKey, std::string_view text);
[[nodiscard]] long RegDeleteValue(HKEY key, std::string_view name);

// Sub-keys enumerate in case-insensitive name order, values in creation order;
// ERROR_NO_MORE_ITEMS past the end.
[[nodiscard]] long RegEnumKeyEx(HKEY key, std::uint32_t index, std::string* name);
[[nodiscard]] long RegEnumValue(HKEY key, std::uint32_t index, std::string* name);

// Fails with ERROR_ACCESS_DENIED while the key still has sub-keys.
[[nodiscard]] long RegDeleteKey(HKEY parent, std::string_view subKey);

// Closes the database and every open handle; the next call opens it again, from
// ZEPHLINE_REGISTRY as it is then. For tests, and for a program that changes the path.
void CloseStore();

}  // namespace zl::reg
