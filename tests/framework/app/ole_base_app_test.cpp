/*
 * Runs a COleBaseApp through start-up, command-line parsing, the daily tip, help routing and the
 * recent file list. Whole runs go through Main, which hands an argument vector to AfxWinMain; the
 * app is not passed in, so a test must construct it first. Other tests call the app's methods
 * directly. Prerequisites, account and host come from the installed fake, and message boxes and
 * help requests are recorded. Registry values outlive a single run, so loops over cases set or
 * delete the values they depend on.
 */
#include "framework/app/ole_base_app.h"
#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/resource_library.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/screenshot.h"
#include "tests/framework/app/startup_fakes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

namespace {

using namespace zl::fw;

using zl::fw::COleBaseApp;

// Has no InitInstance of its own and opens no window, so it suits tests that call single methods
// without an event loop.
class SwitchRecorder : public COleBaseApp {
public:
    SwitchRecorder() : COleBaseApp("FTP") {}
    void OnUnknownSwitch(const std::string& text) override { unknown.push_back(text); }
    std::vector<std::string> unknown;
};

// Shows a main window that closes itself once the event loop runs.
class WindowApp : public COleBaseApp {
public:
    WindowApp() : COleBaseApp("FTP") {}
    bool InitInstance() override
    {
        LoadStdProfileSettings(4);
        auto* window = new QMainWindow;
        window->setWindowTitle("Quillon FTP");
        window->resize(400, 260);
        SetMainWnd(window);
        window->show();
        // A zero timer fires only once the event loop runs, so InitInstance has returned by then.
        // The picture is taken before the window is deleted, and with the window gone Run can
        // return; otherwise the test would block.
        QTimer::singleShot(0, window, [window] {
            zl::ui::SaveShotIfWanted(window);
            delete window;
        });
        return true;
    }
};

class CheckRecorder : public zl::ui::CmdUI {
public:
    CheckRecorder() : CmdUI(zl::fw::ID_TIP_OF_THE_DAY) {}
    void Enable(bool) override {}
    void SetCheck(int value) override { check = value; }
    void SetRadio(bool) override {}
    void SetText(std::string_view) override {}
    // Starts at -1, which is neither off (0) nor on (1), so an update that never calls SetCheck
    // fails the comparison.
    int check = -1;
};

class OleBaseAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        ASSERT_TRUE(data.isValid());
        startup.programFiles = data.path().toStdString();
    }
    int Main(std::vector<const char*> args)
    {
        // Builds the usual argv layout: program name first, null pointer last and not counted. Two
        // arguments make four entries and an argc of 3.
        args.insert(args.begin(), "haulmark");
        args.push_back(nullptr);
        return zl::ui::AfxWinMain(static_cast<int>(args.size()) - 1,
                                  const_cast<char**>(args.data()));
    }
    static CRegistryKey General() { return {zl::reg::HKEY_CURRENT_USER, CRegistryKey::General}; }

    QTemporaryDir data;
    // ResolverGuard's destructor also resets the start-up services, which ends the life of the
    // fake that startup refers to. Nothing may use startup after that, or after another Install.
    zl::test::ResolverGuard resolver;
    zl::test::FakeStartup& startup = zl::test::FakeStartup::Install();
    zl::test::FakeMessageBoxes boxes;
};

TEST_F(OleBaseAppTest, SwitchesAndTheArgument)
{
    struct Case {
        const char* line;
        bool open, four, reg, unreg;
        const char* argument;
        std::vector<std::string> unknown;
    };
    // Switch names match in either case and after "-" or "/". An unknown word after "-" is
    // reported as a switch, but after "/" it is taken as a path, so "/x" becomes the argument and
    // sets m_bOpenFile. An unquoted argument runs to the end of the line, so a later "-open" is
    // part of it and sets nothing. A quote without its partner also runs to the end.
    const Case cases[] = {
        {"-OPEN /home/u/a.ftp", true, false, false, false, "/home/u/a.ftp", {}},
        {"/RegServer", false, false, true, false, "", {}},
        {"-regserver /REGSERVER", false, false, true, false, "", {}},
        {"/dde", false, true, false, false, "", {}},
        {"-x -UnRegServer ftp://127.0.0.1/pub",
         false,
         false,
         false,
         true,
         "ftp://127.0.0.1/pub",
         {"x"}},
        {"\"/home/u/My Sites/a.ftp\" -open",
         true,
         false,
         false,
         false,
         "/home/u/My Sites/a.ftp",
         {}},
        {"'ftp://127.0.0.1/a b", false, false, false, false, "ftp://127.0.0.1/a b", {}},
        {"ftp://127.0.0.1/pub -open x",
         false,
         false,
         false,
         false,
         "ftp://127.0.0.1/pub -open x",
         {}},
        {"/home/u/a.ftp", true, false, false, false, "/home/u/a.ftp", {}},
        {"/x", true, false, false, false, "/x", {}},
        {" \t ", false, false, false, false, "", {}},
    };
    for (const Case& c : cases) {
        SwitchRecorder app;
        // The blank line in the table expects an empty argument, so parsing has to clear what an
        // earlier parse left behind.
        app.m_strArgument = "stale";
        app.ParseCommandLine(c.line);
        EXPECT_EQ(app.m_bOpenFile, c.open) << c.line;
        EXPECT_EQ(app.m_bSwitch4, c.four) << c.line;
        EXPECT_EQ(app.m_bRegister, c.reg) << c.line;
        EXPECT_EQ(app.m_bUnregister, c.unreg) << c.line;
        EXPECT_EQ(app.m_strArgument, c.argument) << c.line;
        EXPECT_EQ(app.unknown, c.unknown) << c.line;
    }
}

