/*
 * Drives InstallComponents from start to end and checks what it asks of its helpers, in which
 * order, and what it leaves behind. RecordingLibrary turns the calls it gets into lines of text
 * and RecordingLauncher notes the programs it is asked to start, so nothing is copied or run. The
 * fixture prepares the user's choices, a script and a request under a temporary folder, and
 * InstallProgramFiles puts programs where a copy would have put them. One test uses the real
 * DesktopSetupLibrary instead, to see what a failed copy does to the files. Settings are read back
 * from the registry through ReadValue.
 */
#include "setup/install_sequence.h"
#include "platform/app/launcher.h"
#include "setup/reg_values.h"
#include "setup/setlib/desktop_setup_library.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zl::setup;
using zl::reg::HKEY_CURRENT_USER;
using zl::reg::HKEY_LOCAL_MACHINE;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Records every call in order, as one line each.
class RecordingLibrary : public SetupLibrary {
public:
    void ClearCopyList() override { calls.push_back("ClearCopyList"); }
    // The fixed folder stands for the medium and comes back as the source in the expected Add
    // lines.
    std::string GetSymbolValue(std::string_view symbol) override
    {
        calls.push_back("GetSymbolValue " + std::string(symbol));
        return "/media/setup";
    }
    void AddSectionFilesToCopyList(std::string_view section, std::string_view source,
                                   std::string_view dest) override
    {
        calls.push_back("Add " + std::string(section) + " " + std::string(source) + " -> " +
                        std::string(dest));
    }
    void SetCopyGaugePosition(int x, int y) override
    {
        calls.push_back("Gauge " + std::to_string(x) + "," + std::to_string(y));
    }
    // With failCopy set it behaves like a copy that went wrong: one message in failures and false
    // as the answer, which InstallComponents has to turn into a rollback.
    bool CopyFilesInCopyList() override
    {
        calls.push_back("Copy");
        if (failCopy)
            failures.push_back("Cannot read \"/media/setup/x\"");
        return !failCopy;
    }
    // Leaves the product name out, and adds extra after a space when there is one, as in "Record
    // Installed Directory: Destination=/x/ ExePath".
    void UNINSTSetupInfo(std::string_view, std::string_view section, std::string_view key,
                         std::string_view value, std::string_view extra) override
    {
        calls.push_back("Record " + std::string(section) + ": " + std::string(key) + "=" +
                        std::string(value) + (extra.empty() ? "" : " " + std::string(extra)));
    }
    bool CreateProgmanGroupEx(std::string_view group, bool, int) override
    {
        calls.push_back("Group " + std::string(group));
        return true;
    }
    bool ShowProgmanGroupEx(std::string_view group, bool, int, int) override
    {
        calls.push_back("Show " + std::string(group));
        return true;
    }
    // The unnamed parameters are not part of the line, so the tests say nothing about the values
    // passed for them.
    bool CreateProgmanItemEx(std::string_view group, bool, std::string_view title,
                             std::string_view program, const std::vector<std::string>&,
                             std::string_view, int) override
    {
        calls.push_back("Item " + std::string(group) + ": " + std::string(title) + " " +
                        std::string(program));
        return true;
    }
    std::vector<std::string> PMGetAllGroups() override { return {}; }
    void RollBack() override { calls.push_back("RollBack"); }
    void Commit() override { calls.push_back("Commit"); }
    std::vector<std::string> Failures() const override { return failures; }

    Strings calls;
    Strings failures;
    bool failCopy = false;
};

class RecordingLauncher : public zl::Launcher {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        std::string line = program;
        for (const std::string& argument : arguments)
            line += " | " + argument;
        started.push_back(line);
        return true;
    }
    Strings started;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Relies on RegReadString leaving its output alone when the key or value is not there, so
// "<missing>" is told apart from a value that is empty.
std::string ReadValue(zl::reg::HKEY root, const std::string& key, const std::string& name)
{
    std::string value = "<missing>";
    RegReadString(root, key, name, &value);
    return value;
}

constexpr const char* kGeneral = "Software\\Quillon\\Zephline\\CurrentVersion\\General";

