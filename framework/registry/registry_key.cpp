/*
 * Reads, writes, lists and deletes registry data at a movable position, held as a root handle, a
 * base path and a current path. No key stays open between calls: each operation gets a fresh
 * handle from OpenKey, which creates the current key if it is missing, so even a read can create
 * it. The typed getters go through QueryRaw and the setters through SetRaw, which trace failures.
 * Getters report failure only as an empty or zero result, and setters return nothing.
 */
#include "framework/registry/registry_key.h"

#include "framework/registry/registry_names.h"
#include "framework/registry/registry_trace.h"
#include "framework/resource/res_string.h"
#include "platform/app/app_context.h"

#include <cstring>

namespace zl::fw {

using namespace zl::reg;

namespace {

std::string SuiteKey()
{
    // Ends in a backslash so that a section or application name can be appended directly.
    return "SOFTWARE\\" + g_strCompany + "\\" + g_strProduct + "\\CurrentVersion\\";
}

std::string SectionName(int section, std::string_view name)
{
    switch (section) {
    case CRegistryKey::General: return "General";
    case CRegistryKey::Clsid: return "CLSID";
    case CRegistryKey::Schemes: return "Schemes";
    case CRegistryKey::UrlTypes: return "URLTypes";
    case CRegistryKey::Named: return std::string(name);
    // An unlisted section adds nothing, which leaves the path at the suite key.
    default: return {};
    }
}

// Joining an empty base path and a subkey gives a path such as "\Sub"; the registry calls get it
// as "Sub", relative to the root handle.
std::string_view SkipBackslashes(std::string_view path)
{
    while (!path.empty() && path.front() == '\\')
        path.remove_prefix(1);
    return path;
}

bool StartsWithBackslash(std::string_view sub)
{
    return !sub.empty() && sub.front() == '\\';
}

// The text with its terminating zero, as REG_SZ stores it.
std::string WithZero(std::string_view value)
{
    std::string text(value);
    text.push_back('\0');
    return text;
}

}  // namespace

CRegistryKey::CRegistryKey(HKEY root, int section, std::string_view name)
    : CRegistryKey(root, SuiteKey() + SectionName(section, name))
{
}

CRegistryKey::CRegistryKey(HKEY root) : CRegistryKey(root, SuiteKey() + zl::appContext().appName())
{
}

CRegistryKey::CRegistryKey(HKEY root, std::string path)
    : m_strBaseKey(std::move(path)), m_strCurrentKey(m_strBaseKey), m_hRootKey(root)
{
}

// The copy takes the other object's current key as its own base, so "\" in the copy leads back to
// where the original stood when it was copied, not to the original's base.
CRegistryKey::CRegistryKey(const CRegistryKey& other)
    : CRegistryKey(other.m_hRootKey, other.m_strCurrentKey)
{
}

// A leading backslash counts from the base key, anything else from the current key. With base
// "A\B" and current "A\B\C", "D" leads to "A\B\C\D", "\D" to "A\B\D", and "\" back to "A\B". Only
// the path changes; the registry is not touched.
void CRegistryKey::SetSubKey(std::string_view sub)
{
    if (StartsWithBackslash(sub))
        m_strCurrentKey = sub == "\\" ? m_strBaseKey : m_strBaseKey + std::string(sub);
    else
        m_strCurrentKey = m_strCurrentKey + "\\" + std::string(sub);
}

bool CRegistryKey::CreateSubKey(std::string_view sub)
{
    const std::string path = StartsWithBackslash(sub) ? m_strBaseKey + std::string(sub)
                                                      : m_strCurrentKey + "\\" + std::string(sub);
    long error = ERROR_SUCCESS;
    if (!ScopedKey::Create(m_hRootKey, SkipBackslashes(path), &error))
        TraceRegistryError("Error %lX creating \"%s\"", error, path.c_str());
    // The position moves to the new path whether or not the key could be created, so the return
    // value has to be checked before relying on it.
    SetSubKey(sub);
    return error == ERROR_SUCCESS;
}

ScopedKey CRegistryKey::OpenKey()
{
    long error = ERROR_SUCCESS;
    ScopedKey key = ScopedKey::Create(m_hRootKey, SkipBackslashes(m_strCurrentKey), &error);
    if (!key)
        TraceRegistryError("Error %lX opening \"%s\"", error, m_strCurrentKey.c_str());
    return key;
}

// Asks for the size first and then for the bytes. Null data means failure; a stored value of
// length zero still gets a non-null buffer, so the two can be told apart.
CRegistryKey::RawValue CRegistryKey::QueryRaw(std::string_view name)
{
    RawValue value;
    const ScopedKey key = OpenKey();
    if (!key)
        return value;
    long error = RegQueryValueEx(key.Get(), name, &value.type, nullptr, &value.size);
    if (error == ERROR_SUCCESS) {
        value.data = std::make_unique<std::uint8_t[]>(value.size);
        error = RegQueryValueEx(key.Get(), name, &value.type, value.data.get(), &value.size);
    }
    if (error != ERROR_SUCCESS) {
        // Resets type and size together with the data, so a failure in the second query cannot
        // leave a size without its bytes.
        value = {};
        TraceRegistryError("Error %lX reading \"%s\" in \"%s\"", error, std::string(name).c_str(),
                           m_strCurrentKey.c_str());
    }
    return value;
}

// No name at all means the key's default value. Text for it goes through RegSetValue, while every
// named value and the other types go through RegSetValueEx.
void CRegistryKey::SetRaw(std::optional<std::string_view> name, std::uint32_t type,
                          const void* data, std::uint32_t size)
{
    const ScopedKey key = OpenKey();
    if (!key)
        return;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    long error;
    // RegSetValue is given the text without its terminating zero: "abc" arrives here with size 4
    // and is passed on as 3 characters. The test for size 0 keeps the subtraction from wrapping
    // round.
    if (name)
        error = RegSetValueEx(key.Get(), *name, type, bytes, size);
    else if (type == REG_SZ)
        error = RegSetValue(
            key.Get(), "",
            std::string_view(reinterpret_cast<const char*>(bytes), size > 0 ? size - 1 : 0));
    else
        // The default-value call takes text only; other types go to the unnamed value as they are.
        error = RegSetValueEx(key.Get(), "", type, bytes, size);
    if (error != ERROR_SUCCESS)
        TraceRegistryError("Error %lX writing \"%s\" in \"%s\"", error,
                           std::string(name.value_or("")).c_str(), m_strCurrentKey.c_str());
}

// The result refers to m_strValue, which the next GetString on this object overwrites, so a caller
// that needs two values at once must copy the first. Types other than REG_SZ, REG_EXPAND_SZ
// included, give an empty string.
const std::string& CRegistryKey::GetString(std::string_view name)
{
    m_strValue.clear();
    const RawValue value = QueryRaw(name);
    if (value.data && value.type == REG_SZ) {
        // The stored text need not end in its zero: take no byte beyond the value.
        const char* text = reinterpret_cast<const char*>(value.data.get());
        m_strValue.assign(text, strnlen(text, value.size));
    }
    return m_strValue;
}

const std::string& CRegistryKey::GetString()
{
    // An empty name addresses the key's unnamed value; the other getters without a name do the
    // same.
    return GetString(std::string_view());
}

const std::string& CRegistryKey::GetString(unsigned id, HINSTANCE module)
{
    return GetString(LoadResString(module, id));
}

// Returns 0 for a value that is missing, too short or of another type, which looks the same as a
// stored 0. ValueExists tells a missing value from a stored one.
std::uint32_t CRegistryKey::GetDWORD(std::string_view name)
{
    const RawValue value = QueryRaw(name);
    std::uint32_t number = 0;
    if (value.data && value.type == REG_DWORD && value.size >= sizeof number)
        std::memcpy(&number, value.data.get(), sizeof number);
    return number;
}

std::uint32_t CRegistryKey::GetDWORD()
{
    return GetDWORD(std::string_view());
}

std::uint32_t CRegistryKey::GetDWORD(unsigned id, HINSTANCE module)
{
    return GetDWORD(LoadResString(module, id));
}

// The caller owns the returned bytes. On failure or another type the pointer is null and the size
// 0; an empty binary value also has size 0 but a non-null pointer.
std::unique_ptr<std::uint8_t[]> CRegistryKey::GetBinary(std::string_view name, std::uint32_t* size)
{
    RawValue value = QueryRaw(name);
    if (value.type != REG_BINARY)
        value = {};
    if (size)
        *size = value.size;
    // The move is required: a unique_ptr cannot be copied, and a member of a local object is not
    // moved implicitly on return.
    return std::move(value.data);
}

std::unique_ptr<std::uint8_t[]> CRegistryKey::GetBinary(std::uint32_t* size)
{
    return GetBinary(std::string_view(), size);
}

std::unique_ptr<std::uint8_t[]> CRegistryKey::GetBinary(unsigned id, std::uint32_t* size,
                                                        HINSTANCE module)
{
    return GetBinary(LoadResString(module, id), size);
}

void CRegistryKey::SetString(std::string_view name, std::string_view value)
{
    // The terminating zero is part of the stored size, so "abc" is written as 4 bytes.
    const std::string text = WithZero(value);
    SetRaw(name, REG_SZ, text.data(), static_cast<std::uint32_t>(text.size()));
}

void CRegistryKey::SetString(std::string_view value)
{
    const std::string text = WithZero(value);
    SetRaw(std::nullopt, REG_SZ, text.data(), static_cast<std::uint32_t>(text.size()));
}

void CRegistryKey::SetString(unsigned id, std::string_view value, HINSTANCE module)
{
    SetString(LoadResString(module, id), value);
}

void CRegistryKey::SetDWORD(std::string_view name, std::uint32_t value)
{
    SetRaw(name, REG_DWORD, &value, sizeof value);
}

// With one argument the number is the data for the default value. With two, the first is a string
// id that supplies the value's name: SetDWORD(5u, 7u) stores 7 under the name loaded for id 5.
void CRegistryKey::SetDWORD(std::uint32_t value)
{
    SetRaw(std::nullopt, REG_DWORD, &value, sizeof value);
}

void CRegistryKey::SetDWORD(unsigned id, std::uint32_t value, HINSTANCE module)
{
    SetDWORD(LoadResString(module, id), value);
}

void CRegistryKey::SetBinary(std::string_view name, const void* data, std::uint32_t size)
{
    SetRaw(name, REG_BINARY, data, size);
}

void CRegistryKey::SetBinary(const void* data, std::uint32_t size)
{
    SetRaw(std::nullopt, REG_BINARY, data, size);
}

void CRegistryKey::SetBinary(unsigned id, const void* data, std::uint32_t size, HINSTANCE module)
{
    SetBinary(LoadResString(module, id), data, size);
}

bool CRegistryKey::ValueExists(std::string_view name)
{
    const ScopedKey key = OpenKey();
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // A null data pointer asks only whether the value is there. A missing value is an ordinary
    // answer here and is not traced.
    return key && RegQueryValueEx(key.Get(), name, &type, nullptr, &size) == ERROR_SUCCESS;
}

bool CRegistryKey::ValueExists(unsigned id, HINSTANCE module)
{
    return ValueExists(LoadResString(module, id));
}

bool CRegistryKey::DeleteValue(std::string_view name)
{
    const ScopedKey key = OpenKey();
    if (!key)
        return false;
    const long error = RegDeleteValue(key.Get(), name);
    if (error != ERROR_SUCCESS)
        TraceRegistryError("Error %lX deleting item \"%s\"", error, std::string(name).c_str());
    return error == ERROR_SUCCESS;
}

bool CRegistryKey::EnumKeys(int index, std::string& name)
{
    return EnumAt(index, name, RegEnumKeyEx, "Error %lX enumerating keys in \"%s\"");
}

bool CRegistryKey::EnumValues(int index, std::string& name)
{
    return EnumAt(index, name, RegEnumValue, "Error %lX enumerating items in \"%s\"");
}

// Shared by both listings, which differ only in the registry call and the trace text. The key is
// opened anew for each index, so deleting entries between calls shifts the later ones down.
bool CRegistryKey::EnumAt(int index, std::string& name, EnumCall call, const char* traceFormat)
{
    if (index < 0)
        return false;
    const ScopedKey key = OpenKey();
    if (!key)
        return false;
    std::string found;
    const long error = call(key.Get(), static_cast<std::uint32_t>(index), &found);
    // The caller's name is replaced only on success. Running out of items is the normal end of a
    // listing and is not traced.
    if (error == ERROR_SUCCESS)
        name = std::move(found);
    else if (error != ERROR_NO_MORE_ITEMS)
        TraceRegistryError(traceFormat, error, m_strCurrentKey.c_str());
    return error == ERROR_SUCCESS;
}

bool CRegistryKey::KeyExists(std::string_view sub)
{
    const ScopedKey key = OpenKey();
    // Looks below the current key with Open, so the subkey being asked about is not created by the
    // question.
    return key && ScopedKey::Open(key.Get(), SkipBackslashes(sub));
}

bool CRegistryKey::KeyExists(unsigned id, HINSTANCE module)
{
    return KeyExists(LoadResString(module, id));
}

bool CRegistryKey::DeleteSubKey(std::string_view sub)
{
    const ScopedKey key = OpenKey();
    if (!key)
        return false;
    const long error = RegDeleteKey(key.Get(), sub);
    // DeleteTree runs only if the plain delete fails. If both fail, the error traced is the one
    // from the first attempt.
    const bool deleted = error == ERROR_SUCCESS || DeleteTree(key.Get(), sub);
    if (!deleted)
        TraceRegistryError("Error %lX deleting subkey \"%s\"", error, std::string(sub).c_str());
    return deleted;
}

// Empties the key and then deletes it. DeleteSubKey and this method call each other, one level
// deeper for each nested key that a plain delete cannot remove. A failure ends the walk at once,
// and what was deleted before it stays deleted.
bool CRegistryKey::DeleteTree(HKEY parent, std::string_view sub)
{
    // Walking a missing key would create it (every operation opens with create), and then
    // deleting it would report success for a key that never was.
    if (!ScopedKey::Open(parent, SkipBackslashes(sub)))
        return false;

    CRegistryKey tree(parent, std::string(sub));
    std::string name;
    // The index stays 0 because each deletion moves the rest down: after A goes from A, B, C, B is
    // at 0, whereas a rising index would skip it. Leaving on a failed delete is what keeps the
    // loop from meeting the same key for ever.
    while (tree.EnumKeys(0, name)) {
        if (!tree.DeleteSubKey(name))
            return false;
    }
    while (tree.EnumValues(0, name)) {
        if (!tree.DeleteValue(name))
            return false;
    }
    // The key has neither subkeys nor values left by now, so the plain delete is tried again.
    return RegDeleteKey(parent, sub) == ERROR_SUCCESS;
}

}  // namespace zl::fw
