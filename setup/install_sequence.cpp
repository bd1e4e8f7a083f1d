#include "setup/install_sequence.h"

#include "platform/app/launcher.h"
#include "platform/registry/registry.h"
#include "setup/reg_values.h"
#include "setup/setlib/copy_list.h"
#include "setup/setup_strings.h"

#include <filesystem>
#include <functional>
#include <utility>

using zl::reg::HKEY_CURRENT_USER;
using zl::reg::HKEY_LOCAL_MACHINE;

namespace zl::setup {

namespace {

constexpr const char* kApplication = "Zephline";
// Row 0 (the shell extension) gets no menu entry; row 1 (the Wayfile) registers itself
// elsewhere and is never started with "/regserver".
constexpr std::size_t kNoMenuEntryRow = 0;
constexpr std::size_t kNotStartedRow = 1;

std::string Native(std::string_view path)
{
    std::string native(path);
    for (char& c : native) {
        if (c == '\\')
            c = '/';
    }
    return native;
}

bool IsFile(const std::string& path)
{
    std::error_code error;
    // The error_code form returns false for a missing or unreachable path instead of throwing,
    // which would break off the installation.
    return std::filesystem::is_regular_file(path, error);
}

// Writes a text value and keeps the one it replaces in `undo`; false, with a line in
// `failures`, when it cannot be written.
bool WriteValue(zl::reg::HKEY root, const std::string& key, const std::string& name,
                const std::string& text, UndoLog& undo, std::vector<std::string>& failures)
{
    std::string old;
    const bool existed = RegReadString(root, key, name, &old);
    if (!RegWriteString(root, key, name, text)) {
        failures.push_back("Cannot write the setting \"" + name + "\" of \"" + key + "\"");
        return false;
    }
    undo.OnUndo([root, key, name, existed, old] {
        if (existed)
            (void)RegWriteString(root, key, name, old);
        else
            (void)RegRemoveValue(root, key, name);
    });
    return true;
}

}  // namespace

std::string ProgramPath(std::string_view folder, std::string_view subFolder,
                        std::string_view program)
{
    // No separator is added between the parts, so a non-empty subfolder and the program must each
    // begin with their own: "/opt/z", "\bin" and "\viewer.exe" give /opt/z/bin/viewer.exe.
    return std::string(folder) + Native(subFolder) + Native(program);
}

namespace {

// One run of the sequence. Everything it writes can be taken back until the programs are
// started: a step that fails ends the run, and what the run wrote so far is removed again.
class Installation {
public:
    Installation(SetupInfo& info, SetupLibrary& library, const InstallRequest& request)
        : m_info(info), m_library(library), m_request(request), m_folder(info.installFolder)
    {
    }

    InstallResult Run()
    {
        if (!CopyFiles() || !WriteSettings() || !MakeMenu() || !Record()) {
            // The library's files lie in the folders this run made: they go first.
            m_library.RollBack();
            m_undo.Undo();
            return {false, m_failures};
        }
        m_library.Commit();
        m_undo.Commit();
        StartPrograms();
        return {true, m_failures};
    }

private:
    // Takes over what the library has reported since the last call: true when `ok` and that
    // was nothing.
    bool LibraryOk(bool ok = true)
    {
        const std::vector<std::string> failures = m_library.Failures();
        const std::size_t seen = std::exchange(m_librarySeen, failures.size());
        if (failures.size() <= seen)
            return ok;
        m_failures.insert(m_failures.end(), failures.begin() + static_cast<std::ptrdiff_t>(seen),
                          failures.end());
        return false;
    }

    // `step` on each taking-part row, in table order; false at the first step that fails.
    bool Rows(const std::function<bool(std::size_t row, const ComponentRow&)>& step)
    {
        for (std::size_t row = 0; row < kComponentRows && m_info.components[row].flags != 0;
             ++row) {
            const ComponentRow& component = m_info.components[row];
            if (TakesPart(component, m_info.installType) && !step(row, component))
                return false;
        }
        return true;
    }

    // True when the row's program is in the installation folder (put there by this run, or
    // left by an earlier one).
    [[nodiscard]] bool Installed(const ComponentRow& component) const
    {
        return component.program[0] != '\0' &&
               IsFile(ProgramPath(m_folder, component.subFolder, component.program));
    }

    bool CopyFiles()
    {
        m_library.ClearCopyList();
        CopyField(m_info.sourceFolder, m_library.GetSymbolValue("STF_SRCDIR"));
        std::string error;
        if (!m_undo.CreateFolders(m_folder, error)) {
            m_failures.push_back(error);
            return false;
        }
        (void)Rows([this](std::size_t, const ComponentRow& component) {
            Queue(component.name, m_folder + Native(component.subFolder));
            return true;
        });
        Queue("Qunsetall", m_request.windowsFolder);
        for (const char* section : {"Common", "Uninstall"})
            Queue(section, m_folder);
        m_library.SetCopyGaugePosition(10, 10);
        if (!LibraryOk() || !LibraryOk(m_library.CopyFilesInCopyList()))
            return false;

        const std::string scriptName =
            std::filesystem::path(m_request.scriptSource).filename().string();
        for (const std::string& target :
             {m_folder + "/" + scriptName, m_folder + "/uninstal.inf"}) {
            if (std::string failure = ReplaceFile(m_request.scriptSource, target, m_undo);
                !failure.empty()) {
                m_failures.push_back(std::move(failure));
                return false;
            }
        }
        return true;
    }

