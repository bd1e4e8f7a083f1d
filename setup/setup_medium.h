#pragma once

// The setup medium: the setup script and, in its folder, the files it lists. It is read and
// checked before the wizard's first page, so that a damaged one is refused before anything is
// written, and the pages can tell which components this medium carries.

#include "setup/setlib/setup_script.h"
#include "setup/setup_info.h"

#include <optional>
#include <string>
#include <vector>

namespace zl::setup {

class SetupMedium {
public:
    // The script at `scriptPath`, checked against the component table: every component and
    // common section present, no other, and every file it lists a readable file beside it.
    // Nothing when the script cannot be read or is damaged; `problems` then says why.
    [[nodiscard]] static std::optional<SetupMedium> Open(const std::string& scriptPath,
                                                         const SetupInfo& info,
                                                         std::vector<std::string>& problems);

    [[nodiscard]] const std::string& ScriptPath() const { return m_scriptPath; }
    // The folder of the setup files.
    [[nodiscard]] const std::string& Folder() const { return m_folder; }
    [[nodiscard]] const SetupScript& Script() const { return m_script; }
    // True when the medium carries files of the row's component.
    [[nodiscard]] bool Holds(const ComponentRow& row) const;

private:
    SetupMedium(std::string scriptPath, std::string folder, SetupScript script);

    std::string m_scriptPath;
    std::string m_folder;
    SetupScript m_script;
};

// The message for a script that was refused.
[[nodiscard]] std::string RefusedScriptText(const std::string& scriptPath,
                                            const std::vector<std::string>& problems);

// True when `medium` is none (pages shown without one) or carries the row's component.
[[nodiscard]] bool OnMedium(const SetupMedium* medium, const ComponentRow& row);

}  // namespace zl::setup
