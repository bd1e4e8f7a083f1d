// The site's own URL and the escapes of user names and passwords.

#include "browser/app/ftp_doc.h"
#include "browser/url/ftp_url.h"

#include <gtest/gtest.h>

#include <string>

namespace zl::browser {
namespace {

TEST(SiteUrlTest, EscapesAndUnescapes)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    for (const Case& c : {Case{"joe", "joe"}, Case{"a:b@c", "a%3ab%40c"}, Case{"50%", "50%25"},
                          Case{"x/y?z#1", "x%2fy%3fz%231"}, Case{"", ""}}) {
        EXPECT_EQ(CFtpDoc::UrlEscape(c.text), c.escaped) << c.text;
        EXPECT_EQ(CFtpDoc::UrlUnescape(c.escaped), c.text) << c.escaped;
    }
    EXPECT_EQ(CFtpDoc::UrlUnescape("a%3Ab%3ac"), "a:b:c");
    // A decoded character is not decoded again, and a lone '%' stands for itself.
    EXPECT_EQ(CFtpDoc::UrlUnescape("%2541"), "%41");
    EXPECT_EQ(CFtpDoc::UrlUnescape("100%"), "100%");
    EXPECT_EQ(CFtpDoc::UrlUnescape("%zz%4"), "%zz%4");
}

// What the site's URLs escape reads back to the same names through the URL splitter.
TEST(SiteUrlTest, EscapedNamesReadBackThroughTheSplitter)
{
    for (const std::string name : {"50% off", "a%2Fb", "me@home:1", "x;y=z"}) {
        const FtpUrl url = ParseFtpUrl("ftp://" + CFtpDoc::UrlEscape(name) + ":@h:21/" +
                                       CFtpDoc::UrlEscape(name) + "/" + CFtpDoc::UrlEscape(name) +
                                       ".txt");
        ASSERT_EQ(url.kind, FtpUrlKind::File) << name;
        EXPECT_EQ(CFtpDoc::UrlUnescape(url.user.value_or("")), name);
        EXPECT_EQ(url.folder, name);
        EXPECT_EQ(url.file, name + ".txt");
    }
}

TEST(SiteUrlTest, TheSiteUrlNeverHoldsThePassword)
{
    CFtpDoc doc;
    doc.m_settings.hostName = "127.0.0.1";
    doc.m_settings.port = 2121;
    doc.m_settings.password.text = "secret";
    std::string url;
    doc.m_settings.anonymous = true;
    doc.GetItemURL(url);
    EXPECT_EQ(url, "ftp://anonymous:@127.0.0.1:2121");
    doc.m_settings.anonymous = false;
    doc.m_settings.userName = "me@home:1";
    doc.GetItemURL(url);
    EXPECT_EQ(url, "ftp://me%40home%3a1:@127.0.0.1:2121");
}

}  // namespace
}  // namespace zl::browser
