#include "tests/platform/registry/store_fixture.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <vector>

using namespace zl::reg;

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Gives 0 when stat fails, so a missing file can't pass for one with the expected mode. The mask
// keeps the set-id and sticky bits too, so a stray one fails the comparison.
unsigned modeOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Creates or opens the key below HKEY_CURRENT_USER, stores the number as four bytes and returns
// the first error met.
long writeNumber(std::string_view path, std::string_view name, std::uint32_t number)
{
    HKEY key = nullptr;
    if (long error = RegCreateKeyEx(HKEY_CURRENT_USER, path, &key); error != ERROR_SUCCESS)
        return error;
    long error = RegSetValueEx(key, name, REG_DWORD, reinterpret_cast<std::uint8_t*>(&number), 4);
    (void)RegCloseKey(key);
    return error;
}

using StoreFile = zl::test::StoreTest;

TEST_F(StoreFile, CreatedOwnerOnlyWhereTheEnvironmentSays)
{
    struct Row {
        const char* registryVariable;  // nullptr: unset
        const char* configHome;        // below the test folder
        const char* expectedFile;      // below the test folder
        const char* expectedFolder;
    };
    const Row rows[] = {
        {"/given/deeper/registry.db", "/unused", "/given/deeper/registry.db", "/given/deeper"},
        {nullptr, "/config", "/config/zephline/registry.db", "/config/zephline"},
    };
    const std::string configHome = std::getenv("XDG_CONFIG_HOME");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expectedFile);
        if (row.registryVariable)
            setenv("ZEPHLINE_REGISTRY", (folder() + row.registryVariable).c_str(), 1);
        else
            unsetenv("ZEPHLINE_REGISTRY");
        setenv("XDG_CONFIG_HOME", (folder() + row.configHome).c_str(), 1);
        CloseStore();
        ASSERT_EQ(writeNumber("Software\\Probe", "Value", 1), ERROR_SUCCESS);
        std::string file = folder() + row.expectedFile;
        EXPECT_EQ(modeOf(file), 0600u);
        EXPECT_EQ(modeOf(file + "-wal"), 0600u);
        EXPECT_EQ(modeOf(folder() + row.expectedFolder), 0700u);
    }
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
}

TEST_F(StoreFile, ReadOnlyFileIsReadAndNeverWritten)
{
    ASSERT_EQ(writeNumber("Software\\Frozen", "Kept", 7), ERROR_SUCCESS);
    CloseStore();
    ASSERT_EQ(::chmod(storePath().c_str(), 0400), 0);
    const std::string before = readFile(storePath());

    // Creating a key that exists merely opens it, which a read-only store can do. The lower-case
    // path must find the key made as Software\Frozen.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "software\\frozen", &key), ERROR_SUCCESS);
    std::uint32_t number = 0;
    std::uint32_t size = sizeof number;
    EXPECT_EQ(
        RegQueryValueEx(key, "Kept", nullptr, reinterpret_cast<std::uint8_t*>(&number), &size),
        ERROR_SUCCESS);
    EXPECT_EQ(number, 7u);

    // Starts null, so the check below shows that a refused creation hands out no key.
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyEx(key, "New", &created), ERROR_ACCESS_DENIED);
    EXPECT_EQ(created, nullptr);
    EXPECT_EQ(RegSetValueEx(key, "Kept", REG_DWORD, reinterpret_cast<std::uint8_t*>(&number), 4),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegSetValue(key, "", "text"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValue(key, "Kept"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Frozen"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    CloseStore();
    EXPECT_EQ(readFile(storePath()), before);
}

// A damaged store refuses every call and is left exactly as it was, for the user to rescue.
TEST_F(StoreFile, DamagedFileIsRefusedAndLeftAsItWas)
{
    // A real store of many pages, to damage: the keys in the first pages, then a key with
    // values enough for a few pages more.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(writeNumber("Software\\Key" + std::to_string(i), "Value", 1), ERROR_SUCCESS);
    HKEY values = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Values", &values), ERROR_SUCCESS);
    // 100 values of 200 bytes make 20000 bytes, nearly five pages of 4096.
    const std::vector<std::uint8_t> filler(200, 'v');
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(RegSetValueEx(values, std::to_string(i), REG_BINARY, filler.data(), 200),
                  ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(values), ERROR_SUCCESS);
    CloseStore();
    const std::string good = readFile(storePath());
    constexpr std::size_t kPage = 4096;
    // Ensures that the last page lies well behind the first ones and that the cut below loses most
    // of the file.
    ASSERT_GT(good.size(), 8 * kPage);

    struct Row {
        const char* what;
        std::string bytes;
    };
    // A page that no call below reads: only a check of the whole file finds it.
    std::string lastPageOverwritten = good;
    // The length stays the same, so the file's size doesn't give the damage away.
    lastPageOverwritten.replace(good.size() - kPage, kPage, std::string(kPage, '\xAB'));
    const Row rows[] = {
        {"text file", std::string(5000, 'x')},
        {"damaged page", lastPageOverwritten},
        {"cut short", good.substr(0, kPage + 100)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        writeFile(storePath(), row.bytes);
        CloseStore();

        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\New", &key), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software", &key), ERROR_REGISTRY_CORRUPT);
        EXPECT_EQ(RegSetValue(HKEY_CURRENT_USER, "Fresh", "text"), ERROR_REGISTRY_CORRUPT);
        // Key1 is in the undamaged store, so the error must come from the damage and not from a
        // missing key.
        EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Key1"), ERROR_REGISTRY_CORRUPT);
        std::string name;
        EXPECT_EQ(RegEnumKeyEx(HKEY_CURRENT_USER, 0, &name), ERROR_REGISTRY_CORRUPT);
        // Closed before the comparison, so that anything written on closing would show.
        CloseStore();
        EXPECT_EQ(readFile(storePath()), row.bytes);
    }
}

}  // namespace
