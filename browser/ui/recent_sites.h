#pragma once

// The five sites last named in the New Site dialog: the site parts of their records as the
// binary values "New1" (the most recent) to "New5" of the profile section "Recent Lists", no
// two with the same host name (compared exactly).

#include <optional>
#include <string>

namespace zl::engine {
class SiteSettings;
}

namespace zl::browser {

inline constexpr int kRecentSites = 5;

// "New" and the entry number.
[[nodiscard]] std::string RecentSiteEntry(int n);

// The host name of entry `n`; nullopt when the entry is missing or unreadable. Nothing is asked
// of the secret store.
[[nodiscard]] std::optional<std::string> RecentSiteHost(int n);

// Puts `settings` at the top: a host already among entries 1 to 4 moves up from its place, any
// other pushes entries 1 to 4 down (entry 5 is lost). The entries that move keep their bytes
// as they are, so their passwords stay where they were. An empty host name records nothing.
void UpdateRecentSites(engine::SiteSettings& settings);

}  // namespace zl::browser
