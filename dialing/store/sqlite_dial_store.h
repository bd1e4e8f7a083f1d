#pragma once

// The dialing store in a SQLite database of its own. The file holds card numbers, so it and its
// folder are made owner-only before SQLite opens them. Every call is one transaction. A file
// that cannot be opened or is damaged is left alone: reads fail and writes change nothing. A
// file or folder without write permission is read and never written. A change of several
// calls (BeginChange to EndChange) is one transaction, rolled back whole when any of its
// statements fails.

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

    // Whether the records can be read (Problem tells whether they can be saved).
    [[nodiscard]] bool IsOpen() const { return m_db != nullptr; }

    int Number(DialNumber number, int fallback) override;
    void SetNumber(DialNumber number, int value) override;
    bool Read(DialList list, int index, std::vector<std::uint8_t>* bytes) override;
    void Write(DialList list, int index, const std::vector<std::uint8_t>& bytes) override;
    bool Erase(DialList list, int index) override;
    int RecordEnd(DialList list) override;
    bool SetAside(DialList list, const std::vector<std::uint8_t>& bytes) override;
    std::string Where() const override { return m_path; }
    std::string Problem() const override { return m_problem; }
    void BeginChange() override;
    bool EndChange() override;

private:
    // "" when the file opened for reading and writing, else why not.
    std::string Open();
    // A statement's result; a failed one fails the change it is part of.
    bool Succeeded(int result);

    std::string m_path;
    std::string m_problem;
    sqlite3* m_db = nullptr;
    bool m_readOnly = false;
    bool m_inChange = false;
    bool m_changeFailed = false;
};

}  // namespace zl::dialing
