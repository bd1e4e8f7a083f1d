/*
 * Checks what SeedDefaultSettings writes to the registry and which folders it makes, for a first
 * start, a later start and values the user already set. Most values are there when the call
 * returns, but the default e-mail address depends on a host lookup on a worker thread and is
 * written when the answer is handled on the test's thread. Tests that need it therefore call
 * LookupsAnswered after seeding. The fakes supply account, host and program folder, and a
 * temporary directory holds the folders.
 */
#include "framework/app/ole_base_app.h"
#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "framework/registry/registry_names.h"
#include "framework/sound/sound_events.h"
#include "platform/app/app_context.h"
#include "platform/registry/scoped_key.h"
#include "tests/framework/app/startup_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace {

using namespace zl::fw;

using zl::fw::COleBaseApp;
namespace reg = zl::reg;

class SeedTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        ASSERT_TRUE(data.isValid());
        startup.programFiles = data.path().toStdString();
        // "pc" is the host name that FakeStartup reports by default, so seeding gets a full name
        // with a domain unless a test changes the host.
        resolver.resolver->official["pc"] = "pc.dept.example.org";
        // These tests seed without going through AfxWinMain, so the profile root has to be set
        // here before anything is seeded.
        app.SetRegistryKey(g_strCompany + "\\" + g_strProduct + "\\CurrentVersion");
    }
    static CRegistryKey General() { return {reg::HKEY_CURRENT_USER, CRegistryKey::General}; }
    // Every value of the General key: its type and bytes.
    static std::map<std::string, std::pair<std::uint32_t, std::vector<std::uint8_t>>> Snapshot()
    {
        // Keyed by name, so two snapshots compare equal whatever order the registry lists the
        // values in. The type is kept too, which shows a value rewritten as another type.
        std::map<std::string, std::pair<std::uint32_t, std::vector<std::uint8_t>>> values;
        CRegistryKey general = General();
        const reg::ScopedKey key = reg::ScopedKey::Open(reg::HKEY_CURRENT_USER,
                                                        general.CurrentKey());
        // A key that does not exist yet gives an empty snapshot rather than a failure.
        if (!key)
            return values;
        std::string name;
        for (int i = 0; general.EnumValues(i, name); ++i) {
            std::uint32_t type = 0;
            std::uint32_t size = 0;
            (void)reg::RegQueryValueEx(key.Get(), name, &type, nullptr, &size);
            // The first query passes no buffer and only learns the size; the second fills a buffer
            // of exactly that size.
            std::vector<std::uint8_t> bytes(size);
            (void)reg::RegQueryValueEx(key.Get(), name, &type, bytes.data(), &size);
            values[name] = {type, bytes};
        }
        return values;
    }
    static bool Exists(const std::string& path)
    {
        return QDir(QString::fromStdString(path)).exists();
    }

    // The host's lookup has answered and its answer has been handled.
    static void LookupsAnswered()
    {
        // Waiting comes first: the worker has to finish before its answer can be queued, and
        // processEvents then delivers it on this thread. A resolver that hangs must be released
        // beforehand, or this wait never ends.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }

    QTemporaryDir data;
    zl::test::ResolverGuard resolver;
    zl::test::FakeStartup& startup = zl::test::FakeStartup::Install();
    // Declared last, so it is destroyed first, while the fake services and resolver are still
    // installed.
    COleBaseApp app{"FTP"};
};

