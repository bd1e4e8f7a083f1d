/*
 * Tests the parts an installation is built from on real files in a temporary folder: script
 * parsing, opening a medium, copying with an undo log, the uninstall record and the menu entries.
 * The tests of DesktopSetupLibrary then join these parts: sections are queued from a script,
 * copied, recorded and given menu entries, and RollBack takes the whole back. The registry helpers
 * are tested apart from that, on keys of HKEY_CURRENT_USER and without the folder. Written files
 * are mostly compared as whole texts, so order and spacing count.
 */
#include "setup/reg_values.h"
#include "setup/setlib/copy_list.h"
#include "setup/setlib/desktop_setup_library.h"
#include "setup/setlib/menu_groups.h"
#include "setup/setlib/setup_script.h"
#include "setup/setlib/uninstall_record.h"
#include "setup/setup_medium.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

using namespace zl::setup;
namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened reads as empty text, so a comparison with non-empty
// text also proves that the file is there.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class InstallLibrary : public testing::Test {
protected:
    std::string Path(const std::string& name) const
    {
        return dir.path().toStdString() + "/" + name;
    }
    QTemporaryDir dir;
};

TEST_F(InstallLibrary, ScriptSectionsListPlainFileNamesOnly)
{
    const SetupScript script = SetupScript::Parse(
        "; the suite\n[Wayfile]\r\nwayfile.exe\r\n  wayfile.hlp  \n../escape\nsub/file\n.\n\n"
        "[common]\ncommon.dll\n");
    EXPECT_EQ(script.Files("WAYFILE"), (std::vector<std::string>{"wayfile.exe", "wayfile.hlp"}));
    EXPECT_EQ(script.Files("Common"), std::vector<std::string>{"common.dll"});
    EXPECT_TRUE(script.Files("Missing").empty());
    EXPECT_EQ(script.Problems(),
              (std::vector<std::string>{"line 5: \"../escape\" is not a file name",
                                        "line 6: \"sub/file\" is not a file name",
                                        "line 7: \".\" is not a file name"}));
}

// A medium of its own: the component table's sections, "haulmark" under [File Mover] and the
// common files, with the files beside the script.
class DamagedScript : public InstallLibrary {
protected:
    void SetUp() override
    {
        WriteFile(Path("medium/haulmark"), "program");
        WriteFile(Path("medium/readme.txt"), "read me");
    }
    // Stores the text as the medium's script and opens it. Each call also checks that a medium is
    // returned exactly when no problem was reported.
    std::vector<std::string> Problems(const std::string& text)
    {
        WriteFile(Path("medium/zephline.inf"), text);
        std::vector<std::string> problems;
        const std::optional<SetupMedium> medium = SetupMedium::Open(Path("medium/zephline.inf"),
                                                                    info, problems);
        EXPECT_EQ(medium.has_value(), problems.empty());
        return problems;
    }
    // The script the damaged ones are made from: the 11 component sections, then the three fixed
    // ones. It ends inside [Uninstall], so a line appended to it belongs to that section, which is
    // why the expected messages name it.
    static std::string Sound()
    {
        std::string text;
        for (std::size_t row = 0; row < 11; ++row)
            text += "[" + std::string(InitialSetupInfo().components[row].name) + "]\n" +
                    (row == 3 ? "haulmark\n" : "");
        return text + "[Qunsetall]\n[Common]\nreadme.txt\n[Uninstall]\n";
    }
    SetupInfo info = InitialSetupInfo();
};

