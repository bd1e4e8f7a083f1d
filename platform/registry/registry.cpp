/*
 * Puts Win32-style registry calls on top of a RegistryStore. A call turns its handle into a key id
 * and then runs one or more store operations on that id, holding a single mutex throughout, so the
 * handle table and the database connection are never used by two threads at once. The store is
 * opened by the first call that gets past its handle check, and stays open until CloseStore drops
 * it together with the opened handles.
 */
#include "platform/registry/registry.h"

#include "platform/registry/key_path.h"
#include "platform/registry/registry_store.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace zl::reg {

// Only the three roots are real objects of this type. Any other HKEY is a serial number cast to a
// pointer and must not be dereferenced.
struct KeyHandle {
    KeyId key;
};

namespace {

KeyHandle classesRoot{kClassesRootId};
KeyHandle currentUser{kCurrentUserId};
KeyHandle localMachine{kLocalMachineId};

// ZEPHLINE_REGISTRY, else the XDG config folder (~/.config when unset).
std::string storePath()
{
    if (const char* path = std::getenv("ZEPHLINE_REGISTRY"); path && *path)
        return path;
    // When neither variable is usable the path stays empty, and the store then answers its
    // operations with ERROR_REGISTRY_IO_FAILED.
    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::string(home) + "/.config";
    else
        return {};
    return config + "/zephline/registry.db";
}

// Opened handles are serial numbers, never addresses and never reused, so a closed or stale
// handle is looked up and refused instead of being followed.
class Registry {
public:
    std::mutex mutex;

    // The caller holds `mutex`. A store that failed to open is kept as well and goes on returning
    // its error; only close() leads to another attempt.
    RegistryStore& store()
    {
        if (!m_store)
            m_store = std::make_unique<RegistryStore>(storePath());
        return *m_store;
    }

    void close()
    {
        // m_nextSerial is not reset, so a handle from before the close cannot match one given out
        // afterwards.
        m_handles.clear();
        m_store.reset();
    }

    HKEY add(KeyId key)
    {
        std::uintptr_t serial = m_nextSerial++;
        m_handles.emplace(serial, key);
        return reinterpret_cast<HKEY>(serial);
    }

    bool remove(HKEY handle)
    {
        return m_handles.erase(reinterpret_cast<std::uintptr_t>(handle)) > 0;
    }

    bool find(HKEY handle, KeyId* key) const
    {
        // The roots are recognised by address first, because only they may be followed through
        // `handle->key`.
        if (handle == HKEY_CLASSES_ROOT || handle == HKEY_CURRENT_USER ||
            handle == HKEY_LOCAL_MACHINE) {
            *key = handle->key;
            return true;
        }
        auto it = m_handles.find(reinterpret_cast<std::uintptr_t>(handle));
        if (it == m_handles.end())
            return false;
        *key = it->second;
        return true;
    }

private:
    std::unique_ptr<RegistryStore> m_store;
    std::unordered_map<std::uintptr_t, KeyId> m_handles;
    // Starts at 1 so that no opened handle equals a null HKEY.
    std::uintptr_t m_nextSerial = 1;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

long openOrCreate(HKEY parent, std::string_view subKey, bool create, HKEY* result, bool* created)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    KeyId parentKey = 0;
    if (!reg.find(parent, &parentKey))
        return ERROR_INVALID_HANDLE;
    KeyId key = 0;
    long error = reg.store().openKey(parentKey, SplitKeyPath(subKey), create, &key, created);
    if (error == ERROR_SUCCESS)
        *result = reg.add(key);
    return error;
}

// Runs `call` on the store with the key behind `handle`, under the lock.
template <typename Call>
long withKey(HKEY handle, Call call)
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    KeyId key = 0;
    // The handle is checked before store() is called, so a bad one is refused without opening the
    // database.
    if (!reg.find(handle, &key))
        return ERROR_INVALID_HANDLE;
    return call(reg.store(), key);
}

}  // namespace

HKEY const HKEY_CLASSES_ROOT = &classesRoot;
HKEY const HKEY_CURRENT_USER = &currentUser;
HKEY const HKEY_LOCAL_MACHINE = &localMachine;

