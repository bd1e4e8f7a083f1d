/*
 * Pins down how site and option records become bytes, how they are kept in the profile and how
 * their passwords are kept apart from them. Expected archives are built field by field with Golden
 * and compared byte for byte with what the records write. Storing is more than a read of the
 * record: with a password store present it also puts the password there, or removes it, and leaves
 * the archive field empty. The fake store answers look-ups when a test calls Answer, so a record
 * can be examined while its password is still pending. Defaults come from registry and colours,
 * which the fixture therefore sets first.
 */
#include "engine/site_settings.h"
#include "engine/system_colours.h"

#include "framework/registry/registry_key.h"
#include "platform/app/app_context.h"
#include "platform/app/profile_binary.h"
#include "tests/support/fake_password_store.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zl::engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian pieces of an expected archive.
struct Golden {
    Bytes bytes;
    Golden& word(std::uint16_t v) { return put(v, 2); }
    Golden& dword(std::uint32_t v) { return put(v, 4); }
    // A length below 255 takes one byte. From 255 on, 0xFF announces a 16-bit length, so 255
    // itself is written FF FF 00 and 300 is written FF 2C 01. The cast limits texts to 65535
    // characters.
    Golden& text(const std::string& s)
    {
        if (s.size() < 255) {
            bytes.push_back(static_cast<std::uint8_t>(s.size()));
        } else {
            bytes.push_back(0xFF);
            word(static_cast<std::uint16_t>(s.size()));
        }
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Appends the low byte first, so word(0x0102) adds 02 01. Returning the object lets fields be
    // chained in archive order.
    Golden& put(std::uint64_t v, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

// Takes a record it may change: besides producing bytes, Serialize updates the password store and
// the record's note of whether its password is still unsaved. Some tests call this for that effect
// alone and drop the bytes.
Bytes storeSite(SiteSettings& settings)
{
    zl::CArchive ar(zl::CArchive::store);
    settings.Serialize(ar);
    return ar.Bytes();
}

Bytes storeOptions(SiteSettings& settings)
{
    zl::CArchive ar(zl::CArchive::store);
    settings.SerializeOptions(ar);
    return ar.Bytes();
}

// An archive that ends too early throws zl::ArchiveError out of here. When a remembered password's
// field is empty and the store is available, loading also starts a look-up.
void loadSite(SiteSettings& settings, Bytes bytes)
{
    zl::CArchive ar(zl::CArchive::load, std::move(bytes));
    settings.Serialize(ar);
}

class SiteSettingsTest : public testing::Test {
protected:
    // The application context and the registry values have to be in place before a test constructs
    // a SiteSettings, because the constructor takes its defaults from them. Tests begin without a
    // password store; those that need one set store->available or install another fake.
    void SetUp() override
    {
        zl::appContext() = zl::AppContext("FTP");
        zl::appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
        fw::CRegistryKey general(
            zl::reg::HKEY_CURRENT_USER,
            std::string("Software\\Quillon\\Zephline\\CurrentVersion\\General"));
        general.SetString("EmailAddress", "me@example.org");
        general.SetString("DownloadPath", chosenDownloads.path().toStdString());
        SetSystemColours({0x00C0C0C0, 0x00102030});
        store = &zl::test::FakePasswordStore::Install(false);
    }
    // Takes the fake out again, so that code run after this test does not reach it.
    void TearDown() override { zl::SetPasswordStore(nullptr); }

    // A named site whose fields all differ from their defaults.
    static SiteSettings namedSite()
    {
        SiteSettings site;
        site.hostName = "h";
        site.hostType = HostType::UnixDetailed;
        site.userName = "u";
        site.password.text = "pw";
        site.anonymous = false;
        site.anonymousPassword = "a@b";
        site.loginRetries = 2;
        return site;
    }

    // Stops right after the remember flag, where the password field would come. With the flag at 1
    // the caller appends a text, "pw" or empty; with 0 there is no field at all and siteTail
    // follows directly.
    static Golden siteHead(bool remember)
    {
        Golden g;
        g.text("h").dword(21).word(3).text("").text("u").word(remember ? 1 : 0);
        return g;
    }
    // The fields after the description take 15 bytes: 2 + 1 + 2 + 2 + 4 + 4. SitePartBytes relies
    // on that sum to find the description from the end.
    static void siteTail(Golden& g, const std::string& description)
    {
        g.word(0).text("anonymous").text("a@b").text(description);
        g.word(1).text("").word(1).word(1).dword(2).dword(30);
    }

    zl::test::FakePasswordStore* store = nullptr;
    // Constructed before SetUp runs, so the folder exists by the time its path goes into the
    // registry.
    QTemporaryDir chosenDownloads;
};

TEST_F(SiteSettingsTest, DefaultsComeFromTheGeneralKeyAndThePalette)
{
    SiteSettings settings;
    EXPECT_EQ(settings.anonymousPassword, "me@example.org");
    EXPECT_EQ(settings.downloadFolder, chosenDownloads.path().toStdString());
    EXPECT_EQ(settings.anonymousUser, "anonymous");
    EXPECT_TRUE(settings.anonymous);
    EXPECT_EQ(settings.port, 21);
    EXPECT_EQ(settings.transferType, SiteSettings::transferBinary);
    EXPECT_EQ(settings.completionFlags, 9u);
    EXPECT_EQ(settings.keyboardSelectDelay, 500);
    // The first system colour lands in slot 0 and the second in slots 2 to 4; 0xFF and 7 do not
    // depend on the palette.
    EXPECT_EQ(settings.reservedColours, (std::array<std::uint32_t, 6>{0x00C0C0C0, 0xFF, 0x00102030,
                                                                      0x00102030, 0x00102030, 7}));

    fw::CRegistryKey general(zl::reg::HKEY_CURRENT_USER,
                             std::string("Software\\Quillon\\Zephline\\CurrentVersion\\General"));
    // The address is read anew on each call, so deleting the value shows at once, as an empty
    // string.
    general.DeleteValue("EmailAddress");
    EXPECT_EQ(SiteSettings::GetDefaultEmail(), "");
}

TEST_F(SiteSettingsTest, SitePartBytes)
{
    SiteSettings site = namedSite();
    Golden notRemembered = siteHead(false);
    siteTail(notRemembered, "");
    EXPECT_EQ(storeSite(site), notRemembered.bytes) << "remember 0 writes no password";

    site.rememberPassword = true;
    site.description = std::string(300, 'd');
    Golden remembered = siteHead(true);
    remembered.text("pw");
    siteTail(remembered, std::string(300, 'd'));
    // Here the archive is 350 bytes long, so the length prefix starts at 350 - 15 - 300 - 3 = 32:
    // 13 bytes of head, 3 for "pw" and 16 for the three fields before the description.
    EXPECT_EQ(storeSite(site), remembered.bytes);
    // 0xFF and the 16-bit length 300 before the description; 15 bytes of fields follow it.
    const std::size_t prefix = remembered.bytes.size() - 15 - 300 - 3;
    EXPECT_EQ(Bytes(remembered.bytes.begin() + prefix, remembered.bytes.begin() + prefix + 4),
              (Bytes{0xFF, 0x2C, 0x01, 'd'}));
    EXPECT_TRUE(site.ArchiveHoldsPassword());

    // An empty password that is remembered still gets its field, a single zero length byte.
    // Leaving it out would shift the fields behind it on loading.
    site.password.text.clear();
    Golden empty = siteHead(true);
    empty.text("");
    siteTail(empty, std::string(300, 'd'));
    EXPECT_EQ(storeSite(site), empty.bytes);
}

TEST_F(SiteSettingsTest, OptionsPartBytes)
{
    SiteSettings options;
    options.passiveMode = true;
    options.firewallHost = "fw";
    options.firewallUser = "fu";
    options.firewallRememberPassword = true;
    options.firewallPassword.text = "fp";
    options.firewallPort = 2121;
    options.firewallType = SiteSettings::firewallProxyOpen;
    options.downloadFolder = "/d";
    // Sets the last of the sixteen numbers, so the comparison fails if the array is cut short or
    // written in another order.
    options.reservedNumbers[15] = 0x01020304;
    Golden g;
    g.word(0).word(1).text("fw").text("fu").word(1).text("fp").dword(2121).word(3).dword(9);
    g.text("/d").word(1).dword(500).word(1);
    for (int i = 0; i < 15; ++i)
        g.dword(0);
    g.dword(0x01020304);
    g.dword(0x00C0C0C0).dword(0xFF).dword(0x00102030).dword(0x00102030).dword(0x00102030).dword(7);
    EXPECT_EQ(storeOptions(options), g.bytes);

    options.firewallRememberPassword = false;
    const Bytes without = storeOptions(options);
    // The three bytes are the length byte and "fp": the field is left out, not written empty.
    EXPECT_EQ(without.size(), g.bytes.size() - 3) << "no firewall password without remember";
}

TEST_F(SiteSettingsTest, LoadingRoundTripsAndClearsAPasswordNotRemembered)
{
    SiteSettings site = namedSite();
    site.hostType = static_cast<HostType>(0x12345);  // only the low 16 bits are stored
    SiteSettings loaded;
    // An archive with the remember flag at 0 has no password field to overwrite this text, so
    // loading has to clear it explicitly.
    loaded.password.text = "other host's password";
    loadSite(loaded, storeSite(site));
    EXPECT_EQ(loaded.hostName, "h");
    EXPECT_EQ(loaded.hostType, static_cast<HostType>(0x2345));
    EXPECT_EQ(loaded.userName, "u");
    EXPECT_FALSE(loaded.anonymous);
    EXPECT_EQ(loaded.loginRetries, 2u);
    EXPECT_EQ(loaded.password.text, "")
        << "a password not remembered is never kept for another site";

    site.rememberPassword = true;
    loadSite(loaded, storeSite(site));
    EXPECT_EQ(loaded.password.text, "pw");
    EXPECT_FALSE(loaded.password.missing);

    Bytes cut = storeSite(site);
    // The last field is a 32-bit number, so one of its four bytes is left and the read runs off
    // the end.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(loadSite(loaded, cut), zl::ArchiveError);
}

TEST_F(SiteSettingsTest, ProfileValues)
{
    SiteSettings options;
    options.useFirewall = true;
    options.firewallHost = "proxy";
    options.keyboardSelectDelay = 250;
    options.SaveOptions();
    SiteSettings loaded;
    loaded.LoadOptions();
    EXPECT_TRUE(loaded.useFirewall);
    EXPECT_EQ(loaded.firewallHost, "proxy");
    EXPECT_EQ(loaded.keyboardSelectDelay, 250);

    SiteSettings site = namedSite();
    ASSERT_TRUE(site.SaveToProfile("Recent Lists", "New1"));
    SiteSettings recent;
    ASSERT_TRUE(recent.LoadFromProfile("Recent Lists", "New1"));
    EXPECT_EQ(recent.hostName, "h");
    // Only the site part goes into this value, so the "proxy" saved with the options above does
    // not turn up here.
    EXPECT_EQ(recent.firewallHost, "") << "the site part leaves the options alone";
    EXPECT_FALSE(recent.LoadFromProfile("Recent Lists", "New2"));

    // A value of another type, an empty one or a damaged one: the defaults stay.
    ASSERT_TRUE(zl::appContext().WriteProfileString("Settings", "Options", "text"));
    SiteSettings defaults;
    defaults.LoadOptions();
    EXPECT_FALSE(defaults.useFirewall);
    EXPECT_EQ(defaults.keyboardSelectDelay, 500);
    // Too short for either part. As options it holds one full 16-bit word and half of the next. As
    // a site it holds a one-character host name and the first byte of the port.
    const std::uint8_t damaged[] = {1, 0, 1};
    ASSERT_TRUE(zl::WriteProfileBinaryStatic("Settings", "Options", damaged, sizeof damaged));
    defaults.LoadOptions();
    EXPECT_FALSE(defaults.useFirewall);
    ASSERT_TRUE(zl::WriteProfileBinaryStatic("Recent Lists", "New1", damaged, sizeof damaged));
    EXPECT_FALSE(recent.LoadFromProfile("Recent Lists", "New1"));
    // The damaged bytes do start with a complete host name, so "h" surviving shows that a failed
    // load leaves nothing half read in the record.
    EXPECT_EQ(recent.hostName, "h");
}

TEST_F(SiteSettingsTest, ProfileBinaryChecksTheTypeBeforeCopying)
{
    ASSERT_TRUE(zl::appContext().WriteProfileString("Settings", "Text", "abcdef"));
    std::uint8_t buffer[16] = {0x55};
    std::uint32_t size = sizeof buffer;
    EXPECT_FALSE(zl::GetProfileBinaryStatic("Settings", "Text", buffer, &size));
    EXPECT_EQ(buffer[0], 0x55) << "nothing copied from a string value";

    const std::uint8_t data[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(zl::WriteProfileBinaryStatic("Settings", "Bin", data, sizeof data));
    // A null buffer asks for the size alone; the call succeeds and reports 5.
    size = 0;
    EXPECT_TRUE(zl::GetProfileBinaryStatic("Settings", "Bin", nullptr, &size));
    EXPECT_EQ(size, 5u);
    // Too small a buffer fails, yet size still comes back as the 5 bytes needed, so a caller can
    // allocate and try again.
    size = 2;
    EXPECT_FALSE(zl::GetProfileBinaryStatic("Settings", "Bin", buffer, &size));
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(buffer[0], 0x55) << "a short buffer receives nothing";
    size = sizeof buffer;
    EXPECT_TRUE(zl::GetProfileBinaryStatic("Settings", "Bin", buffer, &size));
    EXPECT_EQ(Bytes(buffer, buffer + size), Bytes(data, data + 5));

    // This new context has no registry key set, so there is no profile to use and both directions
    // report failure.
    zl::appContext() = zl::AppContext("FTP");
    EXPECT_FALSE(zl::WriteProfileBinaryStatic("Settings", "Bin", data, sizeof data));
    EXPECT_FALSE(zl::GetProfileBinaryStatic("Settings", "Bin", nullptr, &size));
}

// With a secret store, remembered passwords leave the archives and come back from the store.
TEST_F(SiteSettingsTest, SecretStoreKeepsRememberedPasswords)
{
    store->available = true;
    SiteSettings site = namedSite();
    site.rememberPassword = true;
    Golden blank = siteHead(true);
    blank.text("");
    siteTail(blank, "");
    EXPECT_EQ(storeSite(site), blank.bytes) << "the field is written empty";
    EXPECT_FALSE(site.ArchiveHoldsPassword());
    // The entry is derived from the record's own key, so the test looks where the record stored.
    // Its fifth element is the kind of secret, which keeps site and firewall passwords apart.
    const auto key = zl::test::FakePasswordStore::EntryOf(site.SiteSecretKey());
    EXPECT_EQ(store->secrets.at(key), "pw");
    EXPECT_EQ(std::get<4>(key), zl::SecretKind::site);

    SiteSettings loaded;
    bool fetched = false;
    loadSite(loaded, blank.bytes);
    EXPECT_TRUE(loaded.password.missing);
    // Loading has already started the look-up. This call joins it and only adds a callback, which
    // runs once the answer is in.
    loaded.FetchPasswords([&] { fetched = true; });
    EXPECT_EQ(store->Pending(), 1u) << "one look-up, however often it is asked for";
    EXPECT_FALSE(fetched);
    store->Answer();
    EXPECT_TRUE(fetched);
    EXPECT_EQ(loaded.password.text, "pw");
    EXPECT_FALSE(loaded.password.missing);

    // The store has none: the password stays missing, for the log-on to ask.
    store->secrets.clear();
    loadSite(loaded, blank.bytes);
    store->Answer();
    EXPECT_TRUE(loaded.password.missing);
    EXPECT_EQ(loaded.password.text, "");

    // An answer for a record gone meanwhile reaches nobody.
    auto gone = std::make_unique<SiteSettings>();
    loadSite(*gone, blank.bytes);
    // Destroys the record while its look-up is still open. The answer that follows must not touch
    // the freed object.
    gone.reset();
    store->Answer();

    // Stopping remembering removes the secret.
    store->secrets[key] = "pw";
    // This record put the entry there itself, so saving it with the flag off takes the entry away
    // again.
    site.rememberPassword = false;
    (void)storeSite(site);
    EXPECT_TRUE(store->secrets.empty());
}

TEST_F(SiteSettingsTest, PasswordOfAnOlderFileMovesToTheStore)
{
    SiteSettings site = namedSite();
    site.rememberPassword = true;
    const Bytes older = storeSite(site);  // no store: the field holds "pw"

    store->available = true;
    SiteSettings loaded;
    loadSite(loaded, older);
    EXPECT_EQ(loaded.password.text, "pw");
    // The archive supplied the password, so there is nothing to look up.
    EXPECT_EQ(store->Pending(), 0u);
    const Bytes saved = storeSite(loaded);
    // "pw" took three bytes with its length and the empty text takes one, hence two fewer.
    EXPECT_EQ(saved.size(), older.size() - 2);
    EXPECT_EQ(store->secrets.at(zl::test::FakePasswordStore::EntryOf(site.SiteSecretKey())), "pw");

    // The firewall password likewise, under its own kind.
    SiteSettings options;
    options.firewallHost = "fw";
    options.firewallUser = "fu";
    options.firewallRememberPassword = true;
    options.firewallPassword.text = "fp";
    options.SaveOptions();
    EXPECT_EQ(store->secrets.at(zl::test::FakePasswordStore::EntryOf(options.FirewallSecretKey())),
              "fp");
    SiteSettings reloaded;
    reloaded.LoadOptions();
    EXPECT_TRUE(reloaded.PasswordsPending());
    store->Answer();
    EXPECT_EQ(reloaded.firewallPassword.text, "fp");
}

// Until the store's state is known nothing is decided: a loaded record waits to look its
// password up, and a save writes the field empty and puts the password where it belongs once
// the answer is in.
TEST_F(SiteSettingsTest, StoreNotKnownYetDecidesNothing)
{
    SiteSettings site = namedSite();
    site.rememberPassword = true;
    Golden blank = siteHead(true);
    blank.text("");
    siteTail(blank, "");
    Golden clear = siteHead(true);
    clear.text("pw");
    siteTail(clear, "");
    const auto key = zl::test::FakePasswordStore::EntryOf(site.SiteSecretKey());

    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "a store answers" : "there is no store");
        // A new fake for each round, in a state where it has not yet said whether a store exists.
        // The fixture's pointer is set again because later checks must go to this one.
        store = &zl::test::FakePasswordStore::Install(true, false);
        store->secrets[key] = "pw";
        SiteSettings loaded;
        loadSite(loaded, blank.bytes);
        EXPECT_TRUE(loaded.PasswordsPending());
        EXPECT_EQ(store->lookups, 0) << "no look-up before the store is known";

        SiteSettings saved = namedSite();
        saved.rememberPassword = true;
        EXPECT_FALSE(saved.ArchiveHoldsPassword());
        EXPECT_EQ(storeSite(saved), blank.bytes) << "the field is written empty while unknown";
        // The saved record's entry is another one than the loaded record's.
        saved.userName = "v";
        saved.password.text = "new";
        (void)storeSite(saved);
        const auto savedKey = zl::test::FakePasswordStore::EntryOf(saved.SiteSecretKey());

        // The order matters: the waiting record starts its look-up only when the state becomes
        // known, and Answer can only serve a look-up that has started.
        store->Know(present);
        store->Answer();
        EXPECT_FALSE(loaded.PasswordsPending());
        EXPECT_EQ(loaded.password.text, present ? "pw" : "");
        EXPECT_EQ(loaded.password.missing, !present);
        if (present) {
            EXPECT_EQ(store->secrets.at(savedKey), "new");
            EXPECT_FALSE(saved.PasswordUnsaved());
        } else {
            // Kept in the record, and written into the field by the next save.
            EXPECT_TRUE(saved.PasswordUnsaved());
            EXPECT_TRUE(saved.ArchiveHoldsPassword());
            // Back to the user and password that the expected bytes in clear were built with.
            saved.userName = "u";
            saved.password.text = "pw";
            EXPECT_EQ(storeSite(saved), clear.bytes);
            // Once the password is in the archive field it counts as saved, even without a store.
            EXPECT_FALSE(saved.PasswordUnsaved());
        }
    }
}

TEST_F(SiteSettingsTest, FailedStoreWriteKeepsThePasswordForTheNextSave)
{
    store->available = true;
    // The store is there but refuses writes. The failure shows as soon as the save returns,
    // without a call to Answer, and the save after it falls back to writing the password into the
    // field.
    store->storesFail = true;
    SiteSettings site = namedSite();
    site.rememberPassword = true;
    Golden clear = siteHead(true);
    clear.text("pw");
    siteTail(clear, "");
    (void)storeSite(site);
    EXPECT_TRUE(store->secrets.empty());
    EXPECT_EQ(site.password.text, "pw");
    EXPECT_TRUE(site.PasswordUnsaved());
    EXPECT_TRUE(site.ArchiveHoldsPassword()) << "the next file must be owner-only";
    EXPECT_EQ(storeSite(site), clear.bytes);
}

// Unchecking "Remember Password" removes this record's entry, never one that another site file
// keeps under the same host, port and user.
TEST_F(SiteSettingsTest, OnlyTheRecordThatRememberedRemovesTheEntry)
{
    store->available = true;
    SiteSettings remembering = namedSite();
    remembering.rememberPassword = true;
    const Bytes rememberingFile = storeSite(remembering);
    const auto key = zl::test::FakePasswordStore::EntryOf(remembering.SiteSecretKey());
    ASSERT_EQ(store->secrets.at(key), "pw");

    // Has the same host, port and user as the remembering record, so both lead to the same entry.
    // Its flag has been off from the start, so neither saving it nor saving its loaded copy may
    // remove that entry.
    SiteSettings other = namedSite();
    const Bytes otherFile = storeSite(other);
    SiteSettings loadedOther;
    loadSite(loadedOther, otherFile);
    (void)storeSite(loadedOther);
    EXPECT_EQ(store->secrets.count(key), 1u) << "a record that never remembered it";

    // Loading a file whose flag is set makes this record one that remembered, so turning the flag
    // off and saving does remove the entry.
    SiteSettings loaded;
    loadSite(loaded, rememberingFile);
    store->Answer();
    loaded.rememberPassword = false;
    (void)storeSite(loaded);
    EXPECT_EQ(store->secrets.count(key), 0u);
}

// Copies take every field of both parts; what the record has to do with the store stays its own.
TEST_F(SiteSettingsTest, CopiesTakeBothPartsWhole)
{
    SiteSettings site = namedSite();
    site.networkTimeout = 7;
    site.firewallType = SiteSettings::firewallProxyOpen;
    site.reservedNumbers[15] = 99;
    site.password.missing = true;
    const std::unique_ptr<SiteSettings> clone = site.Clone();
    EXPECT_EQ(static_cast<const SitePart&>(*clone).networkTimeout, 7);
    EXPECT_EQ(clone->firewallType, SiteSettings::firewallProxyOpen);
    EXPECT_EQ(clone->reservedNumbers[15], 99u);
    EXPECT_TRUE(clone->password.missing);
    // Comparing archives covers the stored fields of both parts without naming them. With
    // remembering off the site bytes hold no password, which is why password.missing is checked by
    // itself above.
    EXPECT_EQ(storeSite(*clone), storeSite(site));
    EXPECT_EQ(storeOptions(*clone), storeOptions(site));
}

}  // namespace
}  // namespace zl::engine