TEST_F(DamagedScript, IsRefusedWithWhatIsWrong)
{
    ASSERT_TRUE(Problems(Sound()).empty());
    const std::string sound = Sound();
    // Five characters from the opening bracket on leave "[News" as the last line, a header that is
    // not closed.
    const std::size_t cut = sound.find("[Newsreader]") + 5;
    // problem is only a part of one expected message. A text may draw further ones, as a cut-off
    // script also lacks the sections that would have followed.
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"", "it has no sections"},
        {"; nothing but a comment\n", "it has no sections"},
        {sound + "[Games]\n", "[Games] is not a section of this setup"},
        {"stray.txt\n" + sound, "line 1: \"stray.txt\" is not in a section"},
        {sound + "../../etc/passwd\n", "\"../../etc/passwd\" is not a file name"},
        {sound + std::string("bad\x01name\n"), "is not a file name"},
        {sound + "missing.dll\n", "\"missing.dll\" of [Uninstall] is not on the medium"},
        {sound + "medium\n", "\"medium\" of [Uninstall] is not on the medium"},  // a folder
        // Cut off in a section header, and at a line's end: the sections after it are missing.
        {sound.substr(0, cut), "is not a whole section name"},
        {sound.substr(0, sound.find("[Common]")), "[Common] is missing"},
    };
    // Gives the medium a folder called medium, so that case meets an existing name that is not a
    // file. It has to be there before the loop opens the script.
    WriteFile(Path("medium/medium/file"), "");
    for (const auto& c : cases) {
        const std::vector<std::string> problems = Problems(c.text);
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
            return p.find(c.problem) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.text << "\n=> " << (problems.empty() ? "(accepted)" : problems[0]);
    }
    std::vector<std::string> problems;
    EXPECT_FALSE(SetupMedium::Open(Path("medium/none.inf"), info, problems));
    EXPECT_EQ(problems, std::vector<std::string>{"it cannot be read"});
    // Ten problems and the words "(and 2 more)" leave eight to be listed singly.
    const std::string text = RefusedScriptText("/m/z.inf", std::vector<std::string>(10, "x"));
    EXPECT_NE(text.find("\"/m/z.inf\""), std::string::npos);
    EXPECT_NE(text.find("(and 2 more)"), std::string::npos);
}

TEST_F(InstallLibrary, CopyStopsAtTheFirstFailureAndUndoingPutsEverythingBack)
{
    WriteFile(Path("src/a.txt"), "new a");
    WriteFile(Path("src/b.txt"), "new b");
    WriteFile(Path("dest/a.txt"), "old a");
    // A file written by a stream gets no execute bits, so 0750 on the copy can only have come from
    // the source.
    chmod(Path("src/a.txt").c_str(), 0750);

    CopyList list;
    // The four entries are a replacement, a copy into two new folder levels, a failure, and one
    // that must not be reached.
    list.Add(Path("src/a.txt"), Path("dest"), "a.txt");
    list.Add(Path("src/b.txt"), Path("dest/deeper/still"), "b.txt");
    list.Add(Path("src/missing.txt"), Path("dest"), "c.txt");
    list.Add(Path("src/b.txt"), Path("dest"), "never.txt");
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    std::vector<std::string> failures;
    UndoLog undo;
    EXPECT_FALSE(
        list.CopyAll([&](std::size_t done, std::size_t total) { steps.emplace_back(done, total); },
                     failures, undo));
    // CopyAll does not undo by itself: after the failure the first two copies are still in place,
    // and the caller decides between Undo and Commit.
    EXPECT_EQ(ReadFile(Path("dest/a.txt")), "new a");
    EXPECT_EQ(ReadFile(Path("dest/deeper/still/b.txt")), "new b");
    EXPECT_FALSE(fs::exists(Path("dest/never.txt")));
    struct stat info {};
    ASSERT_EQ(stat(Path("dest/a.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("missing.txt"), std::string::npos);
    // Two of four were done when the third failed, and the failed one is not reported as a step.
    EXPECT_EQ(steps.back(), (std::pair<std::size_t, std::size_t>{2, 4}));
    // The queue is emptied after a failure too, so a later CopyAll would not repeat these entries.
    EXPECT_EQ(list.Size(), 0u);

    undo.Undo();
    EXPECT_EQ(ReadFile(Path("dest/a.txt")), "old a");
    EXPECT_FALSE(fs::exists(Path("dest/deeper")));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(Path("dest")))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"a.txt"});  // no temporary or kept-aside file

    // Committed, a copy stays and what it replaced is let go.
    EXPECT_EQ(ReplaceFile(Path("src/b.txt"), Path("dest/a.txt"), undo), "");
    undo.Commit();
    EXPECT_EQ(ReadFile(Path("dest/a.txt")), "new b");
    EXPECT_EQ(std::distance(fs::directory_iterator(Path("dest")), fs::directory_iterator()), 1);
}

