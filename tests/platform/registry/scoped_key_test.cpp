#include "platform/registry/scoped_key.h"
#include "tests/platform/registry/store_fixture.h"

#include <utility>

using namespace zl::reg;

namespace {

using ScopedKeyTest = zl::test::StoreTest;

bool IsOpen(HKEY key)
{
    std::string name;
    return RegEnumKeyEx(key, 0, &name) != ERROR_INVALID_HANDLE;
}

TEST_F(ScopedKeyTest, ClosesItsKeyOnceWhateverPathItTakes)
{
    HKEY handle = nullptr;
    {
        const ScopedKey key = ScopedKey::Create(HKEY_CURRENT_USER, "Software\\A");
        ASSERT_TRUE(key);
        handle = key.Get();
        EXPECT_TRUE(IsOpen(handle));
    }
    EXPECT_FALSE(IsOpen(handle)) << "closed when it goes";

    ScopedKey first = ScopedKey::Open(HKEY_CURRENT_USER, "Software\\A");
    ScopedKey second = ScopedKey::Open(HKEY_CURRENT_USER, "Software");
    const HKEY firstHandle = first.Get();
    const HKEY secondHandle = second.Get();
    first = std::move(second);
    EXPECT_FALSE(IsOpen(firstHandle)) << "an assignment closes the key it replaces";
    EXPECT_TRUE(IsOpen(secondHandle));
    ScopedKey moved(std::move(first));
    EXPECT_FALSE(first);
    EXPECT_EQ(moved.Get(), secondHandle) << "a move hands the one handle over";

    const HKEY released = moved.Release();
    EXPECT_FALSE(moved);
    EXPECT_TRUE(IsOpen(released)) << "a released key is the caller's to close";
    EXPECT_EQ(RegCloseKey(released), ERROR_SUCCESS);
}

TEST_F(ScopedKeyTest, OpenFindsOnlyWhatExistsAndTellsWhy)
{
    long error = ERROR_SUCCESS;
    EXPECT_FALSE(ScopedKey::Open(HKEY_CURRENT_USER, "Software\\Missing", &error));
    EXPECT_EQ(error, ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(ScopedKey::Open(HKEY_CURRENT_USER, "Software\\Missing"))
        << "opening creates nothing";

    EXPECT_TRUE(ScopedKey::Create(HKEY_CURRENT_USER, "Software\\Missing\\Deeper", &error));
    EXPECT_EQ(error, ERROR_SUCCESS);
    EXPECT_TRUE(ScopedKey::Open(HKEY_CURRENT_USER, "Software\\Missing\\Deeper"));
}

}  // namespace
