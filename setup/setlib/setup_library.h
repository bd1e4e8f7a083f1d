#pragma once

// The install library the setup sequence drives: a copy list of the setup script's sections,
// the setup symbols, the record an uninstaller reads, and the program groups of the desktop's
// menu. The sequence knows only this interface; tests put a recording one in its place.

#include <string>
#include <string_view>
#include <vector>

namespace zl::setup {

class SetupLibrary {
public:
    virtual ~SetupLibrary() = default;

    virtual void ClearCopyList() = 0;
    // "STF_SRCDIR" is the folder of the setup files; "" for a symbol it does not know.
    [[nodiscard]] virtual std::string GetSymbolValue(std::string_view symbol) = 0;
    // Queues the files the script lists in `section`, from `sourceFolder` to `destFolder`.
    virtual void AddSectionFilesToCopyList(std::string_view section, std::string_view sourceFolder,
                                           std::string_view destFolder) = 0;
    virtual void SetCopyGaugePosition(int x, int y) = 0;
    // Copies everything queued, overwriting; false when any file could not be copied.
    [[nodiscard]] virtual bool CopyFilesInCopyList() = 0;
    // One entry of the uninstall record; `extra` may be empty.
    virtual void UNINSTSetupInfo(std::string_view application, std::string_view section,
                                 std::string_view key, std::string_view value,
                                 std::string_view extra) = 0;

    // A group is one folder of the desktop's menu; false for a name that cannot be one.
    virtual bool CreateProgmanGroupEx(std::string_view group, bool shared, int flags) = 0;
    virtual bool ShowProgmanGroupEx(std::string_view group, bool shared, int flags, int show) = 0;
    // A menu entry that starts `program` with `arguments`.
    virtual bool CreateProgmanItemEx(std::string_view group, bool shared, std::string_view title,
                                     std::string_view program,
                                     const std::vector<std::string>& arguments,
                                     std::string_view iconPath, int flags) = 0;
    // The groups the menu has now.
    [[nodiscard]] virtual std::vector<std::string> PMGetAllGroups() = 0;

    // Takes back everything this installation did through the library: copied files (the
    // ones they replaced come back), folders it created, the uninstall record, menu entries.
    virtual void RollBack() = 0;
    // Keeps it all, and lets go of what was kept for a roll-back.
    virtual void Commit() = 0;

    // What went wrong, one line per failure, for the setup's message.
    [[nodiscard]] virtual std::vector<std::string> Failures() const = 0;
};

}  // namespace zl::setup