TEST_F(InstallLibrary, UninstallRecordKeepsOneLinePerEntry)
{
    UninstallRecord record(Path("record/Zephline.ini"));
    EXPECT_TRUE(record.Add("File Section", "Wayfile", "/opt/z/", ""));
    EXPECT_TRUE(record.Add("Installed Directory", "Destination", "/opt/z/", "ExePath"));
    // Common joins the section that is already there instead of opening a second [File Section] at
    // the end.
    EXPECT_TRUE(record.Add("File Section", "Common", "/opt/z/", ""));
    // The same key again replaces its line in place. The line break turns into a space, since it
    // would otherwise start a line of its own that reads as another entry.
    EXPECT_TRUE(record.Add("File Section", "Wayfile", "/opt/y/\nInjected=1", ""));
    EXPECT_EQ(ReadFile(Path("record/Zephline.ini")),
              "[File Section]\nWayfile=/opt/y/ Injected=1\nCommon=/opt/z/\n"
              "[Installed Directory]\nDestination:ExePath=/opt/z/\n");
}

TEST_F(InstallLibrary, UninstallRecordKeepsEveryEntryWhateverItsKey)
{
    // Keys that would read back as a section, as a shorter key or as a tagged one.
    const struct {
        // An extra is written after the key with a colon, so key "a:b" and key "a" with extra "b"
        // would collide if the colon in a key were not marked.
        const char* key;
        const char* extra;
    } keys[] = {{"a", ""},  {"a=b", ""},      {"[Common", ""},      {"a:b", ""},
                {"a", "b"}, {";comment", ""}, {"back\\slash=", ""}, {"", ""}};
    // [S] occurs in two places and holds k three times, so an update of k has to reach past [T].
    std::string text = "[S]\nk=1\nk=2\n[T]\n[S]\nk=3\n";
    for (const auto& k : keys)
        text = WithEntry(text, "S", k.key, std::string("value of ") + k.key + "/" + k.extra,
                         k.extra);
    // Read back only after every key was written, so that an entry overwritten by a later one
    // shows up.
    for (const auto& k : keys) {
        EXPECT_EQ(EntryValue(text, "S", k.key, k.extra),
                  std::string("value of ") + k.key + "/" + k.extra)
            << k.key << " " << k.extra << "\n"
            << text;
    }
    // A name recorded more than once is updated in one line, the others dropped.
    text = WithEntry(text, "S", "k", "4", "");
    EXPECT_EQ(EntryValue(text, "S", "k", ""), "4");
    EXPECT_EQ(std::count(text.begin(), text.end(), '4'), 1);
    EXPECT_EQ(text.find("k=1"), std::string::npos);
    EXPECT_EQ(text.find("k=3"), std::string::npos);
    // [T] has no k; a lookup that ran on past the section's end would find one in [S].
    EXPECT_EQ(EntryValue(text, "T", "k", ""), std::nullopt);
}

TEST_F(InstallLibrary, GroupNamesAreOneFolderName)
{
    for (const char* bad : {"", ".", "..", "a/b", "../up", "tab\there", "line\nend"})
        EXPECT_FALSE(IsValidGroupName(bad)) << bad;
    // Only one and two dots are special as folder names; three are an ordinary name.
    for (const char* good : {"Zephline 7.0", "...", "Zéphline"})
        EXPECT_TRUE(IsValidGroupName(good)) << good;
}

