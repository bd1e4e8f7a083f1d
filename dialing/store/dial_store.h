#pragma once

// Where the dialing records persist: three lists of records by index, each record stored as
// bytes, and a few numbers. A list's count is a number of its own, stored apart from the
// records; deleting a record leaves a hole and moves nothing.

#include <cstdint>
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
};

class DialStore {
public:
    virtual ~DialStore() = default;

    // The number, or `fallback` when it was never set or cannot be read.
    [[nodiscard]] virtual int Number(DialNumber number, int fallback) = 0;
    virtual void SetNumber(DialNumber number, int value) = 0;

    // False when there is no record at `index`.
    [[nodiscard]] virtual bool Read(DialList list, int index, std::vector<std::uint8_t>* bytes) = 0;
    virtual void Write(DialList list, int index, const std::vector<std::uint8_t>& bytes) = 0;
    // False when there was no record at `index`.
    virtual bool Erase(DialList list, int index) = 0;

    // The calls between the two are one change: all of it or none reaches the store.
    virtual void BeginChange() {}
    virtual void EndChange() {}
};

// The store the dialing functions use: the one set, else the user's own (SqliteDialStore on
// DefaultDialStorePath), opened on first use.
DialStore& CurrentDialStore();
// Makes `store` current (nullptr: the user's own again) and returns the one set before.
DialStore* SetDialStore(DialStore* store);

// A change of several calls on the current store, for as long as the object lives.
class DialStoreChange {
public:
    DialStoreChange() : m_store(CurrentDialStore()) { m_store.BeginChange(); }
    ~DialStoreChange() { m_store.EndChange(); }
    DialStoreChange(const DialStoreChange&) = delete;
    DialStoreChange& operator=(const DialStoreChange&) = delete;

private:
    DialStore& m_store;
};


}  // namespace zl::dialing
