#include "platform/secret/password_store.h"

#include "tests/support/core_app.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A machine without a desktop session: no session bus to find. The store must say so at once
// and answer every call later, without waiting for anyone.
TEST(DesktopPasswordStore, WithoutASessionBusNothingIsAvailableAndAnswersStillCome)
{
    zl::test::coreApp();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData(), 1);

    std::unique_ptr<zl::PasswordStore> store = zl::CreateDesktopPasswordStore();
    EXPECT_EQ(store->State(), zl::StoreState::absent);
    const zl::SecretKey key{"ftp", "127.0.0.1", 21, "tester", zl::SecretKind::site};
    int answers = 0;
    store->Lookup(key, [&](std::optional<std::string> found) {
        EXPECT_FALSE(found.has_value());
        ++answers;
    });
    store->Store(key, "secret", [&](bool ok) {
        EXPECT_FALSE(ok);
        ++answers;
    });
    store->Remove(key, [&](bool ok) {
        EXPECT_FALSE(ok);
        ++answers;
    });
    EXPECT_EQ(answers, 0) << "answers never come from inside the call";
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 3);
    QCoreApplication::processEvents();
    EXPECT_FALSE(store->IsAvailable());
}

}  // namespace
