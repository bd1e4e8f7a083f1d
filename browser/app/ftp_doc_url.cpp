// The escapes of user names and passwords in the site's URLs.

#include "browser/app/ftp_doc.h"

#include "browser/url/ftp_url.h"

namespace zl::browser {

std::string CFtpDoc::UrlEscapeChar(std::string_view text, char c)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    const auto code = static_cast<unsigned char>(c);
    const char escape[] = {'%', kDigits[code >> 4], kDigits[code & 15]};
    std::string out;
    for (const char ch : text) {
        if (ch == c)
            out.append(escape, 3);
        else
            out += ch;
    }
    return out;
}

std::string CFtpDoc::UrlEscape(std::string_view text)
{
    // '%' first, so that a name's own percent sign reads back as itself.
    std::string out = UrlEscapeChar(text, '%');
    for (const char c : std::string_view("{}|\\^~[]`#;/?:@=&!"))
        out = UrlEscapeChar(out, c);
    return out;
}

std::string CFtpDoc::UrlUnescape(std::string_view text)
{
    return browser::UrlUnescape(text);
}

}  // namespace zl::browser
