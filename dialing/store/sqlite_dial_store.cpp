#include "dialing/store/sqlite_dial_store.h"

#include "platform/storage/owner_only.h"

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace zl::dialing {

namespace {

// How long a call waits for a lock held by another connection before it fails as busy: ten
// seconds.
constexpr int kBusyTimeoutMs = 10000;

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS records (
    list INTEGER NOT NULL,
    idx INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (list, idx));
CREATE TABLE IF NOT EXISTS numbers (
    name INTEGER PRIMARY KEY,
    value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS set_aside (
    list INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (list, data));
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
        static const std::uint8_t empty = 0;
        sqlite3_bind_blob64(m_statement, index, bytes.empty() ? &empty : bytes.data(), bytes.size(),
                            SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return m_statement != nullptr ? sqlite3_step(m_statement) : SQLITE_ERROR; }
    std::int64_t Integer(int column) { return sqlite3_column_int64(m_statement, column); }
    [[nodiscard]] bool IsNull(int column)
    {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    std::string Text(int column)
    {
        const auto* text = sqlite3_column_text(m_statement, column);
        return text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    std::vector<std::uint8_t> Blob(int column)
    {
        const auto* bytes = static_cast<const std::uint8_t*>(
            sqlite3_column_blob(m_statement, column));
        return bytes != nullptr ? std::vector<std::uint8_t>(
                                      bytes, bytes + sqlite3_column_bytes(m_statement, column))
                                : std::vector<std::uint8_t>();
    }
    [[nodiscard]] int Changes() const { return sqlite3_changes(m_db); }

private:
    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

// Whether the owner may write to `path`: permission bits the user took away are respected
// also by a user (root) whom the system would let write anyway.
bool Writable(const std::filesystem::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) != 0 &&
           ::access(path.c_str(), W_OK) == 0;
}

std::string SystemError()
{
    return std::strerror(errno);
}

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

SqliteDialStore::SqliteDialStore(const std::string& path) : m_path(path)
{
    const std::string problem = Open();
    if (problem.empty())
        return;
    m_problem = "The dialing settings file " + (m_path.empty() ? "" : m_path + " ") + problem;
    // A read-only file is still read; any other trouble leaves the file alone.
    if (!m_readOnly && m_db != nullptr) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

SqliteDialStore::~SqliteDialStore()
{
    sqlite3_close(m_db);
}

std::string SqliteDialStore::Open()
{
    if (m_path.empty())
        return "has no place: there is no home folder.";
    const std::filesystem::path file(m_path);
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (!zl::MakeOwnerOnlyFolders(folder))
        return "cannot be made in " + folder.string() + ": " + SystemError() + ".";
    std::error_code error;
    const bool exists = std::filesystem::exists(file, error);
    if (!exists && !Writable(folder))
        return "cannot be made: the folder " + folder.string() + " is read-only.";
    // The file exists, owner-only, before SQLite sees it, so SQLite never makes it with the
    // default permissions.
    if (!zl::CreateOwnerOnly(m_path))
        return "cannot be made: " + SystemError() + ".";
    m_readOnly = !Writable(file) || !Writable(folder);
    const int mode = m_readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(m_path.c_str(), &m_db, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return "cannot be opened (" + std::string(sqlite3_errmsg(m_db)) + ").";
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // A damaged file is found before anything is written to it, and then left alone.
    Statement check(m_db, "PRAGMA quick_check");
    const int checked = check.Step();
    if (checked != SQLITE_ROW || check.Text(0) != "ok") {
        m_readOnly = false;
        const std::string why = checked == SQLITE_ROW ? "it fails its check" : sqlite3_errmsg(m_db);
        return "is damaged (" + why + "). It is left as it is.";
    }
    if (m_readOnly) {
        return "is read-only" +
               std::string(Writable(file) ? ", as its folder " + folder.string() + " is" : "") +
               ".";
    }
    if (sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return "cannot be set up (" + std::string(sqlite3_errmsg(m_db)) + ").";
    return {};
}

bool SqliteDialStore::Succeeded(int result)
{
    const bool succeeded = result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW;
    if (!succeeded && m_inChange)
        m_changeFailed = true;
    return succeeded;
}

int SqliteDialStore::Number(DialNumber number, int fallback)
{
    Statement select(m_db, "SELECT value FROM numbers WHERE name = ?1");
    select.Bind(1, static_cast<int>(number));
    if (select.Step() != SQLITE_ROW)
        return fallback;
    // A value no int can hold is damage, not a number to wrap.
    const std::int64_t value = select.Integer(0);
    return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
}

void SqliteDialStore::SetNumber(DialNumber number, int value)
{
    if (!m_problem.empty() || m_changeFailed)
        return;
    Statement upsert(m_db, "INSERT OR REPLACE INTO numbers (name, value) VALUES (?1, ?2)");
    Succeeded(upsert.Bind(1, static_cast<int>(number)).Bind(2, value).Step());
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
    if (!m_problem.empty() || m_changeFailed)
        return;
    Statement upsert(m_db, "INSERT OR REPLACE INTO records (list, idx, data) VALUES (?1, ?2, ?3)");
    Succeeded(upsert.Bind(1, static_cast<int>(list)).Bind(2, index).Bind(3, bytes).Step());
}

bool SqliteDialStore::Erase(DialList list, int index)
{
    if (!m_problem.empty() || m_changeFailed)
        return false;
    Statement erase(m_db, "DELETE FROM records WHERE list = ?1 AND idx = ?2");
    erase.Bind(1, static_cast<int>(list)).Bind(2, index);
    return Succeeded(erase.Step()) && erase.Changes() > 0;
}

int SqliteDialStore::RecordEnd(DialList list)
{
    Statement select(m_db, "SELECT MAX(idx) FROM records WHERE list = ?1");
    select.Bind(1, static_cast<int>(list));
    if (select.Step() != SQLITE_ROW || select.IsNull(0))
        return 0;
    const std::int64_t last = select.Integer(0);
    return last < 0 ? 0 : last >= INT_MAX ? INT_MAX : static_cast<int>(last + 1);
}

bool SqliteDialStore::SetAside(DialList list, const std::vector<std::uint8_t>& bytes)
{
    if (!m_problem.empty() || m_changeFailed)
        return false;
    Statement insert(m_db, "INSERT OR IGNORE INTO set_aside (list, data) VALUES (?1, ?2)");
    return Succeeded(insert.Bind(1, static_cast<int>(list)).Bind(2, bytes).Step()) &&
           insert.Changes() > 0;
}

void SqliteDialStore::BeginChange()
{
    // Taking the write lock at once: a read transaction that later writes could fail busy.
    // A change that cannot begin writes nothing, so that no part of it lands on its own.
    m_inChange = m_problem.empty() &&
                 sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    m_changeFailed = !m_inChange;
}

bool SqliteDialStore::EndChange()
{
    const bool reached = m_inChange && !m_changeFailed &&
                         sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (m_inChange && !reached)
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_inChange = false;
    m_changeFailed = false;
    return reached;
}

}  // namespace zl::dialing
