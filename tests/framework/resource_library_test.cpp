/*
 * Checks that loading the resource library fills the company and product names, and that registry
 * keys are built from those names. The library handle and both names are globals, so the key tests
 * run in a fixture that loads the library before each test and frees it afterwards.
 */
#include "framework/resource/resource_library.h"
#include "framework/registry/registry_key.h"
#include "framework/registry/registry_names.h"
#include "framework/resource/res_string.h"
#include "platform/app/app_context.h"
#include "platform/module/module_table.h"
#include "platform/registry/scoped_key.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

using namespace zl::reg;

namespace zl::fw {
namespace {

const std::string kLongText(1500, 'x');
// Must stand below kLongText: globals in one source file are initialised from top to bottom, and
// this table copies the text.
const zl::ModuleStrings longString{{901, kLongText}};

TEST(ResourceLibrary, RegistryNamesFollowTheLibrary)
{
    EXPECT_EQ(g_strCompany, "");
    EXPECT_EQ(g_strProduct, "");
    ASSERT_TRUE(LoadResourceLibrary());
    EXPECT_NE(g_hResources, nullptr);
    EXPECT_EQ(g_strCompany, "Quillon");
    EXPECT_EQ(g_strProduct, "Zephline");
    EXPECT_EQ(LoadResString(g_hResources, IDS_RES_SWITCH_REGISTER), "regserver");
    FreeResourceLibrary();
    EXPECT_EQ(g_hResources, nullptr);
}

TEST(ResourceLibrary, MissingLibraryLeavesTheNamesEmpty)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    zl::appContext().setProgramFolder(empty.path().toStdString());
    EXPECT_FALSE(LoadResourceLibrary());
    EXPECT_EQ(g_hResources, nullptr);
    EXPECT_EQ(g_strCompany, "");
    EXPECT_EQ(g_strProduct, "");
    EXPECT_EQ(LoadResString(g_hResources, IDS_RES_COMPANY), "");
}

TEST(LoadResString, CutsAt1023Bytes)
{
    // Only 1023 of the 1500 bytes come back. An unknown number and a null module both give an
    // empty string.
    EXPECT_EQ(LoadResString(zl::ProgramModule(), 901), kLongText.substr(0, 1023));
    EXPECT_EQ(LoadResString(zl::ProgramModule(), 902), "");
    EXPECT_EQ(LoadResString(nullptr, 901), "");
}

class SuiteKey : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(LoadResourceLibrary()); }
    void TearDown() override { FreeResourceLibrary(); }
};

TEST_F(SuiteKey, SectionsNameTheirKeys)
{
    struct Row {
        int section;
        const char* name;
        const char* expected;
    };
    // Sections 0 to 3 have fixed names and section 4 takes the name passed in. Any other number
    // shown here gives an empty last part, even with a name, so the key then ends in a backslash.
    const Row rows[] = {
        {0, nullptr, "General"},  {1, nullptr, "CLSID"}, {2, nullptr, "Schemes"},
        {3, nullptr, "URLTypes"}, {4, "Mine", "Mine"},   {5, "Mine", ""},
        {-1, nullptr, ""},
    };
    for (const Row& row : rows) {
        const CRegistryKey key(HKEY_LOCAL_MACHINE, row.section, row.name ? row.name : "");
        EXPECT_EQ(key.BaseKey(),
                  std::string("SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\") + row.expected)
            << row.section;
    }
    // Without a section, the application name becomes the last part of the key.
    zl::appContext().setAppName("FTP");
    EXPECT_EQ(CRegistryKey(HKEY_CURRENT_USER).BaseKey(),
              "SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\FTP");
}

TEST_F(SuiteKey, GeneralIsTheSetupsFixedKey)
{
    CRegistryKey(HKEY_CURRENT_USER, CRegistryKey::General)
        .SetString("EmailAddress", "me@localhost");

    const ScopedKey key = ScopedKey::Open(HKEY_CURRENT_USER,
                                          "Software\\Quillon\\Zephline\\CurrentVersion\\General");
    ASSERT_TRUE(key);
    char text[32] = {};
    // Holds the buffer's capacity going in; the query replaces it with the number of bytes stored.
    std::uint32_t size = sizeof text;
    std::uint32_t type = 0;
    EXPECT_EQ(RegQueryValueEx(key.Get(), "EmailAddress", &type,
                              reinterpret_cast<std::uint8_t*>(text), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_STREQ(text, "me@localhost");
}

}  // namespace
}  // namespace zl::fw
