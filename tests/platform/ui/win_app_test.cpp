/*
 * A program's life is played through here: AfxWinMain rebuilds the command line, runs the start-up
 * steps of the current WinApp, its event loop and its exit step, and returns a result. StepsApp
 * writes down each step and can refuse either start-up step, so the tests compare both order and
 * exit code. The remaining tests need no event loop of the application; they set a main window by
 * hand and check that parentless dialogs and help requests find it. The app object comes first in
 * each of them, because its construction makes it the one that AfxGetApp() returns.
 */
#include "platform/ui/docview/win_app.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/message_box.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <string>
#include <vector>

namespace zl::ui {
namespace {

// Records the steps that AfxWinMain takes; InitInstance makes the main window unless told to
// fail, and the window closes itself once the event loop runs.
class StepsApp : public WinApp {
public:
    StepsApp() : WinApp("FTP") {}
    bool InitApplication() override
    {
        steps.push_back("InitApplication");
        return initApplication;
    }
    bool InitInstance() override
    {
        steps.push_back("InitInstance");
        // The key says where the profile is kept, so it is set before the recent files are loaded
        // from there.
        SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
        LoadStdProfileSettings(4);
        auto* window = new QMainWindow;
        window->setWindowTitle("Quillon FTP");
        window->resize(320, 200);
        SetMainWnd(window);
        window->show();
        // The timer fires only once events are processed, so the window outlives InitInstance and
        // its deletion then ends Run(). With the window as context, the timer is dropped should
        // the window go first.
        QTimer::singleShot(0, window, [window] {
            SaveShotIfWanted(window);
            delete window;
        });
        // The window exists even when this is false, so the failing case also shows that no main
        // window is left behind.
        return initInstance;
    }
    int Run() override
    {
        steps.push_back("Run");
        return WinApp::Run();
    }
    int ExitInstance() override
    {
        steps.push_back("ExitInstance");
        // The base class writes the recent files here, which the test of the recent file list
        // depends on.
        WinApp::ExitInstance();
        // A value of its own, so a test can tell that Main() returned the result of ExitInstance()
        // and not the -1 of a refused start.
        return 7;
    }
    bool initApplication = true;
    bool initInstance = true;
    std::vector<std::string> steps;
};

class WinAppTest : public testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
    int Main(std::vector<const char*> args)
    {
        // As in a real argv, a null pointer follows the last argument and is not counted:
        // {"haulmark"} gives a count of 1.
        args.push_back(nullptr);
        return AfxWinMain(static_cast<int>(args.size()) - 1, const_cast<char**>(args.data()));
    }
};

TEST_F(WinAppTest, CommandLineIsRebuiltAsWindowsHandsItOver)
{
    struct Case {
        std::vector<const char*> argv;
        const char* line;
    };
    // The program's name is left out, so a lone "haulmark" gives an empty line. An argument with
    // blanks, tabs or line breaks is put in double quotes, and one that itself holds double quotes
    // in single ones.
    const Case cases[] = {
        {{"haulmark"}, ""},
        {{"haulmark", "-open", "/home/u/a.ftp"}, "-open /home/u/a.ftp"},
        {{"haulmark", "/home/u/My Sites/a.ftp"}, "\"/home/u/My Sites/a.ftp\""},
        {{"haulmark", "a\tb", "", "c"}, "\"a\tb\" \"\" c"},
        // What the parser would take for a quote or a blank is quoted too.
        {{"haulmark", "'98.ftp"}, "\"'98.ftp\""},
        {{"haulmark", "a\nb"}, "\"a\nb\""},
        {{"haulmark", "My \"best\" site.ftp"}, "'My \"best\" site.ftp'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildCommandLine(static_cast<int>(c.argv.size()), c.argv.data()), c.line);
}

TEST_F(WinAppTest, RunsTheStepsInOrderAndEndsWithTheMainWindow)
{
    StepsApp app;
    // Checked before Main() runs: the constructor alone registers the app and its name.
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(appContext().appName(), "FTP");
    EXPECT_EQ(Main({"haulmark", "ftp://127.0.0.1/pub", "two words"}), 7);
    EXPECT_EQ(app.steps,
              (std::vector<std::string>{"InitApplication", "InitInstance", "Run", "ExitInstance"}));
    EXPECT_EQ(app.m_lpCmdLine, "ftp://127.0.0.1/pub \"two words\"");
    // The window deleted itself through its timer, and the app must not keep a pointer to it.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(WinAppTest, FailedStartUpStepsEndTheProgram)
{
    StepsApp refuses;
    refuses.initApplication = false;
    // A refused InitApplication ends everything at once, without ExitInstance().
    EXPECT_EQ(Main({"haulmark"}), -1);
    EXPECT_EQ(refuses.steps, (std::vector<std::string>{"InitApplication"}));

    StepsApp noInstance;
    noInstance.initInstance = false;
    // After a failed InitInstance the event loop is skipped but ExitInstance() still runs, and its
    // 7 is the result. `refuses` is still alive here; the steps recorded below show that the app
    // built last is the one that runs.
    EXPECT_EQ(Main({"haulmark"}), 7);
    EXPECT_EQ(noInstance.steps,
              (std::vector<std::string>{"InitApplication", "InitInstance", "ExitInstance"}));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(WinAppTest, RecentFilesAreReadAtStartAndWrittenAtExit)
{
    {
        StepsApp first;
        EXPECT_EQ(Main({"haulmark"}), 7);
        ASSERT_NE(first.GetRecentFileList(), nullptr);
        first.AddToRecentFileList("/home/u/a.ftp");
        first.AddToRecentFileList("/home/u/b.ftp");
        // Adding a file again moves it to the front and makes no second entry: b, a becomes a, b,
        // and the third place stays empty.
        first.AddToRecentFileList("/home/u/a.ftp");
        // Main() has already been through its exit step, before the files were added, so the list
        // is written once more by hand.
        first.ExitInstance();
    }
    StepsApp second;
    EXPECT_EQ(Main({"haulmark"}), 7);
    const RecentFileList& list = *second.GetRecentFileList();
    EXPECT_EQ(list[0], "/home/u/a.ftp");
    EXPECT_EQ(list[1], "/home/u/b.ftp");
    EXPECT_EQ(list[2], "");
    // Profile entries count from 1, so "File2" is list[1].
    EXPECT_EQ(appContext().GetProfileString("Recent File List", "File2"), "/home/u/b.ftp");
}

// Sheets, dialogs and message boxes given no parent belong to the main window.
TEST_F(WinAppTest, NullParentMeansTheMainWindow)
{
    WinApp app("FTP");
    QMainWindow main;
    app.SetMainWnd(&main);
    test::ModalScript script;
    std::vector<QWidget*> owners;

    // Implements just what SheetPage demands, with a single check box, as only the sheet's owner
    // matters here.
    class Page : public SheetPage {
    public:
        QWidget* BuildPageWindow() override
        {
            auto* window = new QWidget;
            DialogBuilder(window, "General").Check(1000, "Anonymous FTP");
            return window;
        }
        void InitPage(QWidget*, PropertySheet*) override {}
        long OnNotify(PropertySheet&, int) override { return 0; }
        unsigned PageTemplateId() const override { return 1; }
    } page;
    PropertySheet sheet("Options", nullptr);
    sheet.AddPage(&page);
    script.Then([&](QDialog* window) {
        owners.push_back(window->parentWidget());
        // Ends the modal run; the sheet reports this as 0, the plain dialog further down as
        // IDCANCEL.
        window->reject();
    });
    EXPECT_EQ(sheet.DoModal(), 0);

    Dialog dialog([](QWidget* window) { DialogBuilder(window, "Site").OkCancel(); });
    script.Then([&](QDialog* window) {
        owners.push_back(window->parentWidget());
        window->reject();
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // No message box fake is installed, so the real box opens and its modal run takes this step
    // from the script.
    script.Then([&](QDialog* window) {
        owners.push_back(window->parentWidget());
        qobject_cast<QMessageBox*>(window)->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MessageBox(nullptr, "Connected.", "FTP", MB_OK), IDOK);
    EXPECT_EQ(owners, (std::vector<QWidget*>{&main, &main, &main}));
}

TEST_F(WinAppTest, HelpGoesToTheHelpServiceWithTheMainWindow)
{
    WinApp app("FTP");
    QMainWindow main;
    app.SetMainWnd(&main);
    test::RecordingHelp help;
    // The data is a number here, not an address; RecordingHelp stores it unread because the
    // command is not one of those that carry pairs.
    app.WinHelp(0x10005, HELP_CONTEXTPOPUP);
    ASSERT_EQ(help.requests.size(), 1U);
    EXPECT_EQ(help.requests[0].window, &main);
    EXPECT_EQ(help.requests[0].command, HELP_CONTEXTPOPUP);
    EXPECT_EQ(help.requests[0].data, 0x10005U);
    EXPECT_EQ(help.requests[0].helpFile, app.m_pszHelpFilePath);
}

}  // namespace
}  // namespace zl::ui
