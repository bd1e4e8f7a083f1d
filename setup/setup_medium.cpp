/*
 * Reads a setup script and decides whether the medium behind it can be installed from. Open
 * gathers the script's own problems, sections that are unknown or missing and listed files that
 * cannot be read, and hands out a medium only when nothing turned up. The pages then ask OnMedium
 * about one component at a time, while RefusedScriptText turns the gathered problems into a
 * message.
 */
#include "setup/setup_medium.h"

#include <algorithm>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace zl::setup {

namespace {

// The sections every script has besides the components' own.
constexpr const char* kCommonSections[] = {"Qunsetall", "Common", "Uninstall"};
// A message lists this many problems at most.
constexpr std::size_t kShownProblems = 8;

// stat follows symbolic links, so a link to a regular file passes while a directory does not.
bool IsReadableFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

// Stops at the first row whose flags are 0; the bound covers a table filled to its last row.
std::vector<std::string> KnownSections(const SetupInfo& info)
{
    std::vector<std::string> known;
    for (std::size_t row = 0; row < kComponentRows && info.components[row].flags != 0; ++row)
        known.emplace_back(info.components[row].name);
    known.insert(known.end(), std::begin(kCommonSections), std::end(kCommonSections));
    return known;
}

// Folds only A to Z, whatever the locale, so "COMMON" equals "Common". Texts of different length
// never match, as std::equal gets both ends.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

}  // namespace

SetupMedium::SetupMedium(std::string scriptPath, std::string folder, SetupScript script)
    : m_scriptPath(std::move(scriptPath)), m_folder(std::move(folder)), m_script(std::move(script))
{
}

std::optional<SetupMedium> SetupMedium::Open(const std::string& scriptPath, const SetupInfo& info,
                                             std::vector<std::string>& problems)
{
    std::optional<SetupScript> script = SetupScript::Load(scriptPath);
    if (!script) {
        problems.push_back("it cannot be read");
        return std::nullopt;
    }
    // Replaces what the caller's list held; the checks below append, so one call reports
    // everything.
    problems = script->Problems();
    const std::vector<std::string> known = KnownSections(info);
    for (const std::string& section : script->Sections()) {
        if (std::none_of(known.begin(), known.end(),
                         [&](const std::string& name) { return SameIgnoringCase(name, section); }))
            problems.push_back("[" + section + "] is not a section of this setup");
    }
    const std::string folder = std::filesystem::path(scriptPath).parent_path().string();
    for (const std::string& section : known) {
        if (!script->HasSection(section)) {
            problems.push_back("[" + section + "] is missing");
            continue;
        }
        for (const std::string& file : script->Files(section)) {
            if (!IsReadableFile(folder + "/" + file))
                problems.push_back("\"" + file + "\" of [" + section + "] is not on the medium");
        }
    }
    if (!problems.empty())
        return std::nullopt;
    return SetupMedium(scriptPath, folder, std::move(*script));
}

// Open accepts a section without files, so a medium that leaves a component out still names its
// section but lists nothing there.
bool SetupMedium::Holds(const ComponentRow& row) const
{
    return !m_script.Files(row.name).empty();
}

std::string RefusedScriptText(const std::string& scriptPath,
                              const std::vector<std::string>& problems)
{
    std::string text = "The setup script \"" + scriptPath +
                       "\" is damaged or incomplete, so nothing was installed:";
    for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i)
        text += "\n" + problems[i];
    // With 11 problems the text shows 8 and ends in "(and 3 more)".
    if (problems.size() > kShownProblems)
        text += "\n(and " + std::to_string(problems.size() - kShownProblems) + " more)";
    return text;
}

bool OnMedium(const SetupMedium* medium, const ComponentRow& row)
{
    return medium == nullptr || medium->Holds(row);
}

}  // namespace zl::setup
