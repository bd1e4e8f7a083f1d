// Any text through the FTP URL splitter: what it gives is whole (a host for every URL, a
// name for every file URL, no line break or NUL in a decoded name) and the kind alone is the
// same.

#include "browser/url/ftp_url.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zl::browser;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const FtpUrl url = ParseFtpUrl(text);
    zl::fuzz::Check(GetFtpUrlKind(text) == url.kind, "the kind alone is the same");
    if (url.kind == FtpUrlKind::NotFtp)
        return 0;
    zl::fuzz::Check(url.host && !url.host->empty(), "a URL has a host");
    zl::fuzz::Check(!url.port || (*url.port >= 1 && *url.port <= 65535), "a port is usable");
    constexpr std::string_view kLineBreaks("\r\n\0", 3);
    for (const auto& name : {url.folder, url.file})
        zl::fuzz::Check(!name || name->find_first_of(kLineBreaks) == std::string::npos,
                        "a decoded name holds no line break");
    if (url.kind == FtpUrlKind::File) {
        zl::fuzz::Check(url.file && !url.file->empty(), "a file URL names its file");
        zl::fuzz::Check(url.type == 'a' || url.type == 'i', "a file has a transfer type");
    } else {
        zl::fuzz::Check(!url.file && !url.size, "a folder URL names no file");
    }
    return 0;
}
