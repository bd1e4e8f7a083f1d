/*
 * Carries out the steps of an installation as file operations: copying, uninstall records and menu
 * folders. They share one undo log, so RollBack or Commit covers them together. Records and menu
 * files pass through BeforeWriting first, while copied files are logged by CopyAll. Failure texts
 * gather in m_failures across the steps, and for a method that returns nothing they are the only
 * sign of failure.
 */
#include "setup/setlib/desktop_setup_library.h"

#include <filesystem>

namespace zl::setup {

DesktopSetupLibrary::DesktopSetupLibrary(SetupScript script, std::string sourceFolder,
                                         MenuRoots roots, std::string recordFolder)
    : m_script(std::move(script)),
      m_sourceFolder(std::move(sourceFolder)),
      m_menu(std::move(roots)),
      m_recordFolder(std::move(recordFolder))
{
}

std::string UserRecordFolder()
{
    return UserMenuRoots().dataHome + "/zephline/uninstall";
}

// Has to run before the write: the log must create the folder itself to know of it, and KeepFile
// must meet the file in its old state. On failure the text is already in m_failures, so callers
// add none.
bool DesktopSetupLibrary::BeforeWriting(const std::string& path)
{
    std::string error;
    if (!m_undo.CreateFolders(std::filesystem::path(path).parent_path().string(), error)) {
        m_failures.push_back(error);
        return false;
    }
    m_undo.KeepFile(path);
    return true;
}

void DesktopSetupLibrary::ClearCopyList()
{
    m_copyList.Clear();
}

// STF_SRCDIR is the one symbol known here; any other gives an empty string.
std::string DesktopSetupLibrary::GetSymbolValue(std::string_view symbol)
{
    return symbol == "STF_SRCDIR" ? m_sourceFolder : std::string();
}

void DesktopSetupLibrary::AddSectionFilesToCopyList(std::string_view section,
                                                    std::string_view sourceFolder,
                                                    std::string_view destFolder)
{
    // Each file keeps its name in the destination folder. Nothing is copied before
    // CopyFilesInCopyList.
    for (const std::string& name : m_script.Files(section))
        m_copyList.Add(std::string(sourceFolder) + "/" + name, std::string(destFolder), name);
}

// The progress window is placed by the window manager.
void DesktopSetupLibrary::SetCopyGaugePosition(int, int)
{
}

bool DesktopSetupLibrary::CopyFilesInCopyList()
{
    // Shows the total at the start, since CopyAll reports only after a file is done. The size is
    // read now because CopyAll empties the list.
    if (m_progress)
        m_progress(0, m_copyList.Size());
    return m_copyList.CopyAll(m_progress, m_failures, m_undo);
}

void DesktopSetupLibrary::UNINSTSetupInfo(std::string_view application, std::string_view section,
                                          std::string_view key, std::string_view value,
                                          std::string_view extra)
{
    UninstallRecord record(m_recordFolder + "/" + std::string(application) + ".ini");
    if (!BeforeWriting(record.Path()))
        return;
    if (!record.Add(section, key, value, extra))
        m_failures.push_back("Cannot write the uninstall record \"" + record.Path() + "\"");
}

// Every group is the user's own: a menu for all users would need the system's folders.
bool DesktopSetupLibrary::CreateProgmanGroupEx(std::string_view group, bool, int)
{
    // A name such as "a/b" skips this block, so no folder is made from it; CreateGroup then
    // refuses it and the message below is added.
    if (IsValidGroupName(group)) {
        std::string error;
        // CreateGroup could make the folder too, but the log would not know of it.
        if (!m_undo.CreateFolders(m_menu.GroupFolder(group), error)) {
            m_failures.push_back(error);
            return false;
        }
        if (!BeforeWriting(m_menu.DirectoryFile(group)) || !BeforeWriting(m_menu.MenuFile(group)))
            return false;
    }
    if (m_menu.CreateGroup(group))
        return true;
    m_failures.push_back("Cannot create the program group \"" + std::string(group) + "\"");
    return false;
}

// A menu folder shows whenever the menu opens; there is no window to bring up.
bool DesktopSetupLibrary::ShowProgmanGroupEx(std::string_view group, bool, int, int)
{
    return m_menu.GroupExists(group);
}

bool DesktopSetupLibrary::CreateProgmanItemEx(std::string_view group, bool, std::string_view title,
                                              std::string_view program,
                                              const std::vector<std::string>& arguments,
                                              std::string_view iconPath, int)
{
    // A new entry also rewrites the group's menu file, so both files are kept. If the group does
    // not exist, nothing is logged and CreateItem refuses.
    if (m_menu.GroupExists(group) &&
        (!BeforeWriting(m_menu.EntryFile(group, title)) || !BeforeWriting(m_menu.MenuFile(group))))
        return false;
    if (m_menu.CreateItem(group, title, program, arguments, iconPath))
        return true;
    m_failures.push_back("Cannot create the menu entry \"" + std::string(title) + "\"");
    return false;
}

std::vector<std::string> DesktopSetupLibrary::PMGetAllGroups()
{
    return m_menu.AllGroups();
}

}  // namespace zl::setup