class InstallSequence : public testing::Test {
protected:
    void SetUp() override
    {
        // The launcher is a global setting and this one dies with the fixture, so the earlier one
        // is kept here and put back in TearDown.
        previous = zl::setLauncher(&launcher);
        info = InitialSetupInfo();
        // The space in the path shows where a command has to be quoted.
        folder = dir.path().toStdString() + "/My Programs/Zephline";
        CopyField(info.installFolder, folder);
        CopyField(info.userName, "Ann Example");
        CopyField(info.company, "Example Ltd");
        CopyField(info.emailAddress, "ann@example.org");
        fs::create_directories(folder);
        script = dir.path().toStdString() + "/lib/zephline.inf";
        fs::create_directories(fs::path(script).parent_path());
        std::ofstream(script) << "[Common]\ncommon.dat\n";
        // In order: the mode, the script to copy into the installation folder, and the system
        // folder that takes the Qunsetall section.
        request = {0, script, dir.path().toStdString() + "/windows"};
    }
    void TearDown() override { zl::setLauncher(previous); }

    // The programs of these rows, and the mail program, as if they had been copied.
    void InstallProgramFiles(std::initializer_list<int> rows, bool withMail = true)
    {
        // Needed because the recording library copies nothing, while menu entries and starts
        // depend on the program being in the folder.
        for (int row : rows)
            std::ofstream(ProgramPath(folder, "", info.components[row].program)) << "program";
        if (withMail)
            std::ofstream(folder + "/mailto.exe") << "mail";
    }

    QTemporaryDir dir;
    RecordingLibrary library;
    RecordingLauncher launcher;
    zl::Launcher* previous = nullptr;
    SetupInfo info{};
    std::string folder;
    std::string script;
    InstallRequest request;
};

TEST_F(InstallSequence, TypicalInstallCallsTheLibraryInOrder)
{
    info.installType = kInstallTypical;
    // Rows 0 to 6 are the ones a typical installation takes; the others of the table must not turn
    // up in the calls.
    InstallProgramFiles({0, 1, 2, 3, 4, 5, 6});
    const InstallResult result = InstallComponents(info, library, request);
    EXPECT_TRUE(result.installed);
    EXPECT_EQ(result.failures, Strings{});

    const std::string f = folder;
    Strings expected = {"ClearCopyList", "GetSymbolValue STF_SRCDIR"};
    const char* typical[] = {"Zephline Shell Extension",
                             "Wayfile",
                             "Page Viewer",
                             "File Mover",
                             "Newsreader",
                             "Menu Browser",
                             "Group Chat"};
    // Queuing and recording go in pairs, section by section, before anything is copied.
    for (const char* name : typical) {
        expected.push_back("Add " + std::string(name) + " /media/setup -> " + f);
        expected.push_back("Record File Section: " + std::string(name) + "=" + f + "/");
    }
    // Qunsetall is the one section that goes to the system folder; Common and Uninstall follow it
    // into the installation folder.
    expected.push_back("Add Qunsetall /media/setup -> " + request.windowsFolder);
    expected.push_back("Record File Section: Qunsetall=" + request.windowsFolder + "/");
    for (const char* section : {"Common", "Uninstall"}) {
        expected.push_back("Add " + std::string(section) + " /media/setup -> " + f);
        expected.push_back("Record File Section: " + std::string(section) + "=" + f + "/");
    }
    // The menu comes after the copy because an item is made only for a program found in the
    // folder.
    expected.insert(expected.end(),
                    {"Gauge 10,10", "Copy", "Group Zephline 7.0", "Show Zephline 7.0"});
    const std::string appPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
    const char* programs[] = {"zpl.exe",    "wayfile.exe", "viewer.exe", "haulmark",
                              "reader.exe", "menus.exe",   "chat.exe"};
    // Starts at row 1: the shell extension in row 0 has no menu item, though the next loop expects
    // an App Paths record for it.
    for (int row = 1; row < 7; ++row) {
        expected.push_back("Item Zephline 7.0: " + std::string(typical[row]) + " " + f + "/" +
                           programs[row]);
        expected.push_back("Record Program Group: " + std::string(typical[row]) + "=Zephline 7.0");
    }
    for (const char* program : programs)
        expected.push_back("Record App Paths: " + std::string(program) + "=" + appPaths);
    expected.push_back("Record Installed Directory: Destination=" + f + "/ ExePath");
    expected.push_back("Record Installed Directory: FirstDirCreated=" + f + "/ ExePath");
    // Commit comes last, once the records are written; until then RollBack can still take the run
    // back.
    expected.push_back("Commit");
    EXPECT_EQ(library.calls, expected);

    // wayfile.exe has a menu entry but is not started for registration, while mailto.exe is
    // started last without having a menu entry or an App Paths record.
    EXPECT_EQ(launcher.started,
              (Strings{f + "/zpl.exe | /regserver", f + "/viewer.exe | /regserver",
                       f + "/haulmark | /regserver", f + "/reader.exe | /regserver",
                       f + "/menus.exe | /regserver", f + "/chat.exe | /regserver",
                       f + "/mailto.exe | /regserver"}));

    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "HomePath"), f);
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "UserName"), "Ann Example");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "CompanyName"), "Example Ltd");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "EmailAddress"), "ann@example.org");
    // The default value is the quoted full path, which keeps the space in the folder from
    // splitting it; Path is the bare folder.
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, appPaths + "\\viewer.exe", ""),
              "\"" + f + "/viewer.exe\"");
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, appPaths + "\\viewer.exe", "Path"), f);
    const std::string uninstall =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zephline";
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, uninstall, "DisplayName"), "Zephline 7.0");
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, uninstall, "UninstallString"),
              "qunset.exe /PZephline /VCurrentVersion");
    EXPECT_EQ(ReadFile(f + "/zephline.inf"), "[Common]\ncommon.dat\n");
    EXPECT_EQ(ReadFile(f + "/uninstal.inf"), "[Common]\ncommon.dat\n");
}

