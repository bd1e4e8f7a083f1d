#pragma once

// The description a site gets from its host name when none is typed: the first label, or the
// second when the first is "ftp", with a capital first letter ("ftp.example.org" gives
// "Example", "10.0.0.1" gives "10").

#include <string>

namespace zl::engine {
class SiteSettings;
}

namespace zl::browser {

[[nodiscard]] std::string DefaultDescription(const engine::SiteSettings& settings);

}  // namespace zl::browser
