/*
 * Checks the registry wrapper against the registry calls beneath it. Values written through the
 * wrapper are read back raw, with type and exact bytes, and raw values are planted for the wrapper
 * to read. The fixture holds a wrapper at the base path and a capture of the trace lines, since
 * failures are reported by an empty result or false together with a trace. Several tests change
 * the wrapper's current path, which later calls on the same object then use. Enumeration and
 * existence tests count on no leftovers under the base key.
 */
#include "framework/registry/registry_key.h"
#include "platform/module/module_table.h"
#include "platform/registry/scoped_key.h"

#include "tests/framework/trace_capture.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace zl::reg;

namespace zl::fw {
namespace {

constexpr const char* kBase = "Software\\Test";

// Lets id 900 stand for the name "FromResource" in the tests that name values by resource id. It
// is built at namespace scope, so the string is in place before any test runs.
const zl::ModuleStrings valueNames{{900, "FromResource"}};

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// Creates the key and any missing parents. A failed ASSERT leaves this helper alone, not the
// calling test.
void rawSet(std::string_view path, std::string_view name, std::uint32_t type, const Bytes& data)
{
    const ScopedKey key = ScopedKey::Create(HKEY_CURRENT_USER, path);
    ASSERT_TRUE(key);
    EXPECT_EQ(
        RegSetValueEx(key.Get(), name, type, data.data(), static_cast<std::uint32_t>(data.size())),
        ERROR_SUCCESS);
}

struct RawValue {
    std::uint32_t type;
    Bytes data;
};

// Gives nothing both for a missing key and for a missing value, so callers assert the result
// before they look inside.
std::optional<RawValue> rawGet(std::string_view path, std::string_view name)
{
    const ScopedKey key = ScopedKey::Open(HKEY_CURRENT_USER, path);
    if (!key)
        return std::nullopt;
    RawValue value{};
    std::uint32_t size = 0;
    // The first call passes no buffer and just asks for type and size; the second fills a buffer
    // of that size.
    long error = RegQueryValueEx(key.Get(), name, &value.type, nullptr, &size);
    if (error == ERROR_SUCCESS) {
        value.data.resize(size);
        error = RegQueryValueEx(key.Get(), name, &value.type, value.data.data(), &size);
    }
    return error == ERROR_SUCCESS ? std::optional(value) : std::nullopt;
}

bool keyExists(std::string_view path)
{
    // Open does not create the key, so the question leaves the registry as it was.
    return static_cast<bool>(ScopedKey::Open(HKEY_CURRENT_USER, path));
}

class RegistryKey : public testing::Test {
protected:
    CRegistryKey key{HKEY_CURRENT_USER, kBase};
    TraceCapture traces;
};

TEST_F(RegistryKey, MissingValueGivesEmptyResultsTracesAndCreatesTheKey)
{
    CRegistryKey missing(HKEY_CURRENT_USER, "\\Software\\Test\\Fresh");
    EXPECT_EQ(missing.GetString("Nothing"), "");
    EXPECT_EQ(missing.GetDWORD("Nothing"), 0u);
    // 99 is a marker: the call must overwrite it with 0 even though there is no value to return.
    std::uint32_t size = 99;
    EXPECT_EQ(missing.GetBinary("Nothing", &size), nullptr);
    EXPECT_EQ(size, 0u);
    // Reading was enough to create the key, although the value was never found.
    EXPECT_TRUE(keyExists("Software\\Test\\Fresh"));
    ASSERT_EQ(traces.lines().size(), 3u);
    // The trace repeats the path as it was given, with its leading backslash, while the key itself
    // is found without one.
    EXPECT_EQ(traces.lines()[0], "Error 2 reading \"Nothing\" in \"\\Software\\Test\\Fresh\"");
}

// A plain start prints no trace: the lines are in zl.registry, off unless a rule turns it on.
TEST_F(RegistryKey, TracesStayOffUnlessTheirCategoryIsTurnedOn)
{
    // The rules apply to the whole process and each call replaces the previous set, so the
    // category falls back to its default of off.
    QLoggingCategory::setFilterRules({});
    EXPECT_EQ(key.GetString("Nothing"), "");
    EXPECT_TRUE(traces.lines().empty());
    QLoggingCategory::setFilterRules(QStringLiteral("zl.registry.debug=true"));
    EXPECT_EQ(key.GetString("Nothing"), "");
    EXPECT_EQ(traces.lines(),
              std::vector<std::string>{"Error 2 reading \"Nothing\" in \"Software\\Test\""});
}

TEST_F(RegistryKey, GettersTakeOnlyTheirOwnTypeAndNoByteBeyondTheValue)
{
    struct Row {
        const char* what;
        std::uint32_t type;
        Bytes data;
        std::string text;
        std::uint32_t number;
        bool binary;
    };
    // Text ends at its first zero, or at the end of the data if it has none. Numbers are
    // little-endian, so 78 56 34 12 reads as 0x12345678; fewer than four bytes give 0, and of six
    // bytes the first four count. Expandable text is not accepted as text.
    const Row rows[] = {
        {"text", REG_SZ, bytesOf(std::string_view("abc\0", 4)), "abc", 0, false},
        {"text without its zero", REG_SZ, bytesOf("abc"), "abc", 0, false},
        {"empty text", REG_SZ, {}, "", 0, false},
        {"text with an inner zero", REG_SZ, bytesOf(std::string_view("ab\0cd\0", 6)), "ab", 0,
         false},
        {"expandable text", REG_EXPAND_SZ, bytesOf(std::string_view("%HOME%\0", 7)), "", 0, false},
        {"number", REG_DWORD, {0x78, 0x56, 0x34, 0x12}, "", 0x12345678, false},
        {"short number", REG_DWORD, {0x01, 0x02}, "", 0, false},
        {"empty number", REG_DWORD, {}, "", 0, false},
        {"long number", REG_DWORD, {1, 0, 0, 0, 9, 9}, "", 1, false},
        {"bytes", REG_BINARY, {1, 2, 3, 4}, "", 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row overwrites the same value, type included, so nothing is left from the row
        // before.
        rawSet(kBase, "Value", row.type, row.data);
        // Each read gets a buffer of exactly the value's size, so ASan sees any overread.
        EXPECT_EQ(key.GetString("Value"), row.text);
        EXPECT_EQ(key.GetDWORD("Value"), row.number);
        std::uint32_t size = 99;
        const std::unique_ptr<std::uint8_t[]> data = key.GetBinary("Value", &size);
        // Null means the value is not binary, which sets it apart from a binary value of no
        // length.
        EXPECT_EQ(data != nullptr, row.binary);
        if (row.binary)
            EXPECT_EQ(Bytes(data.get(), data.get() + size), row.data);
        else
            EXPECT_EQ(size, 0u);
    }
    // Asking for the wrong type is not an error that gets traced; the getter just returns its
    // empty result.
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, SettersWriteTheirTypes)
{
    key.SetString("Name", "Haulmark");
    key.SetDWORD("Count", 0x01020304);
    const std::uint8_t blob[] = {0, 255, 7};
    key.SetBinary("Blob", blob, sizeof blob);
    key.SetBinary("Nothing", nullptr, 0);

    const auto name = rawGet(kBase, "Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->type, REG_SZ);
    // The terminating zero is stored too: eight letters make nine bytes.
    EXPECT_EQ(name->data, bytesOf(std::string_view("Haulmark\0", 9)));
    const auto count = rawGet(kBase, "Count");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->type, REG_DWORD);
    // The low byte comes first, so 0x01020304 is stored as 4, 3, 2, 1.
    EXPECT_EQ(count->data, (Bytes{4, 3, 2, 1}));
    const auto bytes = rawGet(kBase, "Blob");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->type, REG_BINARY);
    EXPECT_EQ(bytes->data, (Bytes{0, 255, 7}));
    std::uint32_t size = 99;
    EXPECT_NE(key.GetBinary("Nothing", &size), nullptr);  // an empty value still exists
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, UnnamedValueKeepsItsType)
{
    key.SetString("default text");
    EXPECT_EQ(key.GetString(), "default text");
    const auto text = rawGet(kBase, "");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->type, REG_SZ);