TEST_F(InstallSequence, CustomWithOnlyTheShellExtensionMakesNoGroup)
{
    info.installType = kInstallCustom;
    // Takes the custom flag from the rows after the first, leaving row 0 as the only choice. The &
    // widens char to int, hence the cast back.
    for (std::size_t row = 1; row < kComponentRows; ++row)
        info.components[row].flags = static_cast<char>(info.components[row].flags &
                                                       ~kInstallCustom);
    InstallProgramFiles({0}, false);
    EXPECT_TRUE(InstallComponents(info, library, request).installed);
    for (const std::string& call : library.calls) {
        EXPECT_FALSE(call.starts_with("Group") || call.starts_with("Show") ||
                     call.starts_with("Item"))
            << call;
    }
    EXPECT_EQ(launcher.started, Strings{folder + "/zpl.exe | /regserver"});
}

TEST_F(InstallSequence, ProgramsNotOnTheMediumGetNoMenuEntryAndAreNotStarted)
{
    info.installType = kInstallTypical;
    // Seven components are chosen but only row 2 has its program in the folder; the mail program
    // is absent as well.
    InstallProgramFiles({2}, false);
    EXPECT_TRUE(InstallComponents(info, library, request).installed);
    EXPECT_EQ(launcher.started, Strings{folder + "/viewer.exe | /regserver"});
    const Strings menu = {"Group Zephline 7.0", "Show Zephline 7.0",
                          "Item Zephline 7.0: Page Viewer " + folder + "/viewer.exe"};
    Strings made;
    for (const std::string& call : library.calls) {
        if (call.starts_with("Group") || call.starts_with("Show") || call.starts_with("Item"))
            made.push_back(call);
    }
    EXPECT_EQ(made, menu);
    const std::string appPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";
    // A chosen component whose program is not there must not get an App Paths key either.
    EXPECT_EQ(ReadValue(HKEY_LOCAL_MACHINE, appPaths + "\\chat.exe", ""), "<missing>");
}

