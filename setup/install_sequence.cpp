/*
 * Queues the files of the chosen components, copies them in one go, then writes the settings, menu
 * entries and registration that follow from them. InstallComponents walks the component table
 * twice: the first pass fills the copy list and the uninstall record, the second runs after the
 * copy and tests which programs are really there. A failed copy does not stop the later steps.
 * Failures from the library and from the script copies are returned together at the end, while
 * registry writes and program starts add no lines.
 */
#include "setup/install_sequence.h"

#include "platform/app/launcher.h"
#include "platform/registry/registry.h"
#include "setup/reg_values.h"
#include "setup/setlib/copy_list.h"
#include "setup/setup_strings.h"

#include <filesystem>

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

void StartForRegistration(const std::string& program)
{
    // A program that was not installed is not started: it would fail, or start something else
    // of that name.
    if (IsFile(program))
        (void)zl::launcher().Start(program, {"/regserver"});
}

}  // namespace

std::string ProgramPath(std::string_view folder, std::string_view subFolder,
                        std::string_view program)
{
    // No separator is added between the parts, so a non-empty subfolder and the program must each
    // begin with their own: "/opt/z", "\bin" and "\viewer.exe" give /opt/z/bin/viewer.exe.
    return std::string(folder) + Native(subFolder) + Native(program);
}

std::vector<std::string> InstallComponents(SetupInfo& info, SetupLibrary& library,
                                           const InstallRequest& request)
{
    // Files queued by an earlier use of the library must not be copied along.
    library.ClearCopyList();
    CopyField(info.sourceFolder, library.GetSymbolValue("STF_SRCDIR"));
    const std::string folder = info.installFolder;

    bool groupNeeded = false;
    // The first row with zero flags ends the table; the bound is tested first so that a full table
    // is not read past its end.
    for (std::size_t row = 0; row < kComponentRows && info.components[row].flags != 0; ++row) {
        const ComponentRow& component = info.components[row];
        if (!TakesPart(component, info.installType))
            continue;
        const std::string destination = folder + Native(component.subFolder);
        library.AddSectionFilesToCopyList(component.name, info.sourceFolder, destination);
        library.UNINSTSetupInfo(kApplication, "File Section", component.name, destination + "/", "");
        // Row 0 alone asks for no group, so installing just that component creates none.
        groupNeeded = groupNeeded || row != kNoMenuEntryRow;
    }
    library.AddSectionFilesToCopyList("Qunsetall", info.sourceFolder, request.windowsFolder);
    library.UNINSTSetupInfo(kApplication, "File Section", "Qunsetall", request.windowsFolder + "/", "");
    for (const char* section : {"Common", "Uninstall"}) {
        library.AddSectionFilesToCopyList(section, info.sourceFolder, folder);
        library.UNINSTSetupInfo(kApplication, "File Section", section, folder + "/", "");
    }
    library.SetCopyGaugePosition(10, 10);
    (void)library.CopyFilesInCopyList();
    std::vector<std::string> scriptFailures;

    const std::string scriptName = std::filesystem::path(request.scriptSource).filename().string();
    // The script is stored twice, under its own name and as uninstal.inf; one failing does not
    // keep the other from being tried.
    for (const std::string& target : {folder + "/" + scriptName, folder + "/uninstal.inf"}) {
        if (std::string failure = ReplaceFile(request.scriptSource, target); !failure.empty())
            scriptFailures.push_back(std::move(failure));
    }

    const std::string general = SetupString(kStrGeneralKey);
    RegWriteString(HKEY_CURRENT_USER, general, SetupString(kStrHomePath), folder);
    // The e-mail-only run asks for no names: the ones stored before stay.
    if (request.mode == 0 || info.userName[0] != '\0')
        RegWriteString(HKEY_CURRENT_USER, general, SetupString(kStrUserName), info.userName);
    if (request.mode == 0 || info.company[0] != '\0')
        RegWriteString(HKEY_CURRENT_USER, general, SetupString(kStrCompanyName), info.company);
    // An empty address is not written in either mode, so one stored earlier stays.
    if (info.emailAddress[0] != '\0')
        RegWriteString(HKEY_CURRENT_USER, general, "EmailAddress", info.emailAddress);

    const bool shared = info.sharedGroup != 0;
    if (groupNeeded) {
        library.CreateProgmanGroupEx(info.programGroup, shared, 1);
        library.ShowProgmanGroupEx(info.programGroup, shared, 1, 1);
    }
    // Of the rows that have a program, row 0 is started but gets no menu entry, row 1 gets an
    // entry but is not started, and later rows get both.
    for (std::size_t row = 0; row < kComponentRows && info.components[row].flags != 0; ++row) {
        const ComponentRow& component = info.components[row];
        if (!TakesPart(component, info.installType) || component.program[0] == '\0')
            continue;
        const std::string program = ProgramPath(folder, component.subFolder, component.program);
        const std::string command = "\"" + ProgramPath(folder, "", component.program) + "\"";
        if (row != kNoMenuEntryRow) {
            library.CreateProgmanItemEx(info.programGroup, shared, component.name,
                                        ProgramPath(folder, "", component.program), {}, "", 1024);
            library.UNINSTSetupInfo(kApplication, "Program Group", component.name,
                                    info.programGroup, "");
        }
        if (IsFile(program)) {
            const std::string appPaths = SetupString(kStrAppPathsKey);
            // The record takes the bare file name, so + 1 drops the leading backslash
            // ("\viewer.exe" becomes "viewer.exe"); the key below keeps it as its separator.
            library.UNINSTSetupInfo(kApplication, "App Paths", component.program + 1, appPaths, "");
            const std::string key = appPaths + component.program;
            // The empty value name sets the key's default value.
            RegWriteString(HKEY_LOCAL_MACHINE, key, "", command);
            RegWriteString(HKEY_LOCAL_MACHINE, key, "Path", folder);
        }
        if (row != kNotStartedRow)
            StartForRegistration(program);
    }
    StartForRegistration(folder + "/mailto.exe");

    library.UNINSTSetupInfo(kApplication, "Installed Directory", "Destination", folder + "/", "ExePath");
    library.UNINSTSetupInfo(kApplication, "Installed Directory", "FirstDirCreated", folder + "/", "ExePath");

    const std::string uninstall = SetupString(kStrUninstallKey);
    RegWriteString(HKEY_LOCAL_MACHINE, uninstall, SetupString(kStrDisplayName),
                   SetupString(kStrProductVersion));
    // The text after /P is the name in kApplication, under which the uninstall records were made,
    // so the two must change together.
    RegWriteString(HKEY_LOCAL_MACHINE, uninstall, SetupString(kStrUninstallString),
                   "qunset.exe /PZephline /VCurrentVersion");
    std::vector<std::string> failures = library.Failures();
    failures.insert(failures.end(), scriptFailures.begin(), scriptFailures.end());
    return failures;
}

}  // namespace zl::setup
