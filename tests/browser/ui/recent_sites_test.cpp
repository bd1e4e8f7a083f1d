#include "browser/ui/recent_sites.h"

#include "browser/history/history.h"
#include "tests/browser/ui/browser_ui_test.h"

#include <optional>

namespace zl::browser {
namespace {

using test::BrowserUiTest;

void putRecent(int n, const std::string& host)
{
    engine::SiteSettings site;
    site.hostName = host;
    ASSERT_TRUE(site.SaveToProfile(kRecentLists, RecentSiteEntry(n)));
}

std::vector<std::string> recentHosts()
{
    std::vector<std::string> hosts;
    // Reads one entry past the limit, so a list that grew too long shows up as a sixth host
    // instead of "-".
    for (int n = 1; n <= kRecentSites + 1; ++n) {
        if (const std::optional<std::string> host = RecentSiteHost(n))
            hosts.push_back(*host);
        else
            hosts.push_back("-");
    }
    return hosts;
}

std::vector<std::uint8_t> bytesOf(int n)
{
    std::vector<std::uint8_t> bytes;
    (void)zl::appContext().GetProfileBinary(kRecentLists, RecentSiteEntry(n), &bytes);
    return bytes;
}

struct RecentCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> before;
    std::string host;
    std::vector<std::string> after;  // New1 to New6, "-" for none
};

class UpdateRecentTest : public BrowserUiTest, public testing::WithParamInterface<RecentCase> {};

TEST_P(UpdateRecentTest, Records)
{
    const RecentCase& c = GetParam();
    for (std::size_t i = 0; i < c.before.size(); ++i)
        putRecent(static_cast<int>(i) + 1, c.before[i]);
    engine::SiteSettings site;
    site.hostName = c.host;
    UpdateRecentSites(site);
    EXPECT_EQ(recentHosts(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateRecentTest,
    testing::Values(
        RecentCase{"FirstUse", {}, "a", {"a", "-", "-", "-", "-", "-"}},
        RecentCase{"EntryThree", {"a", "b", "c", "d", "e"}, "c", {"c", "a", "b", "d", "e", "-"}},
        RecentCase{
            "OnlyInEntryFive", {"a", "b", "c", "d", "e"}, "e", {"e", "a", "b", "c", "d", "-"}},
        RecentCase{"SixthHost", {"a", "b", "c", "d", "e"}, "f", {"f", "a", "b", "c", "d", "-"}},
        RecentCase{"EmptyHost", {"a", "b"}, "", {"a", "b", "-", "-", "-", "-"}},
        RecentCase{"OtherCaseKeptTwice", {"a", "B"}, "b", {"b", "a", "B", "-", "-", "-"}}),
    [](const testing::TestParamInfo<RecentCase>& info) { return info.param.name; });

// Entries move byte for byte: a remembered password another site file keeps in the store for
// the same host, port and user stays there, and reading the entries asks the store nothing.
TEST_F(BrowserUiTest, RecentEntriesMoveAsTheyAreAndLeaveTheStoreAlone)
{
    engine::SiteSettings named;
    named.hostName = "h";
    named.anonymous = false;
    named.userName = "u";
    ASSERT_TRUE(named.SaveToProfile(kRecentLists, RecentSiteEntry(1)));
    const auto key = zl::test::FakePasswordStore::EntryOf(named.SiteSecretKey());
    store->secrets[key] = "from a site file";
    // Taken before the update; recording "other" pushes this entry from 1 to 2, where the same
    // bytes must turn up.
    const std::vector<std::uint8_t> before = bytesOf(1);

    engine::SiteSettings next;
    next.hostName = "other";
    UpdateRecentSites(next);

    EXPECT_EQ(bytesOf(2), before);
    // Still only the secret planted above: the moved entry does not remember a password, yet
    // moving it must not delete the one under its key.
    EXPECT_EQ(store->secrets.size(), 1U);
    EXPECT_EQ(store->lookups, 0);
}

}  // namespace
}  // namespace zl::browser