// Missing and empty values get their defaults; any other text, and a DWORD value of any type,
// is kept; the folders exist afterwards.
TEST_F(SeedTest, FillsMissingValuesAndKeepsTheUsers)
{
    const std::string downloads = data.path().toStdString() + "/mine/Downloads";
    // An empty text counts as missing and is replaced, unlike "no" or 5 below, which are kept
    // although they differ from the defaults.
    General().SetString("EmailAddress", "");
    General().SetString("CompanyName", "Acme Ltd");
    General().SetString("DownloadPath", downloads);
    General().SetString("ConfirmFileOverwrite", "no");
    General().SetDWORD("TipOfTheDay", 5);
    app.SeedDefaultSettings();
    LookupsAnswered();

    const std::string home = data.path().toStdString() + "/Zephline";
    const std::map<std::string, std::string> texts = {
        {"EmailAddress", "jsmith@dept.example.org"},
        {"UserName", "John Smith"},
        {"CompanyName", "Acme Ltd"},
        {"HomePath", home},
        {"DownloadPath", downloads},
        {"IncomingPath", home + "/Shared/Incoming"},
        {"ConfirmFileOverwrite", "no"},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(General().GetString(name), text) << name;
    const std::map<std::string, std::uint32_t> dwords = {
        {"ViewIncrementalImages", 1},  {"AutoLaunchDownload", 0}, {"DisplayTransferHistory", 1},
        {"MinimizeTransferDialog", 0}, {"NotifyFlashIcon", 1},    {"NotifyRestoreApp", 1},
        {"NotifyPlaySound", 1},        {"NotifyAfterEach", 0},    {"TipOfTheDay", 5},
    };
    // The type is checked beside the number, so a default stored as text would fail even if it
    // read back as the right number.
    const auto values = Snapshot();
    for (const auto& [name, value] : dwords) {
        ASSERT_TRUE(values.count(name)) << name;
        EXPECT_EQ(values.at(name).first, reg::REG_DWORD) << name;
        EXPECT_EQ(General().GetDWORD(name), value) << name;
    }
    EXPECT_EQ(values.at("ConfirmFileOverwrite").first, reg::REG_SZ);
    EXPECT_FALSE(values.count("SwissCheese"));
    // Shared and Sounds have no path value in the table above, but seeding has to create them as
    // well.
    for (const std::string& folder :
         {home, home + "/Shared", downloads, home + "/Shared/Incoming", home + "/Shared/Sounds"})
        EXPECT_TRUE(Exists(folder)) << folder;
    EXPECT_EQ(zl::appContext().GetProfileInt("Settings", "Wizard", 0), 1U);
}

// Without a folder of the user's choice, downloads go where the desktop says downloads go:
// seeding stores no folder of its own and makes that one.
TEST_F(SeedTest, DownloadsGoToTheDesktopsDownloadFolder)
{
    const std::string fetched = data.path().toStdString() + "/Fetched";
    // Qt reads the desktop's download folder from this file under XDG_CONFIG_HOME, so writing it
    // steers where DownloadFolder points.
    QFile dirs(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write(
        ("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"" + fetched + "\"\n").c_str());
    // Closing flushes the text to disk before seeding reads it.
    dirs.close();
    app.SeedDefaultSettings();
    EXPECT_EQ(General().GetString("DownloadPath"), "");
    EXPECT_TRUE(Exists(fetched));
    EXPECT_EQ(DownloadFolder(), fetched);
    // A folder the user chose wins while it exists.
    General().SetString("DownloadPath", data.path().toStdString());
    EXPECT_EQ(DownloadFolder(), data.path().toStdString());
    // The file lies outside the temporary directory. If left, later tests would be sent to a
    // folder that goes away with this fixture.
    dirs.remove();
}

// A second start writes the three folder paths again, recreates a folder that has gone, and
// changes nothing else; the host is not looked up again.
TEST_F(SeedTest, SecondStartChangesNothingButRestoresFolders)
{
    General().SetString("DownloadPath", data.path().toStdString() + "/chosen");
    app.SeedDefaultSettings();
    // The address has to be stored before the first snapshot, or it would show up as a difference
    // in the second.
    LookupsAnswered();
    const auto first = Snapshot();
    General().SetDWORD("NotifyAfterEach", 1);
    // Set back to 0 so that a second seeding that wrote 1 again would be noticed.
    zl::appContext().WriteProfileInt("Settings", "Wizard", 0);
    const std::string download = General().GetString("DownloadPath");
    ASSERT_TRUE(QDir(QString::fromStdString(download)).removeRecursively());
    const int lookups = resolver.resolver->lookups;
    app.SeedDefaultSettings();
    LookupsAnswered();
    auto second = Snapshot();
    EXPECT_EQ(General().GetDWORD("NotifyAfterEach"), 1U);
    // The user's own change is the one expected difference. It is undone in the copy so that the
    // rest can be compared as a whole, types and bytes included.
    second["NotifyAfterEach"] = first.at("NotifyAfterEach");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(Exists(download));
    EXPECT_EQ(resolver.resolver->lookups, lookups);
    // The default of 9 tells a stored 0 from a value that has gone.
    EXPECT_EQ(zl::appContext().GetProfileInt("Settings", "Wizard", 9), 0U);
}

// The default address: the log-on name in lower case, "@" and the host's domain; the bare
// log-on name when the host cannot be looked up; none without a log-on name. It is written
// when the lookup answers: a lookup that hangs holds nothing.
TEST_F(SeedTest, EmailAddressFromTheLogOnNameAndTheHostsDomain)
{
    struct Case {
        std::optional<std::string> logon;
        std::string host;
        const char* official;  // nullptr: the lookup fails
        bool hangs;
        std::optional<std::string> address;
    };
    // The domain is what follows the first dot: "pc.dept.example.org" gives "dept.example.org". A
    // name without a dot, such as "box", is used whole. A failed lookup and an empty host name
    // both leave the bare log-on name.
    const Case cases[] = {
        {"JSmith", "pc", "pc.dept.example.org", false, "jsmith@dept.example.org"},
        {"jsmith", "box", "box", false, "jsmith@box"},
        {"JSmith", "lost", nullptr, false, "jsmith"},
        {"JSmith", "", nullptr, false, "jsmith"},
        {std::nullopt, "pc", "pc.dept.example.org", false, std::nullopt},
        {"JSmith", "slow", "slow.example.org", true, "jsmith@example.org"},
    };
    for (const Case& c : cases) {
        // The guard's destructor resets the start-up services as well as the resolver, so each
        // round installs both anew. A new resolver is also needed because its release is a promise
        // that can be set only once.
        zl::test::ResolverGuard lookups;
        zl::test::FakeStartup& fake = zl::test::FakeStartup::Install();
        fake.programFiles = data.path().toStdString();
        fake.logon = c.logon;
        fake.host = c.host;
        if (c.official != nullptr)
            lookups.resolver->official[c.host] = c.official;
        lookups.resolver->hang = c.hangs;
        (void)General().DeleteValue("EmailAddress");
        const auto started = std::chrono::steady_clock::now();
        app.SeedDefaultSettings();
        const auto took = std::chrono::steady_clock::now() - started;
        if (c.hangs) {
            // The lookup is still blocked here, so returning in time proves that seeding does not
            // wait for it. The bound is wide to allow for a slow machine.
            EXPECT_LT(took, std::chrono::seconds(10)) << "a lookup that hangs holds start-up";
            QCoreApplication::processEvents();
            EXPECT_FALSE(General().ValueExists("EmailAddress"));
            // Has to come before LookupsAnswered, which waits for the blocked worker.
            lookups.resolver->Release();
        }
        LookupsAnswered();
        EXPECT_EQ(General().ValueExists("EmailAddress"), c.address.has_value()) << c.host;
        if (c.address) {
            EXPECT_EQ(General().GetString("EmailAddress"), *c.address) << c.host;
        }
    }
}

TEST_F(SeedTest, AnAddressStoredWhileTheLookupRunsIsKept)
{
    zl::test::FakeStartup::Install().host = "slow";
    resolver.resolver->official["slow"] = "slow.example.org";
    resolver.resolver->hang = true;
    app.SeedDefaultSettings();
    // Stored after seeding began the lookup but before its answer. The value must be looked at
    // again when the answer is handled, not just when the lookup starts.
    General().SetString("EmailAddress", "me@example.net");
    resolver.resolver->Release();
    LookupsAnswered();
    EXPECT_EQ(General().GetString("EmailAddress"), "me@example.net");
}

TEST_F(SeedTest, AnyStoredAddressIsKept)
{
    General().SetString("EmailAddress", "x");
    app.SeedDefaultSettings();
    EXPECT_EQ(General().GetString("EmailAddress"), "x");
    // The address is not checked for form: "x" is enough to make the lookup unnecessary, so none
    // is made.
    EXPECT_EQ(resolver.resolver->lookups, 0);
}

// The three transfer events: with the older scheme one value each, written once; with
// AppEvents their scheme keys and labels.
TEST_F(SeedTest, SoundEventsAreRegistered)
{
    CRegistryKey sounds(reg::HKEY_CURRENT_USER, std::string("Control Panel\\Sounds"));
    // Set before seeding, to show that an existing entry is kept while the two missing ones are
    // added.
    sounds.SetString("ZephlineTransferFailed", "kept");
    app.SeedDefaultSettings();
    EXPECT_EQ(sounds.GetString("ZephlineDownloadComplete"), ",Zephline Download Complete");
    EXPECT_EQ(sounds.GetString("ZephlineUploadComplete"), ",Zephline Upload Complete");
    EXPECT_EQ(sounds.GetString("ZephlineTransferFailed"), "kept");

    CRegistryKey user(reg::HKEY_CURRENT_USER, std::string());
    // The presence of this key selects the newer scheme. Until here it was absent, so the seeding
    // above took the older one.
    ASSERT_TRUE(user.CreateSubKey("AppEvents"));
    zl::fw::RegisterSoundEvent("DownloadComplete", "Download Complete", "");
    CRegistryKey root(reg::HKEY_CURRENT_USER, std::string());
    EXPECT_TRUE(
        root.KeyExists("AppEvents\\Schemes\\Apps\\Zephline\\ZephlineDownloadComplete\\.current"));
    EXPECT_TRUE(
        root.KeyExists("AppEvents\\Schemes\\Apps\\Zephline\\ZephlineDownloadComplete\\.default"));
    CRegistryKey label(reg::HKEY_CURRENT_USER,
                       std::string("AppEvents\\EventLabels\\ZephlineDownloadComplete"));
    // Without a name, GetString reads the key's default value, which is where the label is stored.
    EXPECT_EQ(label.GetString(), "Download Complete");
}

}  // namespace
