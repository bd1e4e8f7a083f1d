#pragma once

// Passwords the user asks to remember, kept in the desktop's secret store instead of in files.
// Every operation answers later, on the user-interface thread, never from inside the call: a
// caller can start one while it is loading a record and never waits for the store.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zl {

enum class SecretKind { site, firewall };

// Whether a secret store answers. The desktop's store is found out about after start-up: until
// then it is unknown, and nothing may be decided on it yet.
enum class StoreState { unknown, present, absent };

struct SecretKey {
    std::string protocol;  // "ftp"
    std::string host;
    unsigned port = 0;
    std::string user;
    SecretKind kind = SecretKind::site;

    bool operator==(const SecretKey&) const = default;
};

class PasswordStore {
public:
    // The password, or nullopt when the store holds none for the key or cannot be asked.
    using LookupDone = std::function<void(std::optional<std::string>)>;
    using Done = std::function<void(bool ok)>;

    PasswordStore() = default;
    virtual ~PasswordStore() = default;
    PasswordStore(const PasswordStore&) = delete;
    PasswordStore& operator=(const PasswordStore&) = delete;

    // Present once a secret store has answered, absent once it is known that none will; while
    // absent, callers keep passwords in their files (created readable by their owner only).
    // Unless present, the operations answer nullopt or false.
    [[nodiscard]] virtual StoreState State() const = 0;
    [[nodiscard]] bool IsAvailable() const { return State() == StoreState::present; }
    // Runs `done` once the state is known: later, from the event loop, never inside the call.
    virtual void WhenKnown(std::function<void()> done) = 0;
    virtual void Lookup(const SecretKey& key, LookupDone done) = 0;
    virtual void Store(const SecretKey& key, const std::string& password, Done done = {}) = 0;
    virtual void Remove(const SecretKey& key, Done done = {}) = 0;
};

// The store the program uses: the desktop's (made on first use) unless one was set.
PasswordStore& passwordStore();
// Replaces the program's store (tests plug in a fake); null returns to the desktop's.
void SetPasswordStore(std::unique_ptr<PasswordStore> store);

// The Secret Service through libsecret. Available only when a session bus exists, Qt runs on
// the GLib main loop (which carries libsecret's answers) and the service opened a session.
[[nodiscard]] std::unique_ptr<PasswordStore> CreateDesktopPasswordStore();

}  // namespace zl
