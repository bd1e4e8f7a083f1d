#include "browser/url/ftp_url_patterns.h"
#include "framework/url/url_pattern_match.h"
#include "framework/url/url_pattern_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zl::fw;

namespace {

// The FTP program's wildcards, as its table stores them.
struct Wildcards {
    std::string chars;
    std::vector<std::string> defs;
};

Wildcards FtpWildcards()
{
    CUrlPatternTable table;
    zl::browser::AddFtpUrlPatterns(table);
    Wildcards result;
    for (const std::string& entry : table.Wildcards()) {
        result.chars += entry[0];
        result.defs.push_back(entry.substr(2));
    }
    return result;
}

struct MatchRow {
    const char* name;
    const char* pattern;
    const char* text;
    bool accepted;
};

void PrintTo(const MatchRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr const char* kHost = "ftp.*{.*}[:$][/&{/&}[;type=d]]";
constexpr const char* kFileUrl = "[<][URL:]ftp://[%[:%]@]*.*{.*}[:$]/&{/&};type=![>]";
constexpr const char* kFolderUrl = "[<][URL:]ftp://[%[:%]@]*.*{.*}[:$][/&{/&}[;type=d]][>]";

class PatternTable : public testing::TestWithParam<MatchRow> {};

TEST_P(PatternTable, AcceptsTheWholeTextOrNot)
{
    static const Wildcards ftp = FtpWildcards();
    const MatchRow& row = GetParam();
    EXPECT_EQ(MatchWholeText(row.text, row.pattern, ftp.chars, ftp.defs), row.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    FtpWildcards, PatternTable,
    testing::Values(
        MatchRow{"HostName", kHost, "ftp.xyz.dom", true},
        MatchRow{"HostPortAndFolderInAnyCase", kHost, "FTP.Xyz.Dom:21/pub/dir", true},
        MatchRow{"HostWithFolderType", kHost, "ftp.xyz.dom/pub;type=d", true},
        MatchRow{"HostWithFileTypeLeavesARest", kHost, "ftp.xyz.dom/pub;type=a", false},
        MatchRow{"UnderscoreStopsTheHost", kHost, "ftp.x_y.dom", false},
        MatchRow{"FileUrl", kFileUrl, "ftp://xyz.dom/f.zip;type=i", true},
        MatchRow{"FileUrlWithUserAndPassword", kFileUrl, "ftp://joe:secret@xyz.dom/f.zip;type=i",
                 true},
        MatchRow{"FileUrlInAngleBrackets", kFileUrl, "<URL:ftp://xyz.dom/f;type=a>", true},
        MatchRow{"TwoTypeLettersExceedTheMaximum", kFileUrl, "ftp://xyz.dom/f;type=ai", false},
        MatchRow{"FolderUrlWithPortAndEscapedBlank", kFolderUrl,
                 "ftp://ftp.example.org:2121/pub/my%20files/", true},
        MatchRow{"FolderUrlOfAnAddress", kFolderUrl, "ftp://127.0.0.1/pub", true},
        MatchRow{"PathWithARawBlank", kFolderUrl, "ftp://xyz.dom/my files", false},
        MatchRow{"HostEndingInADot", "*.*", "host.", false},
        MatchRow{"EscapedBracket", "a\\[b", "a[b", true},
        MatchRow{"OptionalGroupKept", "[ab]ac", "abac", true},
        MatchRow{"OptionalGroupSkipped", "[ab]ac", "ac", true},
        MatchRow{"OptionalGroupNotUndoneForTheRest", "[ab]ac", "abc", false},
        MatchRow{"UnclosedGroup", "ftp[.*", "ftp.xyz", false},
        MatchRow{"UnclosedRepeat", "{*", "abc", false},
        MatchRow{"BackslashAtTheEnd", "ftp\\", "ftp", false},
        MatchRow{"StrayClosingBracket", "ftp]", "ftp]", false},
        MatchRow{"RepeatOfNothingEnds", "{[x]}ftp", "ftp", true},
        MatchRow{"RepeatOfAnEmptyWildcardEnds", "{$}ftp", "ftp", true}),
    [](const testing::TestParamInfo<MatchRow>& info) { return std::string(info.param.name); });

TEST(UrlPattern, WildcardTakesTheLongestRunEvenPastItsMaximum)
{
    const char* text = "AI;";
    EXPECT_FALSE(MatchWildcard(&text, "1,1,AAII"));
    EXPECT_STREQ(text, ";");
}

TEST(UrlPattern, MalformedDefinitionsMatchNothing)
{
    for (const char* definition : {"", "1", "1,", "x,1,az", "1,-1", "99999999999,1,az"}) {
        const char* text = "abc";
        EXPECT_FALSE(MatchWildcard(&text, definition)) << definition;
    }
    const char* text = "ABC";
    EXPECT_TRUE(MatchWildcard(&text, "1,-1,az,"));  // an odd range character is ignored
}

TEST(UrlPattern, FailedMatchSetsTheTextBackAndLeavesThePatternOnItsTerminator)
{
    const std::string chars = "*";
    const std::vector<std::string> defs = {"1,-1,AZ"};
    const char* text = "AB.";
    const char* pattern = "*X]rest";
    EXPECT_FALSE(MatchPattern(&text, &pattern, ']', chars, defs));
    EXPECT_STREQ(text, "AB.");
    EXPECT_STREQ(pattern, "]rest");
}

// The match recurses once per group: a registry pattern nested deeper than any real one is
// refused instead of running out of stack.
TEST(UrlPattern, GroupsNestedTooDeepMatchNothing)
{
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '{') + "a" + std::string(depth, '}');
    };
    EXPECT_TRUE(MatchWholeText("aaa", nested(100), {}, {}));
    EXPECT_FALSE(IsWellFormedPattern(nested(101)));
    EXPECT_FALSE(MatchWholeText("a", nested(200000), {}, {}));
}

TEST(UrlPattern, WildcardWithoutADefinitionFails)
{
    EXPECT_FALSE(MatchWholeText("abc", "*", "*", {}));
}

TEST(UrlPatternTable, EntriesAreWrittenAsTheRegistryKeepsThem)
{
    CUrlPatternTable table;
    table.AddFilter(3, "early");
    table.AddWildcard('*', 1, -1, {"a-z", "0-9", "$_", "-"});
    table.AddCommand("Browse");
    table.AddFilter(0, "ftp.*");
    EXPECT_EQ(table.Wildcards(), std::vector<std::string>{"*,1,-1,az09$$__--"});
    EXPECT_EQ(table.Filters(), (std::vector<std::string>{"-1,3,early", "0,0,ftp.*"}));
    EXPECT_EQ(table.Commands(), std::vector<std::string>{"Browse"});
}

}  // namespace
