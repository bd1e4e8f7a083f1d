/*
 * Holds the program's one password store, creating the desktop's whenever the slot is empty;
 * replacing it destroys the previous store and invalidates references to it.
 */
#include "platform/secret/password_store.h"

namespace zl {

namespace {

std::unique_ptr<PasswordStore>& currentStore()
{
    static std::unique_ptr<PasswordStore> store;
    return store;
}

}  // namespace

PasswordStore& passwordStore()
{
    std::unique_ptr<PasswordStore>& store = currentStore();
    if (!store)
        store = CreateDesktopPasswordStore();
    return *store;
}

void SetPasswordStore(std::unique_ptr<PasswordStore> store)
{
    currentStore() = std::move(store);
}

}  // namespace zl
