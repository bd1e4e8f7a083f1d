// The escapes of user names and passwords in the site's URLs.

#include "browser/app/ftp_doc.h"

#include "platform/text/hex_digit.h"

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
    // A '%' without two hexadecimal digits after it stands for itself.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() &&
            zl::HexDigitValue(text[i + 1]) >= 0 && zl::HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(zl::HexDigitValue(text[i + 1]) * 16 + zl::HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace zl::browser
