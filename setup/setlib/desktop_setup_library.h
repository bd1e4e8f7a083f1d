#pragma once

// The install library on a Linux desktop: the script's files are copied with the copy list, the
// uninstall record is an INI file, program groups are menu folders.

#include "setup/setlib/copy_list.h"
#include "setup/setlib/menu_groups.h"
#include "setup/setlib/setup_library.h"
#include "setup/setlib/setup_script.h"
#include "setup/setlib/uninstall_record.h"

#include <map>

namespace zl::setup {

class DesktopSetupLibrary : public SetupLibrary {
public:
    // `sourceFolder` is the folder of the setup files (STF_SRCDIR). The uninstall record of an
    // application is "<application>.ini" in `recordFolder`.
    DesktopSetupLibrary(SetupScript script, std::string sourceFolder, MenuRoots roots,
                        std::string recordFolder);

    void SetProgress(CopyList::Progress progress) { m_progress = std::move(progress); }

    void ClearCopyList() override;
    std::string GetSymbolValue(std::string_view symbol) override;
    void AddSectionFilesToCopyList(std::string_view section, std::string_view sourceFolder,
                                   std::string_view destFolder) override;
    void SetCopyGaugePosition(int x, int y) override;
    bool CopyFilesInCopyList() override;
    void UNINSTSetupInfo(std::string_view application, std::string_view section,
                         std::string_view key, std::string_view value,
                         std::string_view extra) override;
    bool CreateProgmanGroupEx(std::string_view group, bool shared, int flags) override;
    bool ShowProgmanGroupEx(std::string_view group, bool shared, int flags, int show) override;
    bool CreateProgmanItemEx(std::string_view group, bool shared, std::string_view title,
                             std::string_view program, const std::vector<std::string>& arguments,
                             std::string_view iconPath, int flags) override;
    std::vector<std::string> PMGetAllGroups() override;
    void RollBack() override { m_undo.Undo(); }
    void Commit() override { m_undo.Commit(); }
    std::vector<std::string> Failures() const override { return m_failures; }

private:
    // Before `path` is written: its folder made through the log, and the file kept for it.
    bool BeforeWriting(const std::string& path);

    SetupScript m_script;
    std::string m_sourceFolder;
    MenuGroups m_menu;
    std::string m_recordFolder;
    CopyList m_copyList;
    CopyList::Progress m_progress;
    std::vector<std::string> m_failures;
    UndoLog m_undo;
};

// The user's folder for uninstall records: $XDG_DATA_HOME/zephline/uninstall.
[[nodiscard]] std::string UserRecordFolder();

}  // namespace zl::setup
