/*
 * Keeps encoded records in a map keyed by list and index, and numbers in another, so tests can
 * inspect or preset both directly. Construction makes it the current store and destruction
 * restores the one before, so nested fakes must end in reverse order. A change works by snapshot:
 * beginning it copies both maps, and ending it keeps the new state or puts the copies back.
 */
#pragma once

// A dialing store in memory, current while it lives, that counts the erases it is asked for
// and can be told to fail its changes.

#include "dialing/store/dial_store.h"

#include <map>
#include <utility>

namespace zl::test {

class FakeDialStore : public dialing::DialStore {
public:
    FakeDialStore() : m_previous(dialing::SetDialStore(this)) {}
    ~FakeDialStore() override { dialing::SetDialStore(m_previous); }
    FakeDialStore(const FakeDialStore&) = delete;
    FakeDialStore& operator=(const FakeDialStore&) = delete;

    int Number(dialing::DialNumber number, int fallback) override
    {
        const auto it = numbers.find(number);
        return it != numbers.end() ? it->second : fallback;
    }
    void SetNumber(dialing::DialNumber number, int value) override { numbers[number] = value; }
    bool Read(dialing::DialList list, int index, std::vector<std::uint8_t>* bytes) override
    {
        const auto it = records.find({list, index});
        if (it == records.end())
            return false;
        *bytes = it->second;
        return true;
    }
    void Write(dialing::DialList list, int index, const std::vector<std::uint8_t>& bytes) override
    {
        records[{list, index}] = bytes;
    }
    bool Erase(dialing::DialList list, int index) override
    {
        // Logged before the lookup, so a request for a missing record counts too.
        erases.emplace_back(list, index);
        return records.erase({list, index}) > 0;
    }
    int RecordEnd(dialing::DialList list) override
    {
        int end = 0;
        // Keys are sorted by list and then index, so the last match has the highest index. Records
        // at 0 and 2 give 3, holes included.
        for (const auto& [key, bytes] : records) {
            if (key.first == list)
                end = key.second + 1;
        }
        return end;
    }
    bool SetAside(dialing::DialList list, const std::vector<std::uint8_t>& bytes) override
    {
        setAside.emplace_back(list, bytes);
        return true;
    }
    // There is room for one snapshot, and the logs of erases and set-aside records are not in it,
    // so they outlast a failed change.
    void BeginChange() override { m_saved = {numbers, records}; }
    bool EndChange() override
    {
        if (!failChanges)
            return true;
        numbers = m_saved.first;
        records = m_saved.second;
        return false;
    }

    std::map<dialing::DialNumber, int> numbers;
    std::map<std::pair<dialing::DialList, int>, std::vector<std::uint8_t>> records;
    std::vector<std::pair<dialing::DialList, int>> erases;
    std::vector<std::pair<dialing::DialList, std::vector<std::uint8_t>>> setAside;
    bool failChanges = false;

private:
    dialing::DialStore* m_previous;
    std::pair<decltype(numbers), decltype(records)> m_saved;
};

}  // namespace zl::test
