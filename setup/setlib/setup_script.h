#pragma once

// The setup script: INI-style sections named after the components, each listing the file names
// to install, one a line ("; " starts a comment). File names stay inside their folders: a name
// with a folder separator or a control character, "." and ".." are not listed, and, like a
// line outside any section or a cut-off section header, make the script damaged.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl::setup {

class SetupScript {
public:
    // Nothing when the file cannot be read.
    [[nodiscard]] static std::optional<SetupScript> Load(const std::string& path);
    [[nodiscard]] static SetupScript Parse(std::string_view text);

    // The files of a section, in the script's order; empty for an unknown section. Section names
    // are compared without regard to case.
    [[nodiscard]] const std::vector<std::string>& Files(std::string_view section) const;
    [[nodiscard]] bool HasSection(std::string_view section) const;
    // The sections' names as the script spells them, in its order.
    [[nodiscard]] const std::vector<std::string>& Sections() const { return m_names; }
    // What is wrong with the script's lines, one text each ("line 3: ..."); empty for a sound one.
    [[nodiscard]] const std::vector<std::string>& Problems() const { return m_problems; }

private:
    std::map<std::string, std::vector<std::string>> m_sections;  // by lower-case name
    std::vector<std::string> m_names;
    std::vector<std::string> m_problems;
};

}  // namespace zl::setup