    key.SetDWORD(42);
    EXPECT_EQ(key.GetDWORD(), 42u);
    // There is one unnamed value, and the number has replaced the text, so the text getter now
    // finds the wrong type.
    EXPECT_EQ(key.GetString(), "");

    const std::uint8_t blob[] = {9, 8};
    key.SetBinary(blob, sizeof blob);
    std::uint32_t size = 0;
    const auto data = key.GetBinary(&size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(Bytes(data.get(), data.get() + size), (Bytes{9, 8}));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, ResourceIdFormsNameTheValueByItsString)
{
    zl::HINSTANCE program = zl::ProgramModule();
    key.SetString(900, "text", program);
    // Read by name to prove that the id was turned into its string and not stored as a number.
    EXPECT_EQ(key.GetString("FromResource"), "text");
    EXPECT_EQ(key.GetString(900, program), "text");
    EXPECT_TRUE(key.ValueExists(900, program));
    key.SetDWORD(900, 7, program);
    EXPECT_EQ(key.GetDWORD(900, program), 7u);
    const std::uint8_t blob[] = {5};
    key.SetBinary(900, blob, 1, program);
    std::uint32_t size = 0;
    EXPECT_NE(key.GetBinary(900, &size, program), nullptr);
    EXPECT_EQ(size, 1u);
    key.CreateSubKey("FromResource");
    // CreateSubKey has moved into the new key, so the path must go back to the base before
    // KeyExists can find that key below it. A key and a value may share a name.
    key.SetSubKey("\\");
    EXPECT_TRUE(key.KeyExists(900, program));
}

TEST_F(RegistryKey, SetSubKeyMovesThePath)
{
    struct Row {
        std::vector<const char*> moves;
        const char* expected;
    };
    // A plain name is appended, a leading backslash starts again from the base, and a lone
    // backslash returns to it. So "A", "\B", "C" goes from Software\Test\A to Software\Test\B to
    // Software\Test\B\C. An empty name still adds its separator.
    const Row rows[] = {
        {{"A", "\\"}, "Software\\Test"},      {{"A", "\\B"}, "Software\\Test\\B"},
        {{"A", "B"}, "Software\\Test\\A\\B"}, {{"A", "\\B", "C"}, "Software\\Test\\B\\C"},
        {{""}, "Software\\Test\\"},
    };
    for (const Row& row : rows) {
        CRegistryKey moving(HKEY_CURRENT_USER, kBase);
        for (const char* sub : row.moves)
            moving.SetSubKey(sub);
        EXPECT_EQ(moving.CurrentKey(), row.expected);
        // The base stays fixed whatever the moves, which is what makes the way back possible.
        EXPECT_EQ(moving.BaseKey(), kBase);
    }
    EXPECT_FALSE(keyExists("Software\\Test\\A"));  // nothing is opened
}

TEST_F(RegistryKey, CreateSubKeyCreatesAndMoves)
{
    EXPECT_TRUE(key.CreateSubKey("A"));
    EXPECT_TRUE(key.CreateSubKey("B"));
    EXPECT_EQ(key.CurrentKey(), "Software\\Test\\A\\B");
    EXPECT_TRUE(keyExists("Software\\Test\\A\\B"));
    EXPECT_TRUE(key.CreateSubKey("\\C"));
    EXPECT_EQ(key.CurrentKey(), "Software\\Test\\C");
    EXPECT_TRUE(keyExists("Software\\Test\\C"));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, CreateSubKeyThatFailsStillMoves)
{
    // Makes sure the store file exists before its permissions are changed.
    EXPECT_TRUE(key.CreateSubKey("Existing"));
    key.SetSubKey("\\");
    // The store is closed first so that the next call opens the file again and meets the new
    // permissions.
    CloseStore();
    const char* store = std::getenv("ZEPHLINE_REGISTRY");
    ASSERT_NE(store, nullptr);
    // Read-only for the owner. The test needs an ordinary user, since root may write regardless of
    // the mode.
    ASSERT_EQ(chmod(store, 0400), 0);

    EXPECT_FALSE(key.CreateSubKey("New"));
    // The path moves even on failure, so a caller that ignores the result goes on working below a
    // key that does not exist.
    EXPECT_EQ(key.CurrentKey(), "Software\\Test\\New");
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_EQ(traces.lines()[0], "Error 5 creating \"Software\\Test\\New\"");

    // Makes the store writable again, and closing it drops the handle that was opened read-only.
    ASSERT_EQ(chmod(store, 0600), 0);
    CloseStore();
}

TEST_F(RegistryKey, DeleteSubKeyRemovesTheWholeTree)
{
    rawSet("Software\\Test\\Tree", "Top", REG_DWORD, {1, 0, 0, 0});
    // Creates "A" on the way to "Deep", so the delete has to go down more than one level.
    rawSet("Software\\Test\\Tree\\A\\Deep", "Leaf", REG_SZ, bytesOf("x"));
    rawSet("Software\\Test\\Tree\\B", "Other", REG_BINARY, {1});
    rawSet("Software\\Test\\Keep", "Stay", REG_DWORD, {1, 0, 0, 0});

    EXPECT_TRUE(key.DeleteSubKey("Tree"));
    EXPECT_FALSE(keyExists("Software\\Test\\Tree"));
    // A sibling of the deleted tree must survive with its value.
    EXPECT_TRUE(rawGet("Software\\Test\\Keep", "Stay"));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, DeleteSubKeyOfAMissingKeyFails)
{
    EXPECT_FALSE(key.DeleteSubKey("Missing"));
    // Unlike reading a value, a failed delete must not create the key it was asked about.
    EXPECT_FALSE(keyExists("Software\\Test\\Missing"));
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(traces.lines()[0], "Error 2 deleting subkey \"Missing\"");
}

TEST_F(RegistryKey, EnumerationEndsWithoutATrace)
{
    // The value sits inside the subkey, so it must not turn up when the base key's own values are
    // listed.
    rawSet("Software\\Test\\Only", "Second", REG_DWORD, {2, 0, 0, 0});
    rawSet(kBase, "Zeta", REG_DWORD, {1, 0, 0, 0});
    rawSet(kBase, "Alpha", REG_DWORD, {1, 0, 0, 0});
    std::string name = "unchanged";
    EXPECT_TRUE(key.EnumKeys(0, name));
    EXPECT_EQ(name, "Only");
    EXPECT_FALSE(key.EnumKeys(1, name));
    // A failed call leaves the name alone, so the last result is still there after a loop ends.
    EXPECT_EQ(name, "Only");
    EXPECT_TRUE(key.EnumValues(0, name));
    EXPECT_EQ(name, "Zeta");  // creation order
    EXPECT_TRUE(key.EnumValues(1, name));
    EXPECT_EQ(name, "Alpha");
    EXPECT_FALSE(key.EnumValues(2, name));
    // A negative index is refused like one past the end.
    EXPECT_FALSE(key.EnumKeys(-1, name));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, ExistenceTestsAreQuiet)
{
    rawSet("Software\\Test\\Sub", "Here", REG_SZ, bytesOf(std::string_view("x\0", 2)));
    EXPECT_TRUE(key.KeyExists("Sub"));
    EXPECT_TRUE(key.KeyExists("\\\\sub"));  // leading backslashes skipped, any case
    EXPECT_FALSE(key.KeyExists("Nope"));
    // Asking must not create the key.
    EXPECT_FALSE(keyExists("Software\\Test\\Nope"));
    key.SetSubKey("Sub");
    EXPECT_TRUE(key.ValueExists("HERE"));
    EXPECT_FALSE(key.ValueExists("Gone"));
    EXPECT_TRUE(traces.lines().empty());
}

TEST_F(RegistryKey, DeleteValue)
{
    key.SetDWORD("Once", 1);
    EXPECT_TRUE(key.DeleteValue("Once"));
    EXPECT_FALSE(key.ValueExists("Once"));
    // The second delete finds nothing and fails with error 2, the one trace expected here.
    EXPECT_FALSE(key.DeleteValue("Once"));
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_EQ(traces.lines()[0], "Error 2 deleting item \"Once\"");
}

TEST_F(RegistryKey, FailedOpenTracesAndGivesEmptyResults)
{
    // With no root key to open, each call below fails at the opening step. That includes
    // KeyExists, which stays quiet when a key is merely missing, so four calls give four traces.
    CRegistryKey broken(nullptr, "Software\\Test");
    EXPECT_EQ(broken.GetString("Any"), "");
    broken.SetDWORD("Any", 1);
    std::string name;
    EXPECT_FALSE(broken.EnumKeys(0, name));
    EXPECT_FALSE(broken.KeyExists("Any"));
    ASSERT_EQ(traces.lines().size(), 4u);
    EXPECT_EQ(traces.lines()[0], "Error 6 opening \"Software\\Test\"");
}

TEST_F(RegistryKey, CopyStartsAtTheCurrentPath)
{
    key.SetSubKey("Inner");
    CRegistryKey copy(key);
    // The copy takes the current path as its new base, so a backslash brings it back to Inner and
    // not to Software\Test.
    EXPECT_EQ(copy.BaseKey(), "Software\\Test\\Inner");
    copy.SetSubKey("\\");
    EXPECT_EQ(copy.CurrentKey(), "Software\\Test\\Inner");
}

}  // namespace
}  // namespace zl::fw
