#pragma once

// Takes an ftp:// URL apart (RFC 1738: ftp://user:password@host:port/path;type=X), as the
// command line, the wizard and URL opening give it; optionally wrapped as <URL:...>. The folder
// and the file are decoded once the URL is split ("%20" is a blank, "%2F" a '/' inside a
// name); user and password are left escaped for the caller (UrlUnescape).

#include <optional>
#include <string>
#include <string_view>

namespace zl::browser {

enum class FtpUrlKind {
    NotFtp = 0,  // no usable FTP URL
    Folder = 1,  // a site or a folder
    File = 2,
};

// The parts the URL holds; a part it does not hold stays empty, so the caller's default holds.
struct FtpUrl {
    FtpUrlKind kind = FtpUrlKind::NotFtp;
    std::optional<std::string> host;
    std::optional<std::string> user;
    std::optional<bool> anonymous;
    std::optional<std::string> password;
    std::optional<int> port;
    std::optional<std::string> folder;
    // The text after "!": where the URL's writer wants a downloaded file to go. It comes from
    // whoever wrote the URL (a command line, another program), so it is a request: the caller
    // lets the user confirm it, and uses the download folder otherwise.
    std::optional<std::string> requestedLocalFolder;
    std::optional<char> type;  // for a file: 'a' (ASCII) or 'i' (binary)
    std::optional<std::string> file;
    std::optional<std::string> size;
};

// NotFtp also when the folder or the file holds a CR, LF or NUL, escaped or not: a name from a
// URL never becomes a second command line.
[[nodiscard]] FtpUrl ParseFtpUrl(std::string_view url);
// Each "%" with two hexadecimal digits becomes the byte they give; any other '%' stands for
// itself, and what a decoding gave is not decoded again.
[[nodiscard]] std::string UrlUnescape(std::string_view text);
[[nodiscard]] FtpUrlKind GetFtpUrlKind(std::string_view url);

}  // namespace zl::browser