    void Queue(const char* section, const std::string& destination)
    {
        m_library.AddSectionFilesToCopyList(section, m_info.sourceFolder, destination);
        m_library.UNINSTSetupInfo(kApplication, "File Section", section, destination + "/", "");
    }

    bool WriteSettings()
    {
        const std::string general = SetupString(kStrGeneralKey);
        const auto write = [&](const std::string& name, const char* text) {
            return WriteValue(HKEY_CURRENT_USER, general, name, text, m_undo, m_failures);
        };
        // The e-mail-only run asks for no names: the ones stored before stay.
        const auto kept = [this](const char* name) {
            return m_request.mode != 0 && name[0] == '\0';
        };
        return write(SetupString(kStrHomePath), m_folder.c_str()) &&
               (kept(m_info.userName) || write(SetupString(kStrUserName), m_info.userName)) &&
               (kept(m_info.company) || write(SetupString(kStrCompanyName), m_info.company)) &&
               (m_info.emailAddress[0] == '\0' || write("EmailAddress", m_info.emailAddress));
    }

    // A group with one entry per installed program; no group when no entry would be in it.
    bool MakeMenu()
    {
        const std::string& group = m_info.programGroup;
        const bool shared = m_info.sharedGroup != 0;
        bool groupMade = false;
        return Rows([&](std::size_t row, const ComponentRow& component) {
            if (row == kNoMenuEntryRow || !Installed(component))
                return true;
            if (!groupMade) {
                groupMade = m_library.CreateProgmanGroupEx(group, shared, 1) &&
                            m_library.ShowProgmanGroupEx(group, shared, 1, 1);
                if (!LibraryOk(groupMade))
                    return false;
            }
            const bool made = m_library.CreateProgmanItemEx(
                group, shared, component.name, ProgramPath(m_folder, "", component.program), {}, "",
                1024);
            if (made)
                m_library.UNINSTSetupInfo(kApplication, "Program Group", component.name, group, "");
            return LibraryOk(made);
        });
    }

    bool Record()
    {
        const std::string appPaths = SetupString(kStrAppPathsKey);
        const bool paths = Rows([&](std::size_t, const ComponentRow& component) {
            if (!Installed(component))
                return true;
            m_library.UNINSTSetupInfo(kApplication, "App Paths", component.program + 1, appPaths,
                                      "");
            const std::string key = appPaths + component.program;
            const std::string command = "\"" + ProgramPath(m_folder, "", component.program) + "\"";
            return WriteValue(HKEY_LOCAL_MACHINE, key, "", command, m_undo, m_failures) &&
                   WriteValue(HKEY_LOCAL_MACHINE, key, "Path", m_folder, m_undo, m_failures);
        });
        if (!paths)
            return false;
        for (const char* key : {"Destination", "FirstDirCreated"})
            m_library.UNINSTSetupInfo(kApplication, "Installed Directory", key, m_folder + "/",
                                      "ExePath");
        const std::string uninstall = SetupString(kStrUninstallKey);
        return LibraryOk() &&
               WriteValue(HKEY_LOCAL_MACHINE, uninstall, SetupString(kStrDisplayName),
                          SetupString(kStrProductVersion), m_undo, m_failures) &&
               WriteValue(HKEY_LOCAL_MACHINE, uninstall, SetupString(kStrUninstallString),
                          "qunset.exe /PZephline /VCurrentVersion", m_undo, m_failures);
    }

    // Each installed program once, to register itself; nothing waits for them.
    void StartPrograms()
    {
        std::vector<std::string> programs;
        (void)Rows([&](std::size_t row, const ComponentRow& component) {
            if (row != kNotStartedRow && Installed(component))
                programs.push_back(ProgramPath(m_folder, component.subFolder, component.program));
            return true;
        });
        // The mail program is not one of the table's; it is started when some script brought it.
        if (IsFile(m_folder + "/mailto.exe"))
            programs.push_back(m_folder + "/mailto.exe");
        for (const std::string& program : programs) {
            if (!zl::launcher().Start(program, {"/regserver"}))
                m_failures.push_back("Cannot start \"" + program + "\" to register it");
        }
    }

    SetupInfo& m_info;
    SetupLibrary& m_library;
    const InstallRequest& m_request;
    const std::string m_folder;
    std::size_t m_librarySeen = 0;
    UndoLog m_undo;
    std::vector<std::string> m_failures;
};

}  // namespace

InstallResult InstallComponents(SetupInfo& info, SetupLibrary& library,
                                const InstallRequest& request)
{
    return Installation(info, library, request).Run();
}

}  // namespace zl::setup