long RegCreateKeyEx(HKEY parent, std::string_view subKey, HKEY* result, bool* created)
{
    return openOrCreate(parent, subKey, true, result, created);
}

long RegOpenKeyEx(HKEY parent, std::string_view subKey, HKEY* result)
{
    return openOrCreate(parent, subKey, false, result, nullptr);
}

long RegCloseKey(HKEY key)
{
    // Closing a root succeeds and changes nothing; the root stays usable.
    if (key == HKEY_CLASSES_ROOT || key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE)
        return ERROR_SUCCESS;
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

long RegQueryValueEx(HKEY key, std::string_view name, std::uint32_t* type, std::uint8_t* data,
                     std::uint32_t* size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    return withKey(key, [&](RegistryStore& store, KeyId id) {
        StoredValue value;
        if (long error = store.queryValue(id, name, &value); error != ERROR_SUCCESS)
            return error;
        auto needed = static_cast<std::uint32_t>(value.data.size());
        if (type)
            *type = value.type;
        if (!data) {
            if (size)
                *size = needed;
            return ERROR_SUCCESS;
        }
        // A short buffer is left untouched rather than partly filled: with *size 4 and a value of
        // 10 bytes, nothing is copied, *size becomes 10 and the result is ERROR_MORE_DATA. The
        // type has been given by then.
        bool fits = *size >= needed;
        if (fits && needed > 0)
            std::memcpy(data, value.data.data(), needed);
        *size = needed;
        return fits ? ERROR_SUCCESS : ERROR_MORE_DATA;
    });
}

long RegSetValueEx(HKEY key, std::string_view name, std::uint32_t type, const std::uint8_t* data,
                   std::uint32_t size)
{
    // Null data with size 0 is accepted and stores an empty value.
    if (!data && size > 0)
        return ERROR_INVALID_PARAMETER;
    return withKey(key, [&](RegistryStore& store, KeyId id) {
        return store.setValue(id, name, type, data, size);
    });
}

long RegSetValue(HKEY key, std::string_view subKey, std::string_view text)
{
    // The terminating zero is stored and counted, so "abc" becomes a value of 4 bytes.
    std::string terminated(text);
    terminated.push_back('\0');
    return withKey(key, [&](RegistryStore& store, KeyId id) {
        KeyId target = 0;
        if (long error = store.openKey(id, SplitKeyPath(subKey), true, &target);
            error != ERROR_SUCCESS)
            return error;
        return store.setValue(target, "", REG_SZ,
                              reinterpret_cast<const std::uint8_t*>(terminated.data()),
                              static_cast<std::uint32_t>(terminated.size()));
    });
}

long RegDeleteValue(HKEY key, std::string_view name)
{
    return withKey(key,
                   [&](RegistryStore& store, KeyId id) { return store.deleteValue(id, name); });
}

long RegEnumKeyEx(HKEY key, std::uint32_t index, std::string* name)
{
    if (!name)
        return ERROR_INVALID_PARAMETER;
    // The index is a position in the current order, counted afresh on each call. After deleting
    // the sub-key at index 2, the former index 3 is found at 2, so a loop that deletes as it goes
    // must not advance past it.
    return withKey(key,
                   [&](RegistryStore& store, KeyId id) { return store.enumKey(id, index, name); });
}

long RegEnumValue(HKEY key, std::uint32_t index, std::string* name)
{
    if (!name)
        return ERROR_INVALID_PARAMETER;
    return withKey(
        key, [&](RegistryStore& store, KeyId id) { return store.enumValue(id, index, name); });
}

long RegDeleteKey(HKEY parent, std::string_view subKey)
{
    // An empty `subKey` means the key behind `parent` itself. The store refuses to delete a root,
    // and other handles still open on a deleted key get ERROR_KEY_DELETED from then on.
    return withKey(parent, [&](RegistryStore& store, KeyId id) {
        return store.deleteKey(id, SplitKeyPath(subKey));
    });
}

void CloseStore()
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    reg.close();
}

}  // namespace zl::reg
