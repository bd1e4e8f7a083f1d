/*
 * Turns the text of a setup script into lists of file names by section. Load reads the file whole
 * and passes it to Parse, which goes through it line by line and remembers the section it is in;
 * Files then looks a section up. Names are put in lower case both when stored and when looked up,
 * so the two have to use the same function.
 */
#include "setup/setlib/setup_script.h"

#include <fstream>
#include <sstream>

namespace zl::setup {

namespace {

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
    // The "\r" is cut as well, so scripts with Windows line ends read the same.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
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
    // Stays null until the first header, so file names above it are dropped. Map elements do not
    // move when others are added, which keeps the pointer valid.
    std::vector<std::string>* section = nullptr;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        // Both brackets have to be there, so the line has at least two characters and size() - 2
        // cannot wrap. "[ Core ]" becomes "core", and a section named twice goes on with its first
        // list.
        if (line.front() == '[' && line.back() == ']') {
            section = &script.m_sections[Lower(Trim(line.substr(1, line.size() - 2)))];
        } else if (section && IsPlainFileName(line)) {
            section->emplace_back(line);
        }
    }
    return script;
}

const std::vector<std::string>& SetupScript::Files(std::string_view section) const
{
    // The result is a reference, so an unknown section needs an empty list that outlives the call.
    static const std::vector<std::string> none;
    const auto it = m_sections.find(Lower(section));
    return it == m_sections.end() ? none : it->second;
}

}  // namespace zl::setup
