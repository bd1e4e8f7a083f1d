// Every `#include` of the sources against the layering (tests/layering/include_rules.h).

#include "tests/layering/include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace zl::test {
namespace {

// One include and the verdict expected for it. With `widgets` set, `included` is the bare name out
// of an angle-bracket include; otherwise it is a path from the source root.
struct RuleCase {
    const char* file;
    const char* included;
    bool widgets;
    bool allowed;
};

TEST(Layering, Rules)
{
    // Neighbouring rows often differ in one point, so that a single rule decides.
    // engine/commbase.cpp may not include QWidget but engine/prompts/login_dlg.cpp may, because
    // "engine/prompts/" comes before "engine/" in kAreas and is not core. platform/ui/dialog.h
    // lies on a lower layer than the engine (0 against 2) and is still refused there, as a UI
    // folder to a core one. The last row is refused because a name relative to the including file
    // begins with no area's folder.
    const RuleCase cases[] = {
        {"engine/commbase.cpp", "framework/locale/locale_info.h", false, true},
        {"engine/commbase.cpp", "platform/net/async_socket.h", false, true},
        {"engine/commbase.cpp", "browser/url/ftp_url.h", false, false},
        {"framework/locale/locale_info.cpp", "engine/reply_line.h", false, false},
        {"platform/registry/registry.cpp", "framework/registry/registry_key.h", false, false},
        {"browser/listing/listing_parser.h", "engine/reply_line.h", false, true},
        {"engine/commbase.cpp", "platform/ui/dialog.h", false, false},
        {"engine/commbase.cpp", "QWidget", true, false},
        {"engine/prompts/login_dlg.cpp", "QWidget", true, true},
        {"engine/prompts/login_dlg.cpp", "platform/ui/dialog.h", false, true},
        {"platform/ui/dialog.cpp", "platform/registry/registry.h", false, true},
        {"dialing/pages.cpp", "platform/ui/dialog.h", false, true},
        {"dialing/pages.cpp", "framework/propsht/prop_sheet.h", false, false},
        {"setup/wizard.cpp", "dialing/pages.h", false, false},
        {"resources/strings.cpp", "framework/resource/resource_ids.h", false, true},
        {"resources/strings.cpp", "engine/comm_log.h", false, false},
        {"bench/listing_bench.cpp", "browser/listing/listing_parser.h", false, true},
        {"bench/listing_bench.cpp", "tests/browser/memory_folder_tree.h", false, false},
        {"bench/logon_bench.cpp", "tests/fixtures/py_ftp_server.h", false, true},
        {"framework/textview/text_view.h", "QAbstractScrollArea", true, true},
        {"framework/locale/locale_info.cpp", "QWidget", true, false},
        {"browser/listing/listing_parser.h", "tests/browser/listing_harness.h", false, false},
        {"tests/browser/listing_harness.h", "tests/browser/memory_folder_tree.h", false, true},
        {"tests/platform/ui/dialog_test.cpp", "QWidget", true, true},
        {"engine/commbase.cpp", "commbase.h", false, false},
    };
    for (const RuleCase& c : cases) {
        const std::optional<std::string> violation = IncludeViolation(c.file, c.included,
                                                                      c.widgets);
        // IncludeViolation gives a reason for a refusal and nothing for an allowed include, hence
        // the negation.
        EXPECT_EQ(!violation.has_value(), c.allowed)
            << c.file << " includes " << c.included << ": " << violation.value_or("allowed");
    }
}

bool IsWidgetsHeader(const std::string& name)
{
    // This also takes in names such as QtWidgets/QLabel, which the slash test below would turn
    // away.
    if (name.starts_with("QtWidgets"))
        return true;
    // Only a bare name is looked up on disk: one with a slash could lead out of the Qt Widgets
    // folder and match some other file.
    return name.find('/') == std::string::npos &&
           std::filesystem::exists(std::filesystem::path(ZEPHLINE_QT_WIDGETS_INCLUDE) / name);
}

// Reads the sources line by line without preprocessing, so an include in an inactive #if branch
// counts too, while one behind // does not match.
TEST(Layering, EveryIncludeOfTheSourcesKeepsIt)
{
    const std::filesystem::path root = ZEPHLINE_SOURCE_ROOT;
    // The backslash keeps the quote from following the parenthesis directly, which would end the
    // raw string there; the regex reads it as a plain quote.
    const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::size_t files = 0;
    std::vector<std::string> violations;
    for (const char* top : {"platform", "framework", "engine", "browser", "dialing", "setup",
                            "resources", "bench", "tests"}) {
        // The directory iterator throws on a folder that does not exist.
        if (!std::filesystem::exists(root / top))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / top)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
                continue;
            ++files;
            // The rules compare prefixes such as "engine/", so the path has to start at the source
            // root.
            const std::string file = std::filesystem::relative(entry.path(), root).string();
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                std::optional<std::string> violation;
                // Other angle-bracket includes are left out: <string>, asked about as a path,
                // would be reported because it lies in no area.
                if (std::regex_search(line, match, quoted))
                    violation = IncludeViolation(file, match[1].str(), false);
                else if (std::regex_search(line, match, angled) && IsWidgetsHeader(match[1].str()))
                    violation = IncludeViolation(file, match[1].str(), true);
                if (violation)
                    violations.push_back(file + ":" + std::to_string(number) + ": " + *violation);
            }
        }
    }
    // With a wrong root every folder is skipped and no violation is found; the count keeps that
    // from passing.
    EXPECT_GT(files, 100u);
    for (const std::string& violation : violations)
        ADD_FAILURE() << violation;
}

}  // namespace
}  // namespace zl::test
