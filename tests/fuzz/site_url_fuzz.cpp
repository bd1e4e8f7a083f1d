// Feeds arbitrary text as a user name or password of an ftp:// URL through the site document's
// escapes: unescaping never reads past the text, and escaping then unescaping gives the text
// back whole.

#include "browser/app/ftp_doc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)zl::browser::CFtpDoc::UrlUnescape(text);
    if (zl::browser::CFtpDoc::UrlUnescape(zl::browser::CFtpDoc::UrlEscape(text)) != text)
        std::abort();
    return 0;
}
