#include "browser/url/ftp_url_patterns.h"

namespace zl::browser {

void AddFtpUrlPatterns(zl::fw::CUrlPatternTable& table)
{
    // Host-name characters; port digits; a URL's user, password and host part; a path segment;
    // and the one-letter type of a file URL.
    table.AddWildcard('*', 1, -1, {"a-z", "0-9", "-"});
    table.AddWildcard('$', 0, -1, {"0-9"});
    table.AddWildcard('%', 1, -1, {"a-z", "0-9", "$_-.+", "!*'(),", "%", ";?&="});
    table.AddWildcard('&', 0, -1, {"a-z", "0-9", "$_-.+", "!*'(),", "%", "?:@&="});
    table.AddWildcard('!', 1, 1, {"ai"});

    table.AddCommand("Browse FTP Site");
    table.AddFilter(0, "[<][URL:]ftp://[%[:%]@]*.*{.*}[:$][/&{/&}[;type=d]][>]");
    table.AddFilter(1, "ftp.*{.*}[:$][/&{/&}[;type=d]]");
    table.AddFilter(2, "*.*{.*}[:$][/&{/&}[;type=d]]");
    table.AddCommand("Download File");
    table.AddFilter(0, "[<][URL:]ftp://[%[:%]@]*.*{.*}[:$]/&{/&};type=![>]");

    table.AddUrlType("ftp");
}

}  // namespace zl::browser
