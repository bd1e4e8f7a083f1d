/*
 * Turns the text of a setup script into file lists by section, and collects complaints about lines
 * it cannot use. Load reads the whole file and hands it to Parse, which goes on after a bad line,
 * so that one pass reports the problems of the whole script. The map's keys are made with the same
 * lower-casing that the lookups apply to the name they are given; the two must stay in step, or
 * sections would no longer be found.
 */
#include "setup/setlib/setup_script.h"

#include <fstream>
#include <sstream>

namespace zl::setup {

namespace {

// Folds only A to Z, so the result does not hang on the locale, and the bytes of a UTF-8 name pass
// through unchanged.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsPlainFileName(std::string_view name)
{
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

// A line as a message quotes it: at most 60 bytes.
std::string Quoted(std::string_view line)
{
    constexpr std::size_t kShown = 60;
    return "\"" + std::string(line.substr(0, kShown)) + (line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

std::optional<SetupScript> SetupScript::Load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str());
}

SetupScript SetupScript::Parse(std::string_view text)
{
    SetupScript script;
    std::vector<std::string>* section = nullptr;
    const auto problem = [&script](std::size_t number, std::string_view line, const char* what) {
        script.m_problems.push_back("line " + std::to_string(number) + ": " + Quoted(line) + what);
    };
    // Each turn cuts one line off the front of `text`. Blank and comment lines are counted too, so
    // that a message gives the number an editor shows.
    for (std::size_t number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.size() >= 2 && line.back() == ']') {
            const std::string_view name = Trim(line.substr(1, line.size() - 2));
            // A section named again adds to the list it already has: "[Viewer]" and a later
            // "[VIEWER]" share one entry, and m_names keeps the first spelling.
            const auto [entry, added] = script.m_sections.try_emplace(Lower(name));
            if (added)
                script.m_names.emplace_back(name);
            // Map entries stay where they are when others are added, so this pointer holds until
            // the next header.
            section = &entry->second;
        } else if (line.front() == '[') {
            problem(number, line, " is not a whole section name");
        } else if (!IsPlainFileName(line)) {
            problem(number, line, " is not a file name");
        } else if (!section) {
            problem(number, line, " is not in a section");
        } else {
            section->emplace_back(line);
        }
    }
    if (script.m_sections.empty())
        script.m_problems.emplace_back("it has no sections");
    return script;
}

bool SetupScript::HasSection(std::string_view section) const
{
    return m_sections.contains(Lower(section));
}

const std::vector<std::string>& SetupScript::Files(std::string_view section) const
{
    // The caller gets a reference, so the empty list has to outlive the call.
    static const std::vector<std::string> none;
    const auto it = m_sections.find(Lower(section));
    return it == m_sections.end() ? none : it->second;
}

}  // namespace zl::setup