TEST_F(InstallSequence, AFailedStepTakesBackWhatTheRunWroteAndStartsNothing)
{
    InstallProgramFiles({2});
    // An earlier setting, so that the second run below has something to put back.
    RegWriteString(HKEY_CURRENT_USER, kGeneral, "HomePath", "/opt/earlier");
    // Neither new nor Zephline exists yet, so no level of this path may remain after the failed
    // run.
    const std::string fresh = dir.path().toStdString() + "/new/Zephline";
    CopyField(info.installFolder, fresh);

    library.failCopy = true;
    InstallResult result = InstallComponents(info, library, request);
    EXPECT_FALSE(result.installed);
    EXPECT_EQ(result.failures, Strings{"Cannot read \"/media/setup/x\""});
    EXPECT_EQ(library.calls.back(), "RollBack");
    EXPECT_FALSE(fs::exists(dir.path().toStdString() + "/new"));

    // The script cannot be copied: the settings written so far are put back too.
    library.failCopy = false;
    // The recording library keeps its messages between runs, and the old one would be counted
    // again below.
    library.failures.clear();
    library.calls.clear();
    // The copy now succeeds and the run fails later, at storing the script, when values are
    // already in the registry.
    request.scriptSource = dir.path().toStdString() + "/lib/missing.inf";
    CopyField(info.installFolder, folder);
    result = InstallComponents(info, library, request);
    EXPECT_FALSE(result.installed);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("missing.inf"), std::string::npos);
    EXPECT_EQ(library.calls.back(), "RollBack");
    // HomePath had a value and gets it back; UserName had none, so it has to disappear instead of
    // becoming empty.
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "HomePath"), "/opt/earlier");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "UserName"), "<missing>");
    // Covers both runs: viewer.exe and mailto.exe were in place for the second and still were not
    // started.
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(fs::exists(folder + "/viewer.exe"));  // not this run's
}

TEST_F(InstallSequence, ACopyFailingHalfWayLeavesNothingBehind)
{
    const std::string root = dir.path().toStdString();
    const std::string medium = root + "/medium";
    fs::create_directories(medium);
    std::ofstream(medium + "/haulmark") << "new program";
    std::ofstream(medium + "/qunset") << "uninstaller";
    // File Mover goes to the installation folder and Qunsetall to the system folder, so haulmark
    // is copied before qunset fails.
    std::ofstream(script) << "[File Mover]\nhaulmark\n[Qunsetall]\nqunset\n";
    // An earlier installation's program, and a system folder that is a plain file, so that the
    // copy fails after the first file whoever runs the test.
    std::ofstream(folder + "/haulmark") << "old program";
    std::ofstream(root + "/not-a-folder") << "";
    request.windowsFolder = root + "/not-a-folder";
    const std::string fresh = folder + "/sub";
    CopyField(info.installFolder, fresh);

    const MenuRoots roots{root + "/data", root + "/config"};
    DesktopSetupLibrary desktop(*SetupScript::Load(script), medium, roots, root + "/records");
    const InstallResult result = InstallComponents(info, desktop, request);
    EXPECT_FALSE(result.installed);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_NE(result.failures[0].find("not-a-folder"), std::string::npos) << result.failures[0];
    EXPECT_FALSE(fs::exists(fresh));
    EXPECT_FALSE(fs::exists(root + "/records"));
    EXPECT_FALSE(fs::exists(root + "/data"));
    EXPECT_FALSE(fs::exists(root + "/config"));
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "HomePath"), "<missing>");
    EXPECT_TRUE(launcher.started.empty());

    // Over the earlier installation: its program comes back.
    CopyField(info.installFolder, folder);
    // A new library object, so nothing queued or reported in the first run carries over.
    DesktopSetupLibrary again(*SetupScript::Load(script), medium, roots, root + "/records");
    EXPECT_FALSE(InstallComponents(info, again, request).installed);
    EXPECT_EQ(ReadFile(folder + "/haulmark"), "old program");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The names also show that no temporary or kept-aside copy of haulmark remains.
    EXPECT_EQ(names, std::vector<std::string>{"haulmark"});
}

TEST_F(InstallSequence, SecondRunOverwritesTheScriptAndKeepsNamesInTheEmailOnlyMode)
{
    // The first run stores the names that the second must leave alone.
    EXPECT_TRUE(InstallComponents(info, library, request).installed);
    std::ofstream(script) << "[Common]\nnewer.dat\n";
    // Mode 1 with empty names: the stored ones have to survive, while the e-mail address and both
    // script copies are replaced.
    request.mode = 1;
    info.userName[0] = '\0';
    info.company[0] = '\0';
    CopyField(info.emailAddress, "ann@new.example.org");
    EXPECT_TRUE(InstallComponents(info, library, request).installed);
    EXPECT_EQ(ReadFile(folder + "/zephline.inf"), "[Common]\nnewer.dat\n");
    EXPECT_EQ(ReadFile(folder + "/uninstal.inf"), "[Common]\nnewer.dat\n");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "UserName"), "Ann Example");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "CompanyName"), "Example Ltd");
    EXPECT_EQ(ReadValue(HKEY_CURRENT_USER, kGeneral, "EmailAddress"), "ann@new.example.org");
}

}  // namespace