// Each missing prerequisite stops start-up with its own message, before anything is written.
TEST_F(OleBaseAppTest, StartUpStopsAtTheFirstMissingPrerequisite)
{
    enum class Missing { Resources, Ole, Sockets };
    const std::pair<Missing, const char*> cases[] = {
        {Missing::Resources, "Resources.dll not found."},
        {Missing::Ole, "OLE initialization failed."},
        {Missing::Sockets, "Socket initialization failed."},
    };
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Kept before the loop because the first case points the app context at an empty folder. The
    // later cases put this one back, so the resources case must not come last.
    const std::string programFolder = zl::appContext().programFolder();
    for (const auto& [missing, message] : cases) {
        zl::appContext().setProgramFolder(missing == Missing::Resources ? empty.path().toStdString()
                                                                        : programFolder);
        startup.ole = missing != Missing::Ole;
        startup.sockets = missing != Missing::Sockets;
        WindowApp app;
        // The answer has to be queued before Main, since the box is raised and answered inside
        // that call.
        boxes.Expect(message, zl::ui::IDOK);
        EXPECT_EQ(Main({"-open", "/home/u/a.ftp"}), -1) << message;
        // "-open" was passed, so a false flag shows that start-up stopped before the command line
        // was parsed. The absent HomePath below shows the same for seeding.
        EXPECT_FALSE(app.m_bOpenFile) << message;
        EXPECT_EQ(app.GetMainWnd(), nullptr) << message;
        EXPECT_FALSE(General().ValueExists("HomePath")) << message;
    }
    EXPECT_EQ(boxes.shown.size(), 3U);
    EXPECT_TRUE(boxes.AllUsed());
}

TEST_F(OleBaseAppTest, StartUpRootsTheProfileSeedsAndParses)
{
    WindowApp app;
    EXPECT_EQ(Main({"-open", "/home/u/My Sites/a.ftp"}), 0);
    EXPECT_EQ(zl::appContext().profileKeyPath(),
              "Software\\Quillon\\Zephline\\CurrentVersion\\FTP");
    EXPECT_EQ(General().GetString("HomePath"), data.path().toStdString() + "/Zephline");
    EXPECT_TRUE(app.m_bOpenFile);
    // The path has a space and was passed as one argv entry without quotes, yet it arrives whole.
    EXPECT_EQ(app.m_strArgument, "/home/u/My Sites/a.ftp");
    EXPECT_TRUE(boxes.shown.empty());
}

