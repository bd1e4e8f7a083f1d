/*
 * Checks with one table how a host name becomes a site's default description: a leading "ftp." in
 * any case is skipped when more text follows, the text up to the next dot is kept, and its first
 * letter is capitalised, accented letters included.
 */
#include "browser/ui/default_description.h"

#include "engine/site_settings.h"

#include <gtest/gtest.h>

namespace zl::browser {
namespace {

TEST(DefaultDescriptionTest, FromTheHostName)
{
    // Both long rows expect 255 characters. The last one is 254 letters and one two-byte "é", so
    // it takes 256 bytes.
    const struct {
        std::string host;
        std::string description;
    } rows[] = {
        {"", ""},
        {"ftp.example.org", "Example"},
        {"FTP.Example.org", "Example"},
        {"files.example.org", "Files"},
        {"ftp", "Ftp"},
        {"ftp.", "Ftp"},
        {"ftp.mirror", "Mirror"},
        {"10.0.0.1", "10"},
        {".hidden", ""},
        {"ftp..x", ""},
        {"élan.example", "Élan"},
        {"ftp.ünï.de", "Ünï"},
        {std::string(300, 'a'), "A" + std::string(254, 'a')},
        // The cut never splits a character: 254 letters, then two-byte ones.
        {std::string(254, 'b') + "ééé", "B" + std::string(253, 'b') + "é"},
    };
    for (const auto& row : rows) {
        engine::SiteSettings settings(false);
        settings.hostName = row.host;
        EXPECT_EQ(DefaultDescription(settings), row.description) << row.host;
    }
}

}  // namespace
}  // namespace zl::browser
