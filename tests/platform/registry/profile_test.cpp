#include "platform/app/app_context.h"
#include "tests/platform/registry/store_fixture.h"

#include <filesystem>

using namespace zl::reg;

namespace {

// Composed as "Software", the key set in SetUp, the program name "FTP" and the section "Settings",
// so it must change along with any of them.
constexpr const char* kSettingsKey = "Software\\Quillon\\Zephline\\CurrentVersion\\FTP\\Settings";

class Profile : public zl::test::StoreTest {
protected:
    void SetUp() override
    {
        // The store is set up first. Assigning a fresh context then drops whatever key or folder
        // an earlier test left in the shared one.
        StoreTest::SetUp();
        zl::appContext() = zl::AppContext("FTP");
        zl::appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
    }

    // The value as the registry holds it, read past the profile functions.
    static bool rawValue(const char* name, std::uint32_t* type, std::vector<std::uint8_t>* data)
    {
        // Returns false when the key or value is missing, and also for values over 64 bytes, which
        // do not fit the buffer. On success `data` is cut to the size the registry reports.
        HKEY key = nullptr;
        if (RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key) != ERROR_SUCCESS)
            return false;
        data->resize(64);
        auto size = static_cast<std::uint32_t>(data->size());
        long error = RegQueryValueEx(key, name, type, data->data(), &size);
        data->resize(size);
        (void)RegCloseKey(key);
        return error == ERROR_SUCCESS;
    }
};

TEST_F(Profile, ValuesLandUnderTheProgramsKeyWithMfcTypes)
{
    const zl::AppContext& app = zl::appContext();
    EXPECT_EQ(app.profileKeyPath(), "Software\\Quillon\\Zephline\\CurrentVersion\\FTP");
    // Four 32-bit numbers, 1 to 4, in little-endian order.
    const std::uint8_t rectangle[] = {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0};
    ASSERT_TRUE(app.WriteProfileInt("Settings", "TipCount", 9));
    ASSERT_TRUE(app.WriteProfileInt("Settings", "Signed", -2));
    ASSERT_TRUE(app.WriteProfileString("Settings", "Title", "Zephline"));
    ASSERT_TRUE(app.WriteProfileBinary("Settings", "AppWin", rectangle, sizeof rectangle));
    ASSERT_TRUE(app.WriteProfileBinary("Settings", "Nothing", nullptr, 0));

    struct Row {
        const char* entry;
        std::uint32_t type;
        std::vector<std::uint8_t> bytes;
    };
    // Numbers are stored as four little-endian bytes, so -2 becomes FE FF FF FF. The string is
    // stored with its terminator, 8 letters plus one. Binary data goes in unchanged, including a
    // value of no bytes.
    const Row rows[] = {
        {"TipCount", REG_DWORD, {9, 0, 0, 0}},
        {"Signed", REG_DWORD, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"Title", REG_SZ, {'Z', 'e', 'p', 'h', 'l', 'i', 'n', 'e', 0}},
        {"AppWin", REG_BINARY,
         std::vector<std::uint8_t>(std::begin(rectangle), std::end(rectangle))},
        {"Nothing", REG_BINARY, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entry);
        std::uint32_t type = 0;
        std::vector<std::uint8_t> data;
        ASSERT_TRUE(rawValue(row.entry, &type, &data));
        EXPECT_EQ(type, row.type);
        EXPECT_EQ(data, row.bytes);
    }

    // Section and entry are given in lower case here and still find what was written with
    // capitals.
    EXPECT_EQ(app.GetProfileInt("settings", "tipcount", 0), 9u);
    // The result is unsigned, so the stored -2 comes back as 0xFFFFFFFE.
    EXPECT_EQ(app.GetProfileInt("Settings", "Signed", 0), 0xFFFFFFFEu);
    EXPECT_EQ(app.GetProfileString("Settings", "Title"), "Zephline");
    std::vector<std::uint8_t> binary;
    ASSERT_TRUE(app.GetProfileBinary("Settings", "AppWin", &binary));
    // Refers to the "AppWin" row by position; moving rows in the table breaks this line.
    EXPECT_EQ(binary, rows[3].bytes);
    // Filled beforehand to show that reading an empty value succeeds and clears the vector, unlike
    // a failed read, which leaves it alone.
    binary.assign(3, 1);
    ASSERT_TRUE(app.GetProfileBinary("Settings", "Nothing", &binary));
    EXPECT_TRUE(binary.empty());
}