// The tip shown is the stored one, and the next one is stored; an index outside the tips
// starts again at the first. Only "TipOfTheDay" 1 shows a tip.
TEST_F(OleBaseAppTest, TipOfTheDayShowsTheStoredTipAndStoresTheNext)
{
    struct Case {
        int tipOfTheDay;
        int stored;            // -1: none stored (the first case only)
        std::uintptr_t shown;  // 0: none
        int next;
    };
    // The help id is the first tip id plus the stored index: index 3 gives 9950001 + 3 = 9950004
    // and stores 4. Index 9 is the last of ten, so 0 follows it. Both 12 and -5 fall outside, show
    // the first tip and store 1. When no tip is shown, the index stays at 3.
    const Case cases[] = {
        {1, -1, 9950001, 1}, {1, 3, 9950004, 4}, {1, 9, 9950010, 0}, {1, 12, 9950001, 1},
        {1, -5, 9950001, 1}, {2, 3, 0, 3},       {0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        WindowApp app;
        app.m_nFirstTipId = 9950001;
        app.m_nTipCount = 10;
        // The run through Main only prepares the app. With the tip switched off it leaves the
        // stored index alone, so the case's own values can be written afterwards.
        General().SetDWORD("TipOfTheDay", 0);
        ASSERT_EQ(Main({}), 0);
        General().SetDWORD("TipOfTheDay", static_cast<std::uint32_t>(c.tipOfTheDay));
        if (c.stored != -1)
            zl::appContext().WriteProfileInt("Settings", "TipCount", c.stored);
        // Created after Main so that it records only the second run, made by calling InitInstance
        // and Run directly.
        zl::test::RecordingHelp help;
        app.InitInstance();
        app.Run();
        if (c.shown == 0) {
            EXPECT_TRUE(help.requests.empty()) << c.stored;
        } else {
            ASSERT_EQ(help.requests.size(), 1U) << c.stored;
            EXPECT_EQ(help.requests[0].command, zl::ui::HELP_CONTEXTPOPUP);
            EXPECT_EQ(help.requests[0].data, c.shown) << c.stored;
            EXPECT_EQ(QFileInfo(QString::fromStdString(help.requests[0].helpFile)).fileName(),
                      "Tips.hlp");
        }
        // The default of -1 tells a count that was never stored from a stored 0.
        EXPECT_EQ(static_cast<int>(zl::appContext().GetProfileInt("Settings", "TipCount", -1)),
                  c.next)
            << c.stored;
    }
}

TEST_F(OleBaseAppTest, TipCommandFlipsAndTheMarkIsOnOrOff)
{
    // Any value other than 0 counts as on: it shows the mark and flips to 0, never to 2 or 5
    // again. Only 0 flips to 1.
    const std::pair<std::uint32_t, std::uint32_t> flips[] = {{0, 1}, {1, 0}, {2, 0}, {5, 0}};
    SwitchRecorder app;
    for (const auto& [before, after] : flips) {
        General().SetDWORD("TipOfTheDay", before);
        CheckRecorder mark;
        ASSERT_TRUE(app.UpdateCommand(mark));
        EXPECT_EQ(mark.check, before == 0 ? 0 : 1) << before;
        ASSERT_TRUE(app.ExecuteCommand(zl::fw::ID_TIP_OF_THE_DAY));
        EXPECT_EQ(General().GetDWORD("TipOfTheDay"), after) << before;
    }
}

TEST_F(OleBaseAppTest, HelpRequestsAreRouted)
{
    struct Case {
        unsigned command;
        std::uintptr_t data;
        unsigned sentCommand;  // 0: nothing shown
        std::uintptr_t sentData;
    };
    // A context id of 0x20000 plus m_nDocResourceId opens the finder with data 0, while 0x18004
    // goes out as a popup with its id unchanged. The ids 0x30001 and 5 send nothing. Contents also
    // becomes the finder, and a popup request passes through as it is.
    const Case cases[] = {
        {zl::ui::HELP_CONTEXT, 0x20000 + 128, zl::ui::HELP_FINDER, 0},
        {zl::ui::HELP_CONTEXT, 0x18004, zl::ui::HELP_CONTEXTPOPUP, 0x18004},
        {zl::ui::HELP_CONTEXT, 0x30001, 0, 0},
        {zl::ui::HELP_CONTEXT, 5, 0, 0},
        {zl::ui::HELP_CONTENTS, 0, zl::ui::HELP_FINDER, 0},
        {zl::ui::HELP_CONTEXTPOPUP, 9950001, zl::ui::HELP_CONTEXTPOPUP, 9950001},
    };
    SwitchRecorder app;
    app.m_nDocResourceId = 128;
    for (const Case& c : cases) {
        // A new recorder for each case, so that one request means one request from this call.
        zl::test::RecordingHelp help;
        app.WinHelp(c.data, c.command);
        if (c.sentCommand == 0) {
            EXPECT_TRUE(help.requests.empty()) << c.data;
            continue;
        }
        ASSERT_EQ(help.requests.size(), 1U) << c.data;
        EXPECT_EQ(help.requests[0].command, c.sentCommand) << c.data;
        EXPECT_EQ(help.requests[0].data, c.sentData) << c.data;
    }
}

TEST_F(OleBaseAppTest, UnregisterRunWritesNoRecentFiles)
{
    // The ordinary run comes first and proves that the entry is written at all. Its key is then
    // deleted, or the unregister run would read the entry left by the first.
    for (const bool unregister : {false, true}) {
        WindowApp app;
        ASSERT_EQ(Main({unregister ? "-unregserver" : "-open"}), 0);
        app.AddToRecentFileList("/home/u/a.ftp");
        app.ExitInstance();
        EXPECT_EQ(zl::appContext().GetProfileString("Recent File List", "File1"),
                  unregister ? "" : "/home/u/a.ftp");
        (void)zl::reg::RegDeleteKey(zl::reg::HKEY_CURRENT_USER,
                                    zl::appContext().profileKeyPath() + "\\Recent File List");
    }
}

TEST_F(OleBaseAppTest, CreateDirectoryPathMakesEveryFolderAlongThePath)
{
    const std::string root = data.path().toStdString();
    // The doubled slash must not produce a folder of its own or stop the walk. The second call
    // finds the whole path present and has to leave it in place.
    zl::fw::CreateDirectoryPath(root + "/a//b/c");
    EXPECT_TRUE(QDir(QString::fromStdString(root + "/a/b/c")).exists());
    zl::fw::CreateDirectoryPath(root + "/a/b/c");
    EXPECT_TRUE(QDir(QString::fromStdString(root + "/a/b/c")).exists());
}

}  // namespace
