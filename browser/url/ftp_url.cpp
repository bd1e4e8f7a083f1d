#include "browser/url/ftp_url.h"

#include "platform/text/hex_digit.h"

namespace zl::browser {

namespace {

constexpr int kDefaultPort = 21;

// The port as atoi reads it (leading digits); 0, and so unusable, when it is out of range.
int PortValue(std::string_view text)
{
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 65535)
            return 0;
    }
    return int(value);
}

bool IsTypeLetter(char c)
{
    return c == 'a' || c == 'i' || c == 'd';
}

// A folder or file part, decoded; none when it would hold a line break or NUL.
std::optional<std::string> DecodedName(std::string_view text)
{
    std::string name = UrlUnescape(text);
    if (name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
        return std::nullopt;
    return name;
}

}  // namespace

std::string UrlUnescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && zl::HexDigitValue(text[i + 1]) >= 0 &&
            zl::HexDigitValue(text[i + 2]) >= 0) {
            out += static_cast<char>(zl::HexDigitValue(text[i + 1]) * 16 +
                                     zl::HexDigitValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

FtpUrl ParseFtpUrl(std::string_view url)
{
    FtpUrl result;
    if (!url.empty() && url.back() == '>')
        url.remove_suffix(1);
    const std::size_t scheme = url.find("://");
    if (scheme == std::string_view::npos || scheme + 3 == url.size())
        return result;
    std::string_view rest = url.substr(scheme + 3);

    std::optional<std::string_view> localFolder;
    if (const std::size_t bang = rest.find('!'); bang != std::string_view::npos) {
        if (bang + 1 < rest.size())
            localFolder = rest.substr(bang + 1);
        rest = rest.substr(0, bang);
    }

    // The host part ends at the first '/': an '@' or ':' in the path separates nothing.
    const std::size_t slash = rest.find('/');
    std::string_view hostPart = rest.substr(0, slash);
    std::optional<std::string_view> path;
    if (slash != std::string_view::npos)
        path = rest.substr(slash + 1);

    FtpUrl parts;
    if (const std::size_t at = hostPart.find('@'); at != std::string_view::npos) {
        const std::string_view userPart = hostPart.substr(0, at);
        hostPart = hostPart.substr(at + 1);
        const std::size_t colon = userPart.find(':');
        parts.user = std::string(userPart.substr(0, colon));
        if (colon != std::string_view::npos)
            parts.password = std::string(userPart.substr(colon + 1));
        parts.anonymous = false;
    } else {
        parts.anonymous = true;
    }
    if (const std::size_t colon = hostPart.find(':'); colon != std::string_view::npos) {
        const std::string_view portText = hostPart.substr(colon + 1);
        hostPart = hostPart.substr(0, colon);
        parts.port = portText.empty() ? kDefaultPort : PortValue(portText);
        if (*parts.port < 1)
            return result;
    }
    if (hostPart.empty())
        return result;
    parts.host = std::string(hostPart);
    if (localFolder)
        parts.requestedLocalFolder = std::string(*localFolder);

    if (!path) {
        parts.kind = FtpUrlKind::Folder;
        return parts;
    }

    std::optional<char> typeLetter;
    std::size_t cut = path->find(";type=");
    std::size_t letterAt = cut + 6;
    if (cut == std::string_view::npos) {
        cut = path->find(';');
        letterAt = cut + 1;
    }
    if (cut != std::string_view::npos) {
        if (letterAt < path->size() && IsTypeLetter((*path)[letterAt]))
            typeLetter = (*path)[letterAt];
        path = path->substr(0, cut);
    }

    // ";size=" in the last segment ends the file name; a name that is then empty makes the
    // URL a folder's.
    const std::size_t lastSlash = path->rfind('/');
    const std::size_t segmentBegin = lastSlash == std::string_view::npos ? 0 : lastSlash + 1;
    std::string_view lastSegment = path->substr(segmentBegin);
    std::optional<std::string_view> sizeText;
    if (const std::size_t sizeAt = lastSegment.find(";size="); sizeAt != std::string_view::npos) {
        sizeText = lastSegment.substr(sizeAt + 6);
        lastSegment = lastSegment.substr(0, sizeAt);
        path = path->substr(0, segmentBegin + sizeAt);
    }
    const bool isFile = (!typeLetter && lastSegment.find('.') != std::string_view::npos) ||
                        ((typeLetter == 'a' || typeLetter == 'i') && !lastSegment.empty());

    const std::optional<std::string> folder = DecodedName(!isFile ? *path
                                                          : lastSlash == std::string_view::npos
                                                              ? std::string_view()
                                                              : path->substr(0, lastSlash));
    const std::optional<std::string> file = DecodedName(isFile ? lastSegment : std::string_view());
    if (!folder || !file)
        return result;
    parts.folder = *folder;
    if (isFile) {
        parts.kind = FtpUrlKind::File;
        parts.file = *file;
        if (sizeText)
            parts.size = std::string(*sizeText);
        parts.type = typeLetter == 'a' ? 'a' : 'i';
    } else {
        parts.kind = FtpUrlKind::Folder;
    }
    return parts;
}

FtpUrlKind GetFtpUrlKind(std::string_view url)
{
    return ParseFtpUrl(url).kind;
}

}  // namespace zl::browser
