/*
 * Pins down the behaviour of the registry functions on a store: name matching, creation,
 * enumeration order, deletion, value queries and handle errors. The fixture opens keys through
 * `create`, which remembers the handles so that TearDown can close them before the store goes. Its
 * enumeration helpers return complete name lists for comparison. Several tests depend on the order
 * of their steps, as later rows act on what earlier ones left behind.
 */
#include "tests/platform/registry/store_fixture.h"

#include <cstring>
#include <vector>

using namespace zl::reg;

namespace {

class RegistrySemantics : public zl::test::StoreTest {
protected:
    // Opens the key or creates it, and leaves closing to TearDown. A failure is recorded but does
    // not stop the test; the caller then gets the null handle.
    HKEY create(HKEY parent, std::string_view path)
    {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyEx(parent, path, &key), ERROR_SUCCESS) << path;
        m_open.push_back(key);
        return key;
    }
    void TearDown() override
    {
        // The results are dropped because a test may have closed a handle itself or closed the
        // whole store. The handles must go before the base class takes the store down.
        for (HKEY key : m_open)
            (void)RegCloseKey(key);
        StoreTest::TearDown();
    }

    // Stores the text with its terminator, so "hello" takes 6 bytes. The copy is needed because a
    // string_view need not be terminated.
    static long setText(HKEY key, std::string_view name, std::string_view text)
    {
        std::string bytes(text);
        return RegSetValueEx(key, name, REG_SZ,
                             reinterpret_cast<const std::uint8_t*>(bytes.c_str()),
                             static_cast<std::uint32_t>(bytes.size() + 1));
    }
    // The number of names collected so far is the next index to ask for. The extra call after the
    // loop shows that it ended at the end of the list and not on some other error.
    static std::vector<std::string> subKeys(HKEY key)
    {
        std::vector<std::string> names;
        std::string name;
        while (RegEnumKeyEx(key, static_cast<std::uint32_t>(names.size()), &name) == ERROR_SUCCESS)
            names.push_back(name);
        EXPECT_EQ(RegEnumKeyEx(key, static_cast<std::uint32_t>(names.size()), &name),
                  ERROR_NO_MORE_ITEMS);
        return names;
    }
    // Works like subKeys, with values in the order the store lists them.
    static std::vector<std::string> valueNames(HKEY key)
    {
        std::vector<std::string> names;
        std::string name;
        while (RegEnumValue(key, static_cast<std::uint32_t>(names.size()), &name) == ERROR_SUCCESS)
            names.push_back(name);
        EXPECT_EQ(RegEnumValue(key, static_cast<std::uint32_t>(names.size()), &name),
                  ERROR_NO_MORE_ITEMS);
        return names;
    }

private:
    // Handles handed out by `create`, closed together in TearDown.
    std::vector<HKEY> m_open;
};

using Names = std::vector<std::string>;

TEST_F(RegistrySemantics, KeyNamesAreCaseInsensitiveAndKeepTheirCase)
{
    struct Row {
        const char* created;
        const char* opened;
    };
    // Besides case, the rows cover leading, trailing and doubled backslashes, which must not
    // produce empty path parts, and a name with bytes outside ASCII.
    const Row rows[] = {
        {"SOFTWARE\\Quillon\\Zephline", "Software\\quillon\\ZEPHLINE"},
        {"SOFTWARE\\Quillon\\Zephline", "\\\\SOFTWARE\\Quillon\\Zephline\\"},
        {"SOFTWARE\\Quillon\\Zephline", "SOFTWARE\\\\Quillon\\Zephline"},
        {"Software\\Caf\xc3\xa9", "software\\Caf\xc3\xa9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opened);
        HKEY created = create(HKEY_CURRENT_USER, row.created);
        ASSERT_EQ(setText(created, "Probe", row.created), ERROR_SUCCESS);
        HKEY opened = nullptr;
        ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, row.opened, &opened), ERROR_SUCCESS);
        std::uint32_t size = 0;
        // A null data pointer asks for the size alone. For the first rows that is 25 characters
        // plus the terminator, 26, which shows that the opened key is the one just written.
        EXPECT_EQ(RegQueryValueEx(opened, "PROBE", nullptr, nullptr, &size), ERROR_SUCCESS);
        EXPECT_EQ(size, std::strlen(row.created) + 1);
        EXPECT_EQ(RegCloseKey(opened), ERROR_SUCCESS);
    }
    // The first spelling stays; a later one with other case finds it and adds nothing.
    EXPECT_EQ(subKeys(HKEY_CURRENT_USER), Names{"SOFTWARE"});
    // "Software\\Café" was created under the existing "SOFTWARE", so both children hang below one
    // key.
    EXPECT_EQ(subKeys(create(HKEY_CURRENT_USER, "software")), (Names{"Caf\xc3\xa9", "Quillon"}));
    // Only ASCII letters fold.
    HKEY other = nullptr;
    // The bytes c3 89 and c3 a9 are the capital and small form of one accented letter. "CAF" would
    // match, but these bytes are compared as they are, so the key is not found.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\CAF\xc3\x89", &other),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(other, nullptr);
}

