#include "platform/registry/registry_store.h"

#include "platform/registry/key_path.h"
#include "platform/registry/registry.h"
#include "platform/storage/owner_only.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zl::reg {

namespace {

// Long enough for another process's transaction to finish; each of ours is a few statements.
constexpr int kBusyTimeoutMs = 10000;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS keys (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent INTEGER NOT NULL,
    name TEXT NOT NULL,
    fold TEXT NOT NULL,
    UNIQUE (parent, fold));
CREATE TABLE IF NOT EXISTS key_values (
    id INTEGER PRIMARY KEY,
    key INTEGER NOT NULL,
    name TEXT NOT NULL,
    fold TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    UNIQUE (key, fold));
INSERT OR IGNORE INTO keys (id, parent, name, fold) VALUES
    (1, 0, 'HKEY_CLASSES_ROOT', 'HKEY_CLASSES_ROOT'),
    (2, 0, 'HKEY_CURRENT_USER', 'HKEY_CURRENT_USER'),
    (3, 0, 'HKEY_LOCAL_MACHINE', 'HKEY_LOCAL_MACHINE');
)sql";

// Key ids come from AUTOINCREMENT so that a deleted key's id is never given to a new key: a
// handle still open on the deleted key must not reach the new one.

class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        m_result = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int index, std::int64_t number)
    {
        if (m_statement)
            sqlite3_bind_int64(m_statement, index, number);
        return *this;
    }
    Statement& bind(int index, std::string_view text)
    {
        if (m_statement)
            sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bindBlob(int index, const std::uint8_t* data, std::uint32_t size)
    {
        // A null pointer would bind NULL; an empty value is an empty blob.
        static const std::uint8_t empty = 0;
        if (m_statement)
            sqlite3_bind_blob64(m_statement, index, size ? data : &empty, size, SQLITE_TRANSIENT);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or the error (also a failed prepare).
    int step() { return m_statement ? sqlite3_step(m_statement) : m_result; }

    std::int64_t integer(int column) { return sqlite3_column_int64(m_statement, column); }
    std::string text(int column)
    {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column))
                     : std::string();
    }
    std::vector<std::uint8_t> blob(int column)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(
            sqlite3_column_blob(m_statement, column));
        return bytes ? std::vector<std::uint8_t>(bytes,
                                                 bytes + sqlite3_column_bytes(m_statement, column))
                     : std::vector<std::uint8_t>();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
};

int execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

