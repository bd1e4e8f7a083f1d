/*
 * Keeps the dialing records and numbers in two SQLite tables, records keyed by list and index. The
 * constructor opens the file, and a failed step leaves m_db null. The other methods need no check
 * of their own for that, because a Statement on a null database stays empty and its Step reports
 * an error. Each call prepares, runs and finalises its own statement, and BeginChange and
 * EndChange put a transaction around several of them.
 */
#include "dialing/store/sqlite_dial_store.h"

#include "platform/storage/owner_only.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

namespace zl::dialing {

namespace {

// How long a call waits for a lock held by another connection before it fails as busy: ten
// seconds.
constexpr int kBusyTimeoutMs = 10000;

// The primary keys do more than find rows: INSERT OR REPLACE relies on them to overwrite the old
// row instead of adding a second one.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS records (
    list INTEGER NOT NULL,
    idx INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (list, idx));
CREATE TABLE IF NOT EXISTS numbers (
    name INTEGER PRIMARY KEY,
    value INTEGER NOT NULL);
)sql";

// One prepared statement, finalised when it goes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (db != nullptr)
            sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t number)
    {
        sqlite3_bind_int64(m_statement, index, number);
        return *this;
    }
    Statement& Bind(int index, const std::vector<std::uint8_t>& bytes)
    {
        // Binding a null pointer would store NULL, which the NOT NULL column refuses. An empty
        // vector may have a null data pointer, so it binds this byte's address with length 0.
        static const std::uint8_t empty = 0;
        sqlite3_bind_blob64(m_statement, index, bytes.empty() ? &empty : bytes.data(),
                            bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return m_statement != nullptr ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    std::int64_t Integer(int column) { return sqlite3_column_int64(m_statement, column); }
    std::vector<std::uint8_t> Blob(int column)
    {
        // SQLite returns a null pointer for a blob of length zero, so a record stored empty comes
        // back as an empty vector.
        const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(m_statement, column));
        return bytes != nullptr
            ? std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(m_statement, column))
            : std::vector<std::uint8_t>();
    }
    [[nodiscard]] int Changes() const { return sqlite3_changes(m_db); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace

// When neither variable holds an absolute path the result is empty, and Open turns that down
// before it touches the disk.
std::string DefaultDialStorePath()
{
    std::string data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/')
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/')
        data = std::string(home) + "/.local/share";
    else
        return {};
    return data + "/zephline/dialing.db";
}

SqliteDialStore::SqliteDialStore(const std::string& path)
{
    // SQLite can hand out a handle even when opening fails, and it still has to be closed. Open's
    // own statement is finalised by the time it returns, so the close is not refused.
    if (!Open(path) && m_db != nullptr) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SqliteDialStore::~SqliteDialStore()
{
    sqlite3_close(m_db);
}

bool SqliteDialStore::Open(const std::string& path)
{
    if (path.empty())
        return false;
    const std::filesystem::path file(path);
    if (file.has_parent_path() && !zl::MakeOwnerOnlyFolders(file.parent_path()))
        return false;
    // The file exists, owner-only, before SQLite sees it, so SQLite never makes it with the
    // default permissions.
    if (!zl::CreateOwnerOnly(path))
        return false;
    // Without SQLITE_OPEN_CREATE a missing file is an error. SQLITE_OPEN_NOMUTEX means that two
    // threads must not use this connection at the same time.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A damaged file is found before anything is written to it, and then left alone.
    Statement check(m_db, "PRAGMA quick_check");
    if (check.Step() != SQLITE_ROW)
        return false;
    return sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

int SqliteDialStore::Number(DialNumber number, int fallback)
{
    Statement select(m_db, "SELECT value FROM numbers WHERE name = ?1");
    select.Bind(1, static_cast<int>(number));
    return select.Step() == SQLITE_ROW ? static_cast<int>(select.Integer(0)) : fallback;
}

void SqliteDialStore::SetNumber(DialNumber number, int value)
{
    Statement upsert(m_db, "INSERT OR REPLACE INTO numbers (name, value) VALUES (?1, ?2)");
    upsert.Bind(1, static_cast<int>(number)).Bind(2, value).Step();
}

bool SqliteDialStore::Read(DialList list, int index, std::vector<std::uint8_t>* bytes)
{
    Statement select(m_db, "SELECT data FROM records WHERE list = ?1 AND idx = ?2");
    select.Bind(1, static_cast<int>(list)).Bind(2, index);
    if (select.Step() != SQLITE_ROW)
        return false;
    *bytes = select.Blob(0);
    return true;
}

void SqliteDialStore::Write(DialList list, int index, const std::vector<std::uint8_t>& bytes)
{
    Statement upsert(m_db, "INSERT OR REPLACE INTO records (list, idx, data) VALUES (?1, ?2, ?3)");
    upsert.Bind(1, static_cast<int>(list)).Bind(2, index).Bind(3, bytes).Step();
}

bool SqliteDialStore::Erase(DialList list, int index)
{
    Statement erase(m_db, "DELETE FROM records WHERE list = ?1 AND idx = ?2");
    erase.Bind(1, static_cast<int>(list)).Bind(2, index);
    // A DELETE that matches nothing also ends in SQLITE_DONE, so the row count decides. The count
    // belongs to the last completed statement, so it is read only after success.
    return erase.Step() == SQLITE_DONE && erase.Changes() > 0;
}

void SqliteDialStore::BeginChange()
{
    // Taking the write lock at once: a read transaction that later writes could fail busy.
    m_inChange = m_db != nullptr &&
                 sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteDialStore::EndChange()
{
    // The flag keeps COMMIT from being sent when BEGIN did not succeed. A failed COMMIT can leave
    // the transaction open, and later calls would then join it, so it is rolled back. Changes do
    // not nest: SQLite refuses a BEGIN inside a transaction.
    if (m_inChange && sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inChange = false;
}

}  // namespace zl::dialing