TEST_F(RegistrySemantics, ValueNamesAreCaseInsensitiveAndKeepTheirCase)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Values");
    ASSERT_EQ(setText(key, "Wizard", "first"), ERROR_SUCCESS);
    // Writing under another spelling replaces the data but keeps the name from the first write.
    ASSERT_EQ(setText(key, "WIZARD", "second"), ERROR_SUCCESS);
    EXPECT_EQ(valueNames(key), Names{"Wizard"});
    char text[16] = {};
    std::uint32_t size = sizeof text;
    std::uint32_t type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "wizard", &type, reinterpret_cast<std::uint8_t*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(text, "second");
    EXPECT_EQ(RegDeleteValue(key, "wIzArD"), ERROR_SUCCESS);
    EXPECT_EQ(valueNames(key), Names{});
}

TEST_F(RegistrySemantics, CreateMakesMissingParentsAndOpenDoesNot)
{
    // Starts as a non-null value so that the check below proves a failed open sets the handle to
    // null.
    HKEY missing = reinterpret_cast<HKEY>(1);
    EXPECT_EQ(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quillon", &missing),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(missing, nullptr);

    bool created = false;
    HKEY deep = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quillon\\Zephline\\CurrentVersion",
                             &deep, &created),
              ERROR_SUCCESS);
    EXPECT_TRUE(created);
    EXPECT_EQ(RegCloseKey(deep), ERROR_SUCCESS);
    // `created` is still true from the first call, so the false expected below shows that the
    // function writes the flag for an existing key too.
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "software\\quillon\\zephline\\currentversion",
                             &deep, &created),
              ERROR_SUCCESS);
    EXPECT_FALSE(created);

    HKEY parent = create(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quillon");
    EXPECT_EQ(subKeys(parent), Names{"Zephline"});
    // An empty sub-key opens the parent again; the roots are separate trees.
    HKEY same = create(deep, "");
    // The empty value name is the key's default value. It is written through one handle and read
    // through the other, which shows that both lead to the same key.
    ASSERT_EQ(setText(same, "", "default"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueEx(deep, "", nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "SOFTWARE", &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKeyEx(HKEY_CLASSES_ROOT, "SOFTWARE", &missing), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegCloseKey(deep), ERROR_SUCCESS);
}

TEST_F(RegistrySemantics, EnumerationOrder)
{
    // Sub-keys sort as the names compare, case-insensitively with letters taken as capitals (so
    // '_' comes after them); values keep the order in which they were first written.
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Order");
    // Names sort as text, so "10" precedes "9", and "Alpha" precedes the longer "ALPHA2". '_' has
    // a code above 'Z' but below 'a', so folding to small letters would put "_x" before the
    // letters instead.
    for (const char* name : {"beta", "_x", "Alpha", "gamma", "ALPHA2", "10", "9"})
        create(key, name);
    EXPECT_EQ(subKeys(key), (Names{"10", "9", "Alpha", "ALPHA2", "beta", "gamma", "_x"}));

    for (const char* name : {"z", "a", "M", "b"})
        ASSERT_EQ(setText(key, name, name), ERROR_SUCCESS);
    // Overwriting "z" as "Z" keeps both its place and its spelling. Deleting "a" and writing "A"
    // makes a new value at the end: z, a, M, b becomes z, M, b, A.
    ASSERT_EQ(setText(key, "Z", "again"), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValue(key, "a"), ERROR_SUCCESS);
    ASSERT_EQ(setText(key, "A", "new"), ERROR_SUCCESS);
    EXPECT_EQ(valueNames(key), (Names{"z", "M", "b", "A"}));

    // Passing the end must leave the output string alone, both for a key without sub-keys and for
    // an index far too high.
    std::string name = "untouched";
    EXPECT_EQ(RegEnumKeyEx(create(key, "Alpha"), 0, &name), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(RegEnumValue(key, 1000, &name), ERROR_NO_MORE_ITEMS);
    EXPECT_EQ(name, "untouched");
}

TEST_F(RegistrySemantics, DeleteKey)
{
    HKEY site = create(HKEY_CURRENT_USER, "Software\\Delete\\Site");
    HKEY child = create(site, "Child");
    ASSERT_EQ(setText(site, "Host", "ftp.example"), ERROR_SUCCESS);

    struct Row {
        HKEY parent;
        const char* subKey;
        long expected;
    };
    // The rows run in order and build on each other: the site cannot go while "Child" exists, the
    // second attempt on "Child" finds nothing, and only then can the site be deleted, here in
    // another spelling.
    const Row rows[] = {
        {HKEY_CURRENT_USER, "Software\\Delete\\Site", ERROR_ACCESS_DENIED},  // has a sub-key
        {HKEY_CURRENT_USER, "Software\\Delete\\Missing", ERROR_FILE_NOT_FOUND},
        {HKEY_CURRENT_USER, "", ERROR_ACCESS_DENIED},  // a root
        {site, "child", ERROR_SUCCESS},
        {site, "Child", ERROR_FILE_NOT_FOUND},
        {HKEY_CURRENT_USER, "SOFTWARE\\DELETE\\SITE", ERROR_SUCCESS},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RegDeleteKey(row.parent, row.subKey), row.expected) << row.subKey;

    // Handles on a deleted key stay valid handles to a key that is gone.
    std::string name;
    // The error differs from that for an invalid handle: the handle is still known and can be
    // closed, but reading or writing through it fails.
    EXPECT_EQ(RegEnumKeyEx(child, 0, &name), ERROR_KEY_DELETED);
    EXPECT_EQ(setText(site, "Host", "again"), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(site), ERROR_SUCCESS);
    // Its values went with it.
    HKEY recreated = create(HKEY_CURRENT_USER, "Software\\Delete\\Site");
    EXPECT_EQ(valueNames(recreated), Names{});
}

TEST_F(RegistrySemantics, QueryValue)
{
    HKEY key = create(HKEY_CURRENT_USER, "Software\\Query");
    ASSERT_EQ(setText(key, "Text", "hello"), ERROR_SUCCESS);
    // The zero bytes inside show that binary data is measured by the size passed in, not by a
    // terminator.
    const std::uint8_t binary[] = {0, 1, 0, 255};
    ASSERT_EQ(RegSetValueEx(key, "Binary", REG_BINARY, binary, sizeof binary), ERROR_SUCCESS);
    // Null data is accepted together with a size of 0; the last check of this test shows that it
    // is refused with any other size.
    ASSERT_EQ(RegSetValueEx(key, "Empty", REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    // Stored byte for byte from memory, so the expected 78 56 34 12 holds on a little-endian
    // machine.
    std::uint32_t dword = 0x12345678;
    ASSERT_EQ(RegSetValueEx(key, "Number", REG_DWORD, reinterpret_cast<std::uint8_t*>(&dword), 4),
              ERROR_SUCCESS);
    // Size 4 covers the three characters and the literal's terminator. The table expects the same
    // bytes back, so a query does not expand the text.
    ASSERT_EQ(
        RegSetValueEx(key, "Path", REG_EXPAND_SZ, reinterpret_cast<const std::uint8_t*>("%H%"), 4),
        ERROR_SUCCESS);

    struct Row {
        const char* name;
        // False passes a null data pointer, which asks only for type and size.
        bool withBuffer;
        std::uint32_t bufferSize;
        long expected;
        std::uint32_t type;
        // Expected size after the call. It is the full size of the value even when the buffer was
        // too short, as for "Text" with 5 bytes, which reports 6. For a missing value the size
        // passed in stays, 8 in the "Missing" row.
        std::uint32_t size;
        std::vector<std::uint8_t> bytes;
    };
    const Row rows[] = {
        {"Text", false, 0, ERROR_SUCCESS, REG_SZ, 6, {}},
        {"text", true, 6, ERROR_SUCCESS, REG_SZ, 6, {'h', 'e', 'l', 'l', 'o', 0}},
        {"Text", true, 5, ERROR_MORE_DATA, REG_SZ, 6, {}},
        {"Text", true, 64, ERROR_SUCCESS, REG_SZ, 6, {'h', 'e', 'l', 'l', 'o', 0}},
        {"Binary", true, 4, ERROR_SUCCESS, REG_BINARY, 4, {0, 1, 0, 255}},
        {"Binary", true, 0, ERROR_MORE_DATA, REG_BINARY, 4, {}},
        {"Empty", true, 8, ERROR_SUCCESS, REG_BINARY, 0, {}},
        {"Number", true, 4, ERROR_SUCCESS, REG_DWORD, 4, {0x78, 0x56, 0x34, 0x12}},
        {"Path", true, 4, ERROR_SUCCESS, REG_EXPAND_SZ, 4, {'%', 'H', '%', 0}},
        {"Missing", true, 8, ERROR_FILE_NOT_FOUND, 0, 8, {}},
        {"", false, 0, ERROR_FILE_NOT_FOUND, 0, 0, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One guard byte beyond the size passed on catches an overrun, and it keeps buffer[0]
        // valid for the rows with size 0.
        std::vector<std::uint8_t> buffer(row.bufferSize + 1, 0xEE);
        std::uint32_t type = 0;
        std::uint32_t size = row.bufferSize;
        EXPECT_EQ(
            RegQueryValueEx(key, row.name, &type, row.withBuffer ? buffer.data() : nullptr, &size),
            row.expected);
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(size, row.size);
        // Rows without expected bytes are failures, size-only queries or the empty value, so there
        // is nothing to compare.
        if (!row.bytes.empty()) {
            EXPECT_EQ(std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + size), row.bytes);
        }
        // Nothing is written past the buffer, nor into it when it is too short.
        EXPECT_EQ(buffer[row.bufferSize], 0xEE);
        if (row.expected == ERROR_MORE_DATA) {
            EXPECT_EQ(buffer[0], 0xEE);
        }
    }
    std::uint8_t byte = 0;
    // A buffer without a size is refused, since its capacity would be unknown.
    EXPECT_EQ(RegQueryValueEx(key, "Text", nullptr, &byte, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueEx(key, "Text", REG_SZ, nullptr, 3), ERROR_INVALID_PARAMETER);
}

TEST_F(RegistrySemantics, SetValueWritesTheDefaultValueOfASubKey)
{
    // The deeper key is written first, so its parent comes into being without a default value and
    // receives one only from the next call.
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "Zephline.Site\\CLSID", "{1234}"), ERROR_SUCCESS);
    ASSERT_EQ(RegSetValue(HKEY_CLASSES_ROOT, "Zephline.Site", "Site file"), ERROR_SUCCESS);
    HKEY key = create(HKEY_CLASSES_ROOT, "zephline.site\\clsid");
    char text[16] = {};
    std::uint32_t size = sizeof text;
    std::uint32_t type = 0;
    ASSERT_EQ(RegQueryValueEx(key, "", &type, reinterpret_cast<std::uint8_t*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    // Six characters plus the terminator that RegSetValue stores with the text.
    EXPECT_EQ(size, 7u);
    EXPECT_STREQ(text, "{1234}");
    // The default value is listed like any other, under an empty name.
    EXPECT_EQ(valueNames(create(HKEY_CLASSES_ROOT, "Zephline.Site")), Names{""});
}

TEST_F(RegistrySemantics, ClosedAndUnknownHandlesAreRefused)
{
    HKEY key = nullptr;
    // Opened directly, not through `create`, because this handle is closed at once and then used
    // as a stale one.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Handles", &key), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    HKEY afterStoreClosed = create(HKEY_CURRENT_USER, "Software\\Handles");
    // Ends every handle still open, so `afterStoreClosed` becomes invalid without having been
    // closed itself.
    CloseStore();

    std::string name;
    HKEY sub = nullptr;
    // Four kinds of bad handle: closed by the caller, closed along with the store, null, and a
    // number that was never handed out. Each function must refuse them all with the same error.
    for (HKEY stale :
         {key, afterStoreClosed, static_cast<HKEY>(nullptr), reinterpret_cast<HKEY>(0xdead)}) {
        EXPECT_EQ(RegCloseKey(stale), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegEnumKeyEx(stale, 0, &name), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueEx(stale, "", nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
        EXPECT_EQ(setText(stale, "x", "y"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCreateKeyEx(stale, "x", &sub), ERROR_INVALID_HANDLE);
        EXPECT_EQ(sub, nullptr);
    }
    // The roots are never closed.
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
    // The root handle still works after CloseStore, and the key created before it is found again,
    // so closing the store loses no data.
    EXPECT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Handles", &sub), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(sub), ERROR_SUCCESS);
}

}  // namespace