class Transaction {
public:
    // Writers take the write lock at once (BEGIN IMMEDIATE): a read transaction that later
    // wants to write could fail with SQLITE_BUSY without waiting, whatever the busy timeout.
    Transaction(sqlite3* db, bool write) : m_db(db)
    {
        m_result = execute(db, write ? "BEGIN IMMEDIATE" : "BEGIN");
        m_open = m_result == SQLITE_OK;
    }
    ~Transaction()
    {
        if (m_open)
            execute(m_db, "ROLLBACK");
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    int begun() const { return m_result; }
    int commit()
    {
        int result = execute(m_db, "COMMIT");
        if (result == SQLITE_OK)
            m_open = false;
        return result;
    }

private:
    sqlite3* m_db;
    int m_result;
    bool m_open;
};

// Marked read-only: not writable by us, or with no write permission at all (which even root,
// who may write anything, respects here).
bool isReadOnly(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return true;
    return ::access(path.c_str(), W_OK) != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// WAL lets readers go on while another process writes; the file keeps the mode. Switching needs
// the file to itself, and SQLite gives SQLITE_BUSY at once, without the busy timeout, while
// another process is opening the same new file: that process switches it, or the next open
// does, and until then the rollback journal is just as safe, only slower.
int switchToWal(sqlite3* db)
{
    Statement mode(db, "PRAGMA journal_mode=WAL");
    int result = mode.step();
    return (result & 0xff) == SQLITE_BUSY ? SQLITE_ROW : result;
}

long errorOf(int sqliteResult)
{
    switch (sqliteResult & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return ERROR_REGISTRY_CORRUPT;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return ERROR_ACCESS_DENIED;
    default: return ERROR_REGISTRY_IO_FAILED;
    }
}

}  // namespace

RegistryStore::RegistryStore(const std::string& path)
{
    m_state = open(path);
    if (m_state != ERROR_SUCCESS && m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

RegistryStore::~RegistryStore()
{
    sqlite3_close(m_db);
}

long RegistryStore::open(const std::string& path)
{
    if (path.empty())
        return ERROR_REGISTRY_IO_FAILED;
    std::filesystem::path file(path);
    if (file.has_parent_path() && !zl::MakeOwnerOnlyFolders(file.parent_path()))
        return ERROR_REGISTRY_IO_FAILED;
    // The file may come to hold remembered passwords: it exists, owner-only, before SQLite opens
    // it, so that SQLite never creates it with the default permissions.
    if (!zl::CreateOwnerOnly(path))
        return isReadOnly(path) ? ERROR_ACCESS_DENIED : ERROR_REGISTRY_IO_FAILED;
    m_readOnly = isReadOnly(path);

    // No SQLITE_OPEN_CREATE: the file exists now, and if it vanished SQLite must not recreate it
    // with other permissions.
    int flags = (m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    int result = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (result != SQLITE_OK)
        return errorOf(result);
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);

    // A damaged file is found before anything is written to it; it is then left alone.
    {
        Statement check(m_db, "PRAGMA quick_check");
        result = check.step();
        if (result != SQLITE_ROW)
            return errorOf(result);
        if (check.text(0) != "ok")
            return ERROR_REGISTRY_CORRUPT;
    }
    if (m_readOnly)
        return ERROR_SUCCESS;

    if (result = switchToWal(m_db); result != SQLITE_ROW)
        return errorOf(result);
    // Another process may be creating the tables at this very moment: take the write lock first,
    // as every writer here does.
    Transaction transaction(m_db, true);
    if (transaction.begun() != SQLITE_OK)
        return errorOf(transaction.begun());
    result = execute(m_db, kSchema);
    if (result == SQLITE_OK)
        result = transaction.commit();
    return result == SQLITE_OK ? ERROR_SUCCESS : errorOf(result);
}

long RegistryStore::fail(int sqliteResult)
{
    long error = errorOf(sqliteResult);
    // Once damage shows, nothing more is written into the file.
    if (error == ERROR_REGISTRY_CORRUPT)
        m_state = error;
    return error;
}

template <typename Body>
long RegistryStore::transact(bool write, Body body)
{
    if (m_state != ERROR_SUCCESS)
        return m_state;
    if (write && m_readOnly)
        return ERROR_ACCESS_DENIED;
    Transaction transaction(m_db, write);
    if (transaction.begun() != SQLITE_OK)
        return fail(transaction.begun());
    long error = body();
    if (error != ERROR_SUCCESS)
        return error;
    int result = transaction.commit();
    return result == SQLITE_OK ? ERROR_SUCCESS : fail(result);
}

long RegistryStore::checkKey(KeyId key)
{
    Statement find(m_db, "SELECT 1 FROM keys WHERE id = ?");
    int result = find.bind(1, key).step();
    if (result == SQLITE_ROW)
        return ERROR_SUCCESS;
    return result == SQLITE_DONE ? ERROR_KEY_DELETED : fail(result);
}

long RegistryStore::walk(KeyId parent, const std::vector<std::string_view>& path, bool create,
                         KeyId* key, bool* created)
{
    if (long error = checkKey(parent); error != ERROR_SUCCESS)
        return error;
    KeyId current = parent;
    bool made = false;
    for (std::string_view name : path) {
        std::string fold = FoldName(name);
        Statement find(m_db, "SELECT id FROM keys WHERE parent = ? AND fold = ?");
        int result = find.bind(1, current).bind(2, std::string_view(fold)).step();
        if (result == SQLITE_ROW) {
            current = find.integer(0);
            continue;
        }
        if (result != SQLITE_DONE)
            return fail(result);
        if (!create)
            return ERROR_FILE_NOT_FOUND;
        Statement insert(m_db, "INSERT INTO keys (parent, name, fold) VALUES (?, ?, ?)");
        result = insert.bind(1, current).bind(2, name).bind(3, std::string_view(fold)).step();
        if (result != SQLITE_DONE)
            return fail(result);
        current = sqlite3_last_insert_rowid(m_db);
        made = true;
    }
    *key = current;
    if (created)
        *created = made;
    return ERROR_SUCCESS;
}

long RegistryStore::openKey(KeyId parent, const std::vector<std::string_view>& path, bool create,
                            KeyId* key, bool* created)
{
    long error = transact(false, [&] { return walk(parent, path, false, key, created); });
    if (error != ERROR_FILE_NOT_FOUND || !create)
        return error;
    if (m_readOnly)
        return ERROR_ACCESS_DENIED;
    return transact(true, [&] { return walk(parent, path, true, key, created); });
}

long RegistryStore::deleteKey(KeyId parent, const std::vector<std::string_view>& path)
{
    return transact(true, [&] {
        KeyId key = 0;
        if (long error = walk(parent, path, false, &key, nullptr); error != ERROR_SUCCESS)
            return error;
        if (key == kClassesRootId || key == kCurrentUserId || key == kLocalMachineId)
            return ERROR_ACCESS_DENIED;
        Statement child(m_db, "SELECT 1 FROM keys WHERE parent = ? LIMIT 1");
        int result = child.bind(1, key).step();
        if (result == SQLITE_ROW)
            return ERROR_ACCESS_DENIED;
        if (result != SQLITE_DONE)
            return fail(result);
        Statement values(m_db, "DELETE FROM key_values WHERE key = ?");
        if (result = values.bind(1, key).step(); result != SQLITE_DONE)
            return fail(result);
        Statement self(m_db, "DELETE FROM keys WHERE id = ?");
        if (result = self.bind(1, key).step(); result != SQLITE_DONE)
            return fail(result);
        return ERROR_SUCCESS;
    });
}

long RegistryStore::queryValue(KeyId key, std::string_view name, StoredValue* value)
{
    return transact(false, [&] {
        if (long error = checkKey(key); error != ERROR_SUCCESS)
            return error;
        Statement find(m_db, "SELECT type, data FROM key_values WHERE key = ? AND fold = ?");
        std::string fold = FoldName(name);
        int result = find.bind(1, key).bind(2, std::string_view(fold)).step();
        if (result == SQLITE_DONE)
            return ERROR_FILE_NOT_FOUND;
        if (result != SQLITE_ROW)
            return fail(result);
        value->type = static_cast<std::uint32_t>(find.integer(0));
        value->data = find.blob(1);
        return ERROR_SUCCESS;
    });
}

long RegistryStore::setValue(KeyId key, std::string_view name, std::uint32_t type,
                             const std::uint8_t* data, std::uint32_t size)
{
    return transact(true, [&] {
        if (long error = checkKey(key); error != ERROR_SUCCESS)
            return error;
        // A value written again keeps its name's case and its place in the enumeration.
        Statement upsert(m_db,
                         "INSERT INTO key_values (key, name, fold, type, data) "
                         "VALUES (?, ?, ?, ?, ?) ON CONFLICT (key, fold) "
                         "DO UPDATE SET type = excluded.type, data = excluded.data");
        std::string fold = FoldName(name);
        int result = upsert.bind(1, key)
                         .bind(2, name)
                         .bind(3, std::string_view(fold))
                         .bind(4, static_cast<std::int64_t>(type))
                         .bindBlob(5, data, size)
                         .step();
        return result == SQLITE_DONE ? ERROR_SUCCESS : fail(result);
    });
}

long RegistryStore::deleteValue(KeyId key, std::string_view name)
{
    return transact(true, [&] {
        if (long error = checkKey(key); error != ERROR_SUCCESS)
            return error;
        Statement remove(m_db, "DELETE FROM key_values WHERE key = ? AND fold = ?");
        std::string fold = FoldName(name);
        int result = remove.bind(1, key).bind(2, std::string_view(fold)).step();
        if (result != SQLITE_DONE)
            return fail(result);
        return sqlite3_changes(m_db) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

long RegistryStore::enumName(const char* sql, KeyId key, std::uint32_t index, std::string* name)
{
    return transact(false, [&] {
        if (long error = checkKey(key); error != ERROR_SUCCESS)
            return error;
        Statement find(m_db, sql);
        int result = find.bind(1, key).bind(2, static_cast<std::int64_t>(index)).step();
        if (result == SQLITE_DONE)
            return ERROR_NO_MORE_ITEMS;
        if (result != SQLITE_ROW)
            return fail(result);
        *name = find.text(0);
        return ERROR_SUCCESS;
    });
}

long RegistryStore::enumKey(KeyId key, std::uint32_t index, std::string* name)
{
    return enumName("SELECT name FROM keys WHERE parent = ? ORDER BY fold LIMIT 1 OFFSET ?", key,
                    index, name);
}

long RegistryStore::enumValue(KeyId key, std::uint32_t index, std::string* name)
{
    return enumName("SELECT name FROM key_values WHERE key = ? ORDER BY id LIMIT 1 OFFSET ?", key,
                    index, name);
}

}  // namespace zl::reg
