#pragma once

// A secret store for tests: a map in memory. Look-ups wait until the test calls Answer(), and
// an unknown state until it calls Know(), so a test decides when the answers arrive; stores
// and removals take effect at once (a failing store refuses them).

#include "platform/secret/password_store.h"

#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace zl::test {

class FakePasswordStore : public zl::PasswordStore {
public:
    using Entry = std::tuple<std::string, std::string, unsigned, std::string, zl::SecretKind>;

    bool available = true;
    bool known = true;
    bool storesFail = false;
    std::map<Entry, std::string> secrets;
    int lookups = 0;

    // Plugs a new fake in as the program's store and returns it.
    static FakePasswordStore& Install(bool available = true, bool known = true)
    {
        auto store = std::make_unique<FakePasswordStore>();
        store->available = available;
        store->known = known;
        FakePasswordStore& fake = *store;
        zl::SetPasswordStore(std::move(store));
        return fake;
    }

    static Entry EntryOf(const zl::SecretKey& key)
    {
        return {key.protocol, key.host, key.port, key.user, key.kind};
    }

    zl::StoreState State() const override
    {
        if (!known)
            return zl::StoreState::unknown;
        return available ? zl::StoreState::present : zl::StoreState::absent;
    }

    void WhenKnown(std::function<void()> done) override { m_whenKnown.push_back(std::move(done)); }

    // The state becomes known: `present` or not.
    void Know(bool present)
    {
        known = true;
        available = present;
        std::vector<std::function<void()>> waiting;
        waiting.swap(m_whenKnown);
        for (const std::function<void()>& call : waiting)
            call();
    }

    void Lookup(const zl::SecretKey& key, LookupDone done) override
    {
        ++lookups;
        m_pending.push_back([this, entry = EntryOf(key), done = std::move(done)] {
            const auto found = secrets.find(entry);
            if (State() != zl::StoreState::present || found == secrets.end())
                done(std::nullopt);
            else
                done(found->second);
        });
    }

    void Store(const zl::SecretKey& key, const std::string& password, Done done) override
    {
        const bool ok = State() == zl::StoreState::present && !storesFail;
        if (ok)
            secrets[EntryOf(key)] = password;
        if (done)
            done(ok);
    }

    void Remove(const zl::SecretKey& key, Done done) override
    {
        const bool ok = State() == zl::StoreState::present;
        if (ok)
            secrets.erase(EntryOf(key));
        if (done)
            done(ok);
    }

    // Delivers the answers of every look-up asked so far.
    void Answer()
    {
        std::vector<std::function<void()>> pending;
        pending.swap(m_pending);
        for (const std::function<void()>& answer : pending)
            answer();
    }
    [[nodiscard]] std::size_t Pending() const { return m_pending.size(); }

private:
    std::vector<std::function<void()>> m_pending;
    std::vector<std::function<void()>> m_whenKnown;
};

}  // namespace zl::test
