#pragma once

#include "framework/url/url_pattern_table.h"

namespace zl::browser {

// The FTP program's URL description: its five wildcards, "Browse FTP Site" for host names and
// folder URLs, "Download File" for file URLs, and the URL type "ftp".
void AddFtpUrlPatterns(zl::fw::CUrlPatternTable& table);

}  // namespace zl::browser
