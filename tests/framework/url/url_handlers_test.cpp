#include "framework/url/url_handlers.h"
#include "browser/url/ftp_url_patterns.h"
#include "framework/registry/read_only_key.h"
#include "framework/registry/registry_key.h"
#include "framework/registry/registry_names.h"
#include "framework/url/url_pattern_table.h"
#include "platform/app/launcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl::fw;
using zl::reg::HKEY_CLASSES_ROOT;
using zl::reg::HKEY_LOCAL_MACHINE;

namespace {

constexpr const char* kFtpClassId = "{5C1D2A40-7E0B-4F1A-9C3D-2B6E8F104A17}";

class RecordingLauncher : public zl::Launcher {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        started.push_back({program, arguments});
        return true;
    }
    struct Start_ {
        std::string program;
        std::vector<std::string> arguments;
    };
    std::vector<Start_> started;
};

class UrlHandlers : public testing::Test {
protected:
    void SetUp() override
    {
        g_strCompany = "Quillon";
        g_strProduct = "Zephline";
        previous = zl::setLauncher(&launcher);
    }
    void TearDown() override { zl::setLauncher(previous); }

    static void RegisterFtp()
    {
        CUrlPatternTable table;
        zl::browser::AddFtpUrlPatterns(table);
        table.Register("QuillonFTP", kFtpClassId);
    }

    // Another program with one command that accepts every ftp URL.
    static void RegisterOther(const char* typeId, const char* entry, int priority)
    {
        CUrlPatternTable table;
        table.AddWildcard('%', 1, -1, {"a-z", "0-9", "./:"});
        table.AddCommand(std::string("Open with ") + typeId);
        table.AddFilter(priority, "ftp://%");
        table.Register(typeId, entry);
    }

    struct Found {
        bool single;
        std::vector<std::string> entries;
        std::vector<std::string> captions;
    };
    static Found Find(const char* word)
    {
        Found found;
        found.single = FindUrlHandlers(word, &found.entries, &found.captions);
        return found;
    }

    RecordingLauncher launcher;
    zl::Launcher* previous = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(UrlHandlers, RegistrationWritesSchemesFiltersWildcardsAndTypes)
{
    RegisterFtp();
    CRegistryKey browse(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes, "");
    browse.SetSubKey("QuillonFTP0");
    EXPECT_EQ(browse.GetString("ClsID"), kFtpClassId);
    EXPECT_EQ(browse.GetString("Command"), "Browse FTP Site");
    browse.SetSubKey("Filters");
    EXPECT_EQ(browse.GetString("001"), "1,ftp.*{.*}[:$][/&{/&}[;type=d]]");
    CRegistryKey download(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes, "");
    download.SetSubKey("QuillonFTP1\\Wildcards");
    EXPECT_EQ(download.GetString("!"), "1,1,aaii");
    EXPECT_EQ(download.GetString("$"), "0,-1,09");
    EXPECT_EQ(CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes).GetString("ftp"),
              kFtpClassId);
    EXPECT_EQ(CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::Clsid).GetString(kFtpClassId),
              "QuillonFTP");
}

TEST_F(UrlHandlers, FtpWordsFindTheirCommand)
{
    RegisterFtp();
    struct Row {
        const char* word;
        const char* caption;
    };
    for (const Row& row :
         {Row{"ftp://xyz.dom/pub", "Browse FTP Site"},
          Row{"ftp://xyz.dom/f.zip;type=i", "Download File"}, Row{"ftp.xyz.dom", "Browse FTP Site"},
          Row{"ftp://user:pw@127.0.0.1:2121/pub/\rrest of the line", "Browse FTP Site"}}) {
        const Found found = Find(row.word);
        EXPECT_TRUE(found.single) << row.word;
        EXPECT_EQ(found.captions, Strings{row.caption}) << row.word;
        EXPECT_EQ(found.entries, Strings{kFtpClassId}) << row.word;
    }
    EXPECT_FALSE(Find("http://xyz.dom/").single);
    EXPECT_TRUE(Find("http://xyz.dom/").captions.empty());
}

TEST_F(UrlHandlers, PrioritiesOrderTheEntriesBestLast)
{
    RegisterOther("Alpha", "/usr/bin/alpha", 2);
    RegisterOther("Beta", "/usr/bin/beta", 0);
    Found found = Find("ftp://xyz.dom/");
    EXPECT_EQ(found.entries, (Strings{"/usr/bin/alpha", "/usr/bin/beta"}));
    EXPECT_TRUE(found.single);

    RegisterOther("Alpha", "/usr/bin/alpha", 0);
    found = Find("ftp://xyz.dom/");
    EXPECT_EQ(found.entries.size(), 2u);
    EXPECT_FALSE(found.single);
}

