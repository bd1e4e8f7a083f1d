#include "dialing/store/dial_store.h"

#include "dialing/store/sqlite_dial_store.h"

#include <memory>

namespace zl::dialing {

namespace {

DialStore* g_store = nullptr;

DialStore& UserStore()
{
    static const std::unique_ptr<SqliteDialStore> store = std::make_unique<SqliteDialStore>(
        DefaultDialStorePath());
    return *store;
}

}  // namespace

DialStore& CurrentDialStore()
{
    return g_store != nullptr ? *g_store : UserStore();
}

DialStore* SetDialStore(DialStore* store)
{
    DialStore* previous = g_store;
    g_store = store;
    return previous;
}

}  // namespace zl::dialing