TEST_F(InstallLibrary, GroupsAndItemsAreMenuFoldersAndDesktopEntries)
{
    MenuGroups menu({Path("data"), Path("config")});
    EXPECT_FALSE(menu.CreateGroup("../outside"));
    ASSERT_TRUE(menu.CreateGroup("Zephline 7.0"));
    ASSERT_TRUE(
        menu.CreateItem("Zephline 7.0", "Page Viewer", "/home/u/my apps/viewer.exe", {}, ""));
    // Checks the two layers of escaping in Exec. Quoting puts a backslash before $ and the
    // quotation mark, and the entry file's own escaping doubles it, so the file holds two
    // backslashes before each. TryExec is a plain path and gets neither.
    ASSERT_TRUE(
        menu.CreateItem("Zephline 7.0", "Wayfile", "/opt/$HOME/way\"file", {"/regserver"}, ""));
    EXPECT_FALSE(menu.CreateItem("Missing", "X", "/bin/x", {}, ""));

    EXPECT_EQ(ReadFile(Path("data/applications/Zephline 7.0/Page-Viewer.desktop")),
              "[Desktop Entry]\nType=Application\nName=Page Viewer\n"
              "Exec=\"/home/u/my apps/viewer.exe\"\nTryExec=/home/u/my apps/viewer.exe\n");
    EXPECT_EQ(
        ReadFile(Path("data/applications/Zephline 7.0/Wayfile.desktop")),
        "[Desktop Entry]\nType=Application\nName=Wayfile\n"
        "Exec=\"/opt/\\\\$HOME/way\\\\\"file\" \"/regserver\"\nTryExec=/opt/$HOME/way\"file\n");
    const std::string menuFile = ReadFile(
        Path("config/menus/applications-merged/zephline-Zephline 7.0.menu"));
    EXPECT_NE(menuFile.find("<Name>Zephline 7.0</Name>"), std::string::npos);
    // The menu names an entry by its desktop file id, in which the folder separator becomes a
    // hyphen: Zephline 7.0/Page-Viewer.desktop turns into Zephline 7.0-Page-Viewer.desktop.
    EXPECT_NE(menuFile.find("<Filename>Zephline 7.0-Page-Viewer.desktop</Filename>"),
              std::string::npos);
    EXPECT_NE(menuFile.find("<Filename>Zephline 7.0-Wayfile.desktop</Filename>"),
              std::string::npos);
    EXPECT_EQ(ReadFile(Path("data/desktop-directories/zephline-Zephline 7.0.directory")),
              "[Desktop Entry]\nType=Directory\nName=Zephline 7.0\n");

    ASSERT_TRUE(menu.CreateGroup("Accessories"));
    // Accessories was created second and is still expected first, so the order is not that of
    // creation.
    EXPECT_EQ(menu.AllGroups(), (std::vector<std::string>{"Accessories", "Zephline 7.0"}));
}

TEST_F(InstallLibrary, DesktopLibraryQueuesScriptSectionsAndKnowsItsSourceFolder)
{
    WriteFile(Path("src/wayfile.exe"), "way");
    WriteFile(Path("src/common.dll"), "common");
    DesktopSetupLibrary library(
        SetupScript::Parse("[Wayfile]\nwayfile.exe\n[Common]\ncommon.dll\n"), Path("src"),
        {Path("data"), Path("config")}, Path("records"));
    EXPECT_EQ(library.GetSymbolValue("STF_SRCDIR"), Path("src"));
    EXPECT_EQ(library.GetSymbolValue("OTHER"), "");
    library.AddSectionFilesToCopyList("Wayfile", Path("src"), Path("install"));
    // Drops the queued Wayfile section, so the copy below brings common.dll alone.
    library.ClearCopyList();
    library.AddSectionFilesToCopyList("Common", Path("src"), Path("install"));
    EXPECT_TRUE(library.CopyFilesInCopyList());
    EXPECT_FALSE(fs::exists(Path("install/wayfile.exe")));
    EXPECT_EQ(ReadFile(Path("install/common.dll")), "common");
    library.UNINSTSetupInfo("Zephline", "File Section", "Common", Path("install") + "/", "");
    EXPECT_EQ(ReadFile(Path("records/Zephline.ini")),
              "[File Section]\nCommon=" + Path("install") + "/\n");
    EXPECT_FALSE(library.CreateProgmanGroupEx("a/b", true, 1));
    EXPECT_EQ(library.Failures().size(), 1u);
}