TEST_F(UrlHandlers, FindingCreatesNothingInTheRegistry)
{
    Strings entries{"stale"};
    Strings captions{"stale"};
    EXPECT_FALSE(FindUrlHandlers("ftp://xyz.dom/", &entries, &captions));
    EXPECT_TRUE(entries.empty());
    EXPECT_TRUE(captions.empty());
    EXPECT_FALSE(ReadOnlyKey::Open(HKEY_LOCAL_MACHINE, "SOFTWARE\\Quillon"));
}

TEST_F(UrlHandlers, MalformedEntriesAreSkipped)
{
    RegisterFtp();
    CRegistryKey broken(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes, "");
    broken.CreateSubKey("Broken0");
    broken.SetString("ClsID", "/usr/bin/broken");
    CRegistryKey filters(broken);
    filters.CreateSubKey("Filters");
    filters.SetString("000", "0,ftp://{[x]}[");
    filters.SetString("001", "no priority");
    filters.SetString("002", "x,ftp://%");
    CRegistryKey wildcards(broken);
    wildcards.CreateSubKey("Wildcards");
    wildcards.SetString("%", "garbage");
    const Found found = Find("ftp://xyz.dom/pub");
    EXPECT_EQ(found.entries, Strings{kFtpClassId});
}

TEST_F(UrlHandlers, LaunchStartsTheProgramWithTheWordAsItsOneArgument)
{
    CRegistryKey server(HKEY_CLASSES_ROOT,
                        std::string("CLSID\\") + kFtpClassId + "\\LocalServer32");
    server.SetString("/opt/zephline/haulmark");
    EXPECT_TRUE(LaunchUrlHandler(kFtpClassId, "ftp://xyz.dom/a;b&c\rmore"));
    EXPECT_TRUE(LaunchUrlHandler("/usr/bin/other viewer", "ftp://xyz.dom/"));
    ASSERT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(launcher.started[0].program, "/opt/zephline/haulmark");
    EXPECT_EQ(launcher.started[0].arguments, Strings{"ftp://xyz.dom/a;b&c"});
    EXPECT_EQ(launcher.started[1].program, "/usr/bin/other viewer");
    EXPECT_EQ(launcher.started[1].arguments, Strings{"ftp://xyz.dom/"});
}

TEST_F(UrlHandlers, LaunchRefusesOptionsEmptyWordsAndUnknownClasses)
{
    EXPECT_FALSE(LaunchUrlHandler("/usr/bin/viewer", "--help"));
    EXPECT_FALSE(LaunchUrlHandler("/usr/bin/viewer", "\rftp://x.dom/"));
    EXPECT_FALSE(LaunchUrlHandler("{00000000-0000-0000-0000-000000000000}", "ftp://x.dom/"));
    EXPECT_FALSE(LaunchUrlHandler("", "ftp://x.dom/"));
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(UrlHandlers, UnregistrationRemovesOnlyOurOwnSchemes)
{
    RegisterFtp();
    RegisterOther("QuillonFTPX", "/usr/bin/x", 0);
    RegisterOther("QuillonFTP", "/usr/bin/impostor", 0);  // overwrites our command 0 ...
    RegisterFtp();                                        // ... until we register again
    CRegistryKey neighbour(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes, "");
    neighbour.CreateSubKey("QuillonFTP7");
    neighbour.SetString("ClsID", "/usr/bin/other");
    CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes).SetString("gopher", "{OTHER}");

    UnregisterUrlHandlers("quillonftp", kFtpClassId);

    const auto exists = [](const char* name) {
        return ReadOnlyKey::Open(
                   HKEY_LOCAL_MACHINE,
                   "SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\Schemes\\" + std::string(name))
            .has_value();
    };
    EXPECT_FALSE(exists("QuillonFTP0"));
    EXPECT_FALSE(exists("QuillonFTP1"));
    EXPECT_TRUE(exists("QuillonFTPX0"));
    EXPECT_TRUE(exists("QuillonFTP7"));
    EXPECT_FALSE(CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes).ValueExists("ftp"));
    EXPECT_TRUE(CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes).ValueExists("gopher"));
    EXPECT_FALSE(CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::Clsid).ValueExists(kFtpClassId));
    EXPECT_TRUE(Find("ftp://xyz.dom/").entries == Strings{"/usr/bin/x"});
}

}  // namespace
