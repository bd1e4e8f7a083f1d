/*
 * Keeps passwords in the desktop's Secret Service through libsecret's asynchronous calls. The
 * constructor starts opening a session, and its answer settles whether the store is present or
 * absent. Each request then carries a heap-allocated record through libsecret to a static
 * callback, which takes the record back, finishes the call and reports the result. Requests made
 * while the store is not available skip libsecret and are answered through Qt's event queue. Store
 * and requests share one state object, which outlives the store while a request is still running.
 */
#include "platform/secret/password_store.h"

// Before Qt: GLib's headers use the word "signals", which Qt defines as a macro.
#include <libsecret/secret.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace zl {

namespace {

const SecretSchema* passwordSchema()
{
    // Static, so the pointer stays valid for requests that finish later. The null name ends the
    // attribute list. The schema name and attribute names are part of how an item is found again,
    // so changing them would orphan passwords already saved.
    static const SecretSchema schema = {"org.zephline.Password",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"protocol", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"port", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"kind", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Builds the attributes that identify one password; the caller owns the table and must unref it.
// Names and values are both duplicated, because the table frees both with g_free.
GHashTable* attributesOf(const SecretKey& key)
{
    GHashTable* table = g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free);
    auto add = [table](const char* name, const std::string& value) {
        g_hash_table_insert(table, g_strdup(name), g_strdup(value.c_str()));
    };
    add("protocol", key.protocol);
    add("server", key.host);
    // The schema declares every attribute as a string, so port 21 is stored and matched as "21".
    add("port", std::to_string(key.port));
    add("user", key.user);
    // Keeps a site and a firewall password apart even when host, port and user are equal.
    add("kind", key.kind == SecretKind::site ? "site" : "firewall");
    return table;
}

// libsecret answers through the GLib main context, which is Qt's event loop only when Qt runs
// on the GLib dispatcher (Debian's Qt does, unless QT_NO_GLIB is set).
bool qtRunsOnGlib()
{
    if (QCoreApplication::instance() == nullptr)
        return false;
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib");
}

// Without a session bus there is nobody to ask, and GLib might try to start one.
bool sessionBusExists()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0')
        return true;
    // No address set, or an empty one: look for the bus socket in the runtime directory, for
    // example /run/user/1000/bus. The error_code overload makes a failed file check count as no
    // bus instead of throwing.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// Queues the call on the application's thread, so it runs after the current code has returned to
// the event loop. Without an application object the call is dropped.
void later(std::function<void()> call)
{
    if (QCoreApplication::instance() != nullptr)
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call),
                                  Qt::QueuedConnection);
}

// What the store and its calls in flight share; calls that come back after the store is gone
// find it cancelled and call no one.
struct Shared {
    GCancellable* cancellable = g_cancellable_new();
    bool available = false;
    bool known = false;
    std::vector<std::function<void()>> whenKnown;

    // Settles the state before queuing the waiters, so that they find it known when they run. The
    // list is left empty, so each waiter is queued once.
    void Known(bool present)
    {
        available = present;
        known = true;
        std::vector<std::function<void()>> waiting;
        waiting.swap(whenKnown);
        for (std::function<void()>& call : waiting)
            later(std::move(call));
    }

    ~Shared() { g_object_unref(cancellable); }
};

// The context of one request, passed through libsecret's untyped data pointer. Its callback takes
// it into a unique_ptr, which frees it on every return path; its `shared` keeps the cancellable
// alive until then.
template <typename Callback>
struct Call {
    std::shared_ptr<Shared> shared;
    Callback done;
};

class LibsecretStore : public PasswordStore {
public:
    LibsecretStore() : m_shared(std::make_shared<Shared>())
    {
        if (!qtRunsOnGlib() || !sessionBusExists()) {
            // Known with `available` still false means absent. No waiter can have registered yet
            // during construction, so Known() is not needed.
            m_shared->known = true;
            return;
        }
        // Opening a session proves that a Secret Service answers, not just that a bus exists.
        secret_service_get(SECRET_SERVICE_OPEN_SESSION, m_shared->cancellable, &ServiceReady,
                           new std::shared_ptr<Shared>(m_shared));
    }

    // Only cancels and does not wait: the callbacks still run later to free their contexts.
    ~LibsecretStore() override { g_cancellable_cancel(m_shared->cancellable); }

    StoreState State() const override
    {
        // Tested first because `available` is false both before the answer and when there is no
        // store.
        if (!m_shared->known)
            return StoreState::unknown;
        return m_shared->available ? StoreState::present : StoreState::absent;
    }

    void WhenKnown(std::function<void()> done) override
    {
        if (m_shared->known)
            later(std::move(done));
        else
            m_shared->whenKnown.push_back(std::move(done));
    }

