#include "browser/url/ftp_url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zl::browser {
namespace {

using S = std::optional<std::string>;

struct UrlCase {
    std::string url;
    FtpUrlKind kind;
    S host;
    S folder;
    S file;
    std::optional<char> type = std::nullopt;
    S size = std::nullopt;
    std::optional<int> port = std::nullopt;
    S user = std::nullopt;
    S password = std::nullopt;
    S localFolder = std::nullopt;
};

std::ostream& operator<<(std::ostream& os, const UrlCase& c)
{
    return os << c.url;
}

class FtpUrlTest : public testing::TestWithParam<UrlCase> {};

TEST_P(FtpUrlTest, Splits)
{
    const UrlCase& c = GetParam();
    const FtpUrl url = ParseFtpUrl(c.url);
    EXPECT_EQ(url.kind, c.kind);
    EXPECT_EQ(GetFtpUrlKind(c.url), c.kind);
    EXPECT_EQ(url.host, c.host);
    EXPECT_EQ(url.folder, c.folder);
    EXPECT_EQ(url.file, c.file);
    EXPECT_EQ(url.type, c.type);
    EXPECT_EQ(url.size, c.size);
    EXPECT_EQ(url.port, c.port);
    EXPECT_EQ(url.user, c.user);
    EXPECT_EQ(url.password, c.password);
    EXPECT_EQ(url.requestedLocalFolder, c.localFolder);
    if (c.kind == FtpUrlKind::NotFtp)
        EXPECT_FALSE(url.anonymous);
    else
        EXPECT_EQ(url.anonymous, !c.user);
}

constexpr auto kFolder = FtpUrlKind::Folder;
constexpr auto kFile = FtpUrlKind::File;
constexpr auto kNotFtp = FtpUrlKind::NotFtp;

INSTANTIATE_TEST_SUITE_P(
    Table, FtpUrlTest,
    testing::Values(UrlCase{"ftp://site", kFolder, "site", {}, {}},
                    UrlCase{"ftp://site:2121/pub/", kFolder, "site", "pub/", {}, {}, {}, 2121},
                    UrlCase{"ftp://site/pub/readme.txt", kFile, "site", "pub", "readme.txt", 'i'},
                    UrlCase{"ftp://site/a.zip;type=a", kFile, "site", "", "a.zip", 'a'},
                    UrlCase{"ftp://site/bin;type=d", kFolder, "site", "bin", {}},
                    UrlCase{"ftp://site/pub/LICENSE", kFolder, "site", "pub/LICENSE", {}},
                    UrlCase{"ftp://site/pub/LICENSE;type=i", kFile, "site", "pub", "LICENSE", 'i'},
                    UrlCase{"ftp://site/f.txt;size=99;type=i!C:\\Down",
                            kFile,
                            "site",
                            "",
                            "f.txt",
                            'i',
                            "99",
                            {},
                            {},
                            {},
                            "C:\\Down"},
                    UrlCase{"ftp://site/f.txt;size=99", kFile, "site", "", "f.txt", 'i'},
                    UrlCase{"<URL:ftp://site/x.txt>", kFile, "site", "", "x.txt", 'i'},
                    UrlCase{"site", kNotFtp, {}, {}, {}}, UrlCase{"ftp://", kNotFtp, {}, {}, {}},
                    UrlCase{"http://site/x.txt", kFile, "site", "", "x.txt", 'i'},
                    UrlCase{"ftp://site/release.old", kFile, "site", "", "release.old", 'i'},
                    UrlCase{"ftp://site/release.old;type=d", kFolder, "site", "release.old", {}},
                    UrlCase{"ftp://site/pub/;type=i", kFolder, "site", "pub/", {}},
                    UrlCase{"ftp://site/", kFolder, "site", "", {}}));

INSTANTIATE_TEST_SUITE_P(
    UserAndPort, FtpUrlTest,
    testing::Values(
        UrlCase{"ftp://joe@site/", kFolder, "site", "", {}, {}, {}, {}, "joe"},
        UrlCase{
            "ftp://joe:secret@site:2121", kFolder, "site", {}, {}, {}, {}, 2121, "joe", "secret"},
        UrlCase{"ftp://joe:p@ss@site/", kFolder, "ss@site", "", {}, {}, {}, {}, "joe", "p"},
        // the first "!" ends the URL, here inside the password
        UrlCase{"ftp://joe:pa!ss@site/", kNotFtp, {}, {}, {}},
        // '@' and ':' in the path separate nothing
        UrlCase{"ftp://site/a:b", kFolder, "site", "a:b", {}},
        UrlCase{"ftp://site/mail@home/x.txt", kFile, "site", "mail@home", "x.txt", 'i'},
        UrlCase{"ftp://site:/x.txt", kFile, "site", "", "x.txt", 'i', {}, 21},
        UrlCase{"ftp://site:65535/", kFolder, "site", "", {}, {}, {}, 65535},
        UrlCase{"ftp://site:65536/", kNotFtp, {}, {}, {}},
        UrlCase{"ftp://site:0/", kNotFtp, {}, {}, {}},
        UrlCase{"ftp://site:abc/", kNotFtp, {}, {}, {}},
        UrlCase{"ftp://:21/pub", kNotFtp, {}, {}, {}},
        UrlCase{"ftp://joe@/pub", kNotFtp, {}, {}, {}}));

INSTANTIATE_TEST_SUITE_P(
    TypeSizeAndLocalFolder, FtpUrlTest,
    testing::Values(UrlCase{"ftp://site/f.txt!", kFile, "site", "", "f.txt", 'i'},
                    UrlCase{"ftp://site/f.txt!/home/joe/Downloads",
                            kFile,
                            "site",
                            "",
                            "f.txt",
                            'i',
                            {},
                            {},
                            {},
                            {},
                            "/home/joe/Downloads"},
                    UrlCase{"ftp://site/a/b/c.tar.gz;type=", kFile, "site", "a/b", "c.tar.gz", 'i'},
                    UrlCase{"ftp://site/notes;type=x", kFolder, "site", "notes", {}},
                    UrlCase{"ftp://site/x.bin;size=12", kFile, "site", "", "x.bin", 'i'},
                    UrlCase{"ftp://site/x.bin;size=12;type=a", kFile, "site", "", "x.bin", 'a',
                            "12"},
                    // ";size=" is cut before the name is looked at: without a name, a folder
                    UrlCase{"ftp://h/;size=1;type=i", kFolder, "h", "", {}},
                    UrlCase{"ftp://h/pub/;size=;type=a", kFolder, "h", "pub/", {}},
                    UrlCase{"ftp://h/pub/x;size=3;type=i", kFile, "h", "pub", "x", 'i', "3"}));

// Names as browsers and desktops hand them over: escapes decoded after the split, so an
// escaped '/' or ';' stays inside its name; a decoded line break or NUL makes no URL.
INSTANTIATE_TEST_SUITE_P(
    Escapes, FtpUrlTest,
    testing::Values(UrlCase{"ftp://h/with%20blanks/", kFolder, "h", "with blanks/", {}},
                    UrlCase{"ftp://h/get%20me.bin", kFile, "h", "", "get me.bin", 'i'},
                    UrlCase{"ftp://h/m%C3%BCller/gr%c3%BC%C3%9Fe.txt", kFile, "h", "m\xC3\xBCller",
                            "gr\xC3\xBC\xC3\x9F"
                            "e.txt",
                            'i'},
                    UrlCase{"ftp://h/a%2Fb.txt", kFile, "h", "", "a/b.txt", 'i'},
                    UrlCase{"ftp://h/dir/x%3Btype=a.txt", kFile, "h", "dir", "x;type=a.txt", 'i'},
                    UrlCase{"ftp://h/50%25/100%.txt", kFile, "h", "50%", "100%.txt", 'i'},
                    UrlCase{"ftp://h/%zz/", kFolder, "h", "%zz/", {}},
                    UrlCase{"ftp://h/x%0D%0ADELE%20y.txt", kNotFtp, {}, {}, {}},
                    UrlCase{"ftp://h/x%0a/", kNotFtp, {}, {}, {}},
                    UrlCase{"ftp://h/nul%00.txt", kNotFtp, {}, {}, {}}));

}  // namespace
}  // namespace zl::browser