TEST_F(InstallLibrary, RollBackRemovesWhatTheLibraryWroteAndKeepsWhatWasThere)
{
    WriteFile(Path("src/common.dll"), "common");
    // This existing record, and the unrelated menu entry below, show that RollBack restores and
    // does not simply delete.
    WriteFile(Path("records/Zephline.ini"), "[File Section]\nOld=/opt/old/\n");
    WriteFile(Path("data/applications/Other/other.desktop"), "[Desktop Entry]\n");
    DesktopSetupLibrary library(SetupScript::Parse("[Common]\ncommon.dll\n"), Path("src"),
                                {Path("data"), Path("config")}, Path("records"));
    library.AddSectionFilesToCopyList("Common", Path("src"), Path("install/deep"));
    // Recorded before the copy runs, so the record already differs from its first text when
    // RollBack is called.
    library.UNINSTSetupInfo("Zephline", "File Section", "Common", Path("install") + "/", "");
    ASSERT_TRUE(library.CopyFilesInCopyList());
    ASSERT_TRUE(library.CreateProgmanGroupEx("Zephline 7.0", true, 1));
    ASSERT_TRUE(library.CreateProgmanItemEx("Zephline 7.0", true, "File Mover",
                                            Path("install/deep/common.dll"), {}, "", 1024));
    library.RollBack();
    EXPECT_FALSE(fs::exists(Path("install")));
    EXPECT_EQ(ReadFile(Path("records/Zephline.ini")), "[File Section]\nOld=/opt/old/\n");
    EXPECT_FALSE(fs::exists(Path("config")));
    EXPECT_FALSE(fs::exists(Path("data/desktop-directories")));
    EXPECT_FALSE(fs::exists(Path("data/applications/Zephline 7.0")));
    // applications has to stay because of Other, though the new group inside it is removed.
    EXPECT_TRUE(fs::exists(Path("data/applications/Other/other.desktop")));
}

TEST(SetupRegistry, PathsAreOpenedLevelByLevelWithinTheirLimits)
{
    using zl::reg::HKEY_CURRENT_USER;
    RegWriteString(HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\General",
                   "HomePath", "/home/u/Zephline");
    // A marker that no key holds; finding it again after a read shows that the read left its
    // output alone.
    std::string out = "unchanged";
    RegReadString(HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\General",
                  "HomePath", &out);
    EXPECT_EQ(out, "/home/u/Zephline");

    // Two ways to fail: here a level of the key is missing, below the key exists but the value
    // does not.
    out = "unchanged";
    RegReadString(HKEY_CURRENT_USER, "Software\\Quillon\\Missing", "HomePath", &out);
    EXPECT_EQ(out, "unchanged");
    RegReadString(HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\General",
                  "Missing", &out);
    EXPECT_EQ(out, "unchanged");

    // Eleven levels, a to k, are too many: the value does not come back.
    const std::string eleven = "a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k";
    RegWriteString(HKEY_CURRENT_USER, eleven, "V", "x");
    RegReadString(HKEY_CURRENT_USER, eleven, "V", &out);
    EXPECT_EQ(out, "unchanged");
    // Here the second level alone has 95 characters and the path 104, with the same outcome.
    const std::string tooLong = "Software\\" + std::string(95, 'x');
    RegWriteString(HKEY_CURRENT_USER, tooLong, "V", "x");
    RegReadString(HKEY_CURRENT_USER, tooLong, "V", &out);
    EXPECT_EQ(out, "unchanged");

    // The longest installation folder comes back; one byte more does not.
    RegWriteString(HKEY_CURRENT_USER, "Software\\Big", "V", std::string(255, 'v'));
    EXPECT_TRUE(RegReadString(HKEY_CURRENT_USER, "Software\\Big", "V", &out));
    EXPECT_EQ(out, std::string(255, 'v'));
    out = "unchanged";
    // Overwrites the same value with 256 bytes. The read must give nothing rather than the first
    // 255.
    RegWriteString(HKEY_CURRENT_USER, "Software\\Big", "V", std::string(256, 'v'));
    RegReadString(HKEY_CURRENT_USER, "Software\\Big", "V", &out);
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(IsTcpIpInstalled(), 1);
}

}  // namespace