TEST_F(Profile, MissingOrOtherTypeGivesTheDefault)
{
    const zl::AppContext& app = zl::appContext();
    ASSERT_TRUE(app.WriteProfileString("Settings", "Text", "12"));
    ASSERT_TRUE(app.WriteProfileInt("Settings", "Number", 12));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyEx(HKEY_CURRENT_USER, kSettingsKey, &key), ERROR_SUCCESS);
    // Written with the registry functions because the profile functions would not produce such
    // values: a number of only two bytes and, below, a string without its terminator.
    const std::uint8_t shortNumber[] = {5, 0};
    ASSERT_EQ(RegSetValueEx(key, "Short", REG_DWORD, shortNumber, 2), ERROR_SUCCESS);
    ASSERT_EQ(
        RegSetValueEx(key, "Unterminated", REG_SZ, reinterpret_cast<const std::uint8_t*>("abc"), 3),
        ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // The type decides, not the content: the text "12" is not converted to a number, and a
    // two-byte number is not widened to 5.
    EXPECT_EQ(app.GetProfileInt("Settings", "Text", 30), 30u);
    EXPECT_EQ(app.GetProfileInt("Settings", "Short", 30), 30u);
    EXPECT_EQ(app.GetProfileInt("Settings", "Missing", 30), 30u);
    // A missing section acts like a missing entry, and the default of -1 is returned as unsigned.
    EXPECT_EQ(app.GetProfileInt("Elsewhere", "Number", -1), 0xFFFFFFFFu);
    EXPECT_EQ(app.GetProfileString("Settings", "Number", "none"), "none");
    EXPECT_EQ(app.GetProfileString("Settings", "Missing", "none"), "none");
    // Without a stored terminator the whole three bytes are still the text, and none is cut off.
    EXPECT_EQ(app.GetProfileString("Settings", "Unterminated"), "abc");
    std::vector<std::uint8_t> binary{7};
    EXPECT_FALSE(app.GetProfileBinary("Settings", "Text", &binary));
    EXPECT_FALSE(app.GetProfileBinary("Settings", "Missing", &binary));
    // Neither failed read touched the vector.
    EXPECT_EQ(binary, std::vector<std::uint8_t>{7});
}

TEST_F(Profile, WithoutARegistryKeyNothingIsTouched)
{
    zl::appContext() = zl::AppContext("FTP");
    const zl::AppContext& app = zl::appContext();
    const std::uint8_t byte = 1;
    EXPECT_FALSE(app.WriteProfileInt("Settings", "Wizard", 1));
    EXPECT_FALSE(app.WriteProfileString("Settings", "Title", "x"));
    EXPECT_FALSE(app.WriteProfileBinary("Settings", "Options", &byte, 1));
    EXPECT_EQ(app.GetProfileInt("Settings", "Wizard", 4), 4u);
    EXPECT_EQ(app.GetProfileString("Settings", "Title", "d"), "d");
    std::vector<std::uint8_t> binary;
    EXPECT_FALSE(app.GetProfileBinary("Settings", "Options", &binary));
    EXPECT_FALSE(app.GetAppRegistryKey());
    std::string name;
    EXPECT_EQ(RegEnumKeyEx(HKEY_CURRENT_USER, 0, &name), ERROR_NO_MORE_ITEMS);
}

TEST_F(Profile, ProgramFolderIsTheExecutablesUnlessSet)
{
    zl::AppContext app("FTP");
    // The default folder is recognised by the test executable lying in it, so renaming that target
    // breaks this check.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(app.programFolder()) / "registry_test"));
    app.setProgramFolder("/opt/zephline");
    EXPECT_EQ(app.programFolder(), "/opt/zephline");
}

}  // namespace
