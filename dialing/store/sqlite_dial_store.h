#pragma once

// The dialing store in a SQLite database of its own. The file holds card numbers, so it and its
// folder are made owner-only before SQLite opens them. Every call is one transaction. A file
// that cannot be opened leaves the store empty: reads fail and writes change nothing. A change
// of several calls (BeginChange to EndChange) is one transaction.

#include "dialing/store/dial_store.h"

#include <string>

struct sqlite3;

namespace zl::dialing {

// $XDG_DATA_HOME/zephline/dialing.db (~/.local/share when XDG_DATA_HOME is unset or relative).
std::string DefaultDialStorePath();

class SqliteDialStore : public DialStore {
public:
    explicit SqliteDialStore(const std::string& path);
    ~SqliteDialStore() override;
    SqliteDialStore(const SqliteDialStore&) = delete;
    SqliteDialStore& operator=(const SqliteDialStore&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_db != nullptr; }

    int Number(DialNumber number, int fallback) override;
    void SetNumber(DialNumber number, int value) override;
    bool Read(DialList list, int index, std::vector<std::uint8_t>* bytes) override;
    void Write(DialList list, int index, const std::vector<std::uint8_t>& bytes) override;
    bool Erase(DialList list, int index) override;
    void BeginChange() override;
    void EndChange() override;

private:
    bool Open(const std::string& path);

    sqlite3* m_db = nullptr;
    bool m_inChange = false;
};

}  // namespace zl::dialing
