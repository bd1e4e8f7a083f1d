/*
 * Keeps the recent sites in numbered profile entries, New1 being the latest. An update counts the
 * leading entries that name other hosts, moves them down one place as raw bytes and saves the site
 * in New1.
 */
#include "browser/ui/recent_sites.h"

#include "browser/history/history.h"
#include "engine/site_settings.h"
#include "platform/app/app_context.h"

#include <cstdint>
#include <vector>

namespace zl::browser {

std::string RecentSiteEntry(int n)
{
    return "New" + std::to_string(n);
}

std::optional<std::string> RecentSiteHost(int n)
{
    engine::SiteSettings scratch(false);
    if (!scratch.ReadFromProfile(kRecentLists, RecentSiteEntry(n)))
        return std::nullopt;
    return scratch.hostName;
}

namespace {

void moveDown(int n)
{
    std::vector<std::uint8_t> bytes;
    const zl::AppContext& app = zl::appContext();
    if (!app.GetProfileBinary(kRecentLists, RecentSiteEntry(n), &bytes))
        return;
    app.WriteProfileBinary(kRecentLists, RecentSiteEntry(n + 1), bytes.data(),
                           static_cast<std::uint32_t>(bytes.size()));
}

}  // namespace

void UpdateRecentSites(engine::SiteSettings& settings)
{
    if (settings.hostName.empty())
        return;
    int passed = 0;
    while (passed < kRecentSites - 1) {
        const std::optional<std::string> host = RecentSiteHost(passed + 1);
        if (!host || *host == settings.hostName)
            break;
        ++passed;
    }
    // Going from the bottom up keeps an entry from being overwritten before it has moved. With A,
    // B, C stored and C used again, two are passed: B replaces C, A replaces B, and C is saved
    // first.
    for (int j = passed; j >= 1; --j) {
        if (RecentSiteHost(j))
            moveDown(j);
    }
    (void)settings.SaveToProfile(kRecentLists, RecentSiteEntry(1));
}

}  // namespace zl::browser
