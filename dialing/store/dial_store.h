#pragma once

// Where the dialing records persist: three lists of records by index, each record stored as
// bytes, and a few numbers. A list's count is a number of its own, stored apart from the
// records; deleting a record leaves a hole and moves nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace zl::dialing {

enum class DialList { locations = 1, cards = 2, modems = 3 };

enum class DialNumber {
    locationCount = 1,
    currentLocationId,
    nextLocationId,
    cardCount,
    nextCardId,
    modemCount,
    nextModemId,
    // How often each list was saved: a page that saves over a list saved since it loaded
    // it would lose those changes.
    locationChanges,
    cardChanges,
    modemChanges,
};

class DialStore {
public:
    virtual ~DialStore() = default;

    // The number, or `fallback` when it was never set, cannot be read or is out of range.
    [[nodiscard]] virtual int Number(DialNumber number, int fallback) = 0;
    virtual void SetNumber(DialNumber number, int value) = 0;

    // False when there is no record at `index`.
    [[nodiscard]] virtual bool Read(DialList list, int index, std::vector<std::uint8_t>* bytes) = 0;
    virtual void Write(DialList list, int index, const std::vector<std::uint8_t>& bytes) = 0;
    // False when there was no record at `index`.
    virtual bool Erase(DialList list, int index) = 0;
    // One past the highest index that holds a record of `list`: no count can be larger.
    [[nodiscard]] virtual int RecordEnd(DialList list) = 0;

    // Keeps a copy of a record that cannot be read, out of the lists, so that saving a list
    // never loses it; true when it was not kept before.
    virtual bool SetAside(DialList /*list*/, const std::vector<std::uint8_t>& /*bytes*/)
    {
        return false;
    }
    // Where the records are kept, for messages.
    [[nodiscard]] virtual std::string Where() const { return {}; }
    // Why the records cannot be read or saved, "" when they can.
    [[nodiscard]] virtual std::string Problem() const { return {}; }

    // The calls between the two are one change: all of it or none reaches the store.
    virtual void BeginChange() {}
    // False when the change did not reach the store; then none of it did.
    virtual bool EndChange() { return true; }
};

// The store the dialing functions use: the one set, else the user's own (SqliteDialStore on
// DefaultDialStorePath), opened on first use.
DialStore& CurrentDialStore();
// Makes `store` current (nullptr: the user's own again) and returns the one set before.
DialStore* SetDialStore(DialStore* store);

// A change of several calls on the current store, ended by Commit or, at the latest, when
// the object goes.
class DialStoreChange {
public:
    DialStoreChange() : m_store(CurrentDialStore()) { m_store.BeginChange(); }
    ~DialStoreChange()
    {
        if (!m_ended)
            m_store.EndChange();
    }
    DialStoreChange(const DialStoreChange&) = delete;
    DialStoreChange& operator=(const DialStoreChange&) = delete;

    // False when the change did not reach the store.
    [[nodiscard]] bool Commit()
    {
        m_ended = true;
        return m_store.EndChange();
    }

private:
    DialStore& m_store;
    bool m_ended = false;
};

}  // namespace zl::dialing