    void Lookup(const SecretKey& key, LookupDone done) override
    {
        // Also true while the state is still unknown, so an early lookup answers nullopt; callers
        // that need a real answer go through WhenKnown first.
        if (!m_shared->available) {
            later([done = std::move(done)] {
                if (done)
                    done(std::nullopt);
            });
            return;
        }
        GHashTable* attributes = attributesOf(key);
        secret_password_lookupv(passwordSchema(), attributes, m_shared->cancellable, &LookupReady,
                                new Call<LookupDone>{m_shared, std::move(done)});
        g_hash_table_unref(attributes);
    }

    void Store(const SecretKey& key, const std::string& password, Done done) override
    {
        if (!m_shared->available) {
            answerLater(std::move(done), false);
            return;
        }
        GHashTable* attributes = attributesOf(key);
        const std::string label = "FTP password for " + key.user + "@" + key.host;
        secret_password_storev(passwordSchema(), attributes, SECRET_COLLECTION_DEFAULT,
                               label.c_str(), password.c_str(), m_shared->cancellable, &StoreReady,
                               new Call<Done>{m_shared, std::move(done)});
        g_hash_table_unref(attributes);
    }

    void Remove(const SecretKey& key, Done done) override
    {
        if (!m_shared->available) {
            answerLater(std::move(done), false);
            return;
        }
        GHashTable* attributes = attributesOf(key);
        secret_password_clearv(passwordSchema(), attributes, m_shared->cancellable, &RemoveReady,
                               new Call<Done>{m_shared, std::move(done)});
        g_hash_table_unref(attributes);
    }

private:
    // `done` may be empty, as it is by default in the interface, and calling an empty
    // std::function would throw.
    static void answerLater(Done done, bool ok)
    {
        later([done = std::move(done), ok] {
            if (done)
                done(ok);
        });
    }

    static void ServiceReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<std::shared_ptr<Shared>> shared(
            static_cast<std::shared_ptr<Shared>*>(data));
        GError* error = nullptr;
        SecretService* service = secret_service_get_finish(result, &error);
        // After cancellation the store is gone, so the state is left alone and no waiter is
        // queued.
        if (!g_cancellable_is_cancelled((*shared)->cancellable))
            (*shared)->Known(service != nullptr);
        // The service was wanted only as proof of an answer, and the finish call handed over a
        // reference.
        if (service != nullptr)
            g_object_unref(service);
        g_clear_error(&error);
    }

    static void LookupReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<Call<LookupDone>> call(static_cast<Call<LookupDone>*>(data));
        GError* error = nullptr;
        gchar* password = secret_password_lookup_finish(result, &error);
        std::optional<std::string> found;
        // Null covers both no match and an error, and both become nullopt. A saved empty password
        // is not null, so it is found as "".
        if (password != nullptr) {
            found = std::string(password);
            secret_password_free(password);
        }
        g_clear_error(&error);
        // Tested only after the result has been finished and freed, so a cancelled lookup leaks
        // nothing.
        if (!g_cancellable_is_cancelled(call->shared->cancellable) && call->done)
            call->done(std::move(found));
    }

    static void StoreReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<Call<Done>> call(static_cast<Call<Done>*>(data));
        GError* error = nullptr;
        const bool ok = secret_password_store_finish(result, &error) != FALSE;
        g_clear_error(&error);
        if (g_cancellable_is_cancelled(call->shared->cancellable))
            return;
        // A store that stopped taking passwords is treated as gone: files keep them again.
        if (!ok)
            call->shared->available = false;
        // `available` is already updated, so a callback that asks for the state after a failure
        // sees absent, and later requests no longer reach libsecret.
        if (call->done)
            call->done(ok);
    }

    static void RemoveReady(GObject*, GAsyncResult* result, gpointer data)
    {
        std::unique_ptr<Call<Done>> call(static_cast<Call<Done>*>(data));
        GError* error = nullptr;
        // False without error means there was nothing to remove, which is what was asked.
        const bool ok = secret_password_clear_finish(result, &error) != FALSE || error == nullptr;
        // Must come after `ok` is worked out, since it resets `error` to null and a real failure
        // would then pass for nothing to remove.
        g_clear_error(&error);
        if (!g_cancellable_is_cancelled(call->shared->cancellable) && call->done)
            call->done(ok);
    }

    std::shared_ptr<Shared> m_shared;
};

}  // namespace

// The returned store may still be in the unknown state, because its session is opened in the
// background.
std::unique_ptr<PasswordStore> CreateDesktopPasswordStore()
{
    return std::make_unique<LibsecretStore>();
}

}  // namespace zl
