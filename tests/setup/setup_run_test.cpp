/*
 * Runs the whole setup through ZephDoSetup and then looks at what it left: files, registry values,
 * menu entries and the started program. A test queues a script that plays the user and the message
 * boxes it expects, and then makes the call, which shows the wizard and runs the script inside it.
 * The settings record, the registry and the temporary folder last for the whole test, so a second
 * run starts from the results of the first.
 */
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/screenshot.h"
#include "setup/address_page.h"
#include "setup/progman_page.h"
#include "setup/reg_values.h"
#include "setup/setlib/menu_groups.h"
#include "setup/setup_dir_page.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"
#include "setup/setup_type_page.h"
#include "setup/summary_page.h"
#include "setup/user_info_page.h"
#include "setup/welcome_page.h"
#include "setup/zeph_setup.h"
#include "tests/setup/wizard_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace zl::ui;
using zl::reg::HKEY_CURRENT_USER;
using zl::reg::HKEY_LOCAL_MACHINE;

namespace zl::setup {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGeneralKey = "Software\\Quillon\\Zephline\\CurrentVersion\\General";

// Starts from a marker, so a value that cannot be read compares as "(missing)" and not as an empty
// string. This relies on RegReadString leaving the text alone when it finds nothing.
std::string Value(zl::reg::HKEY root, const char* key, const char* name)
{
    std::string value = "(missing)";
    RegReadString(root, key, name, &value);
    return value;
}

// Sorted, because directory iteration has no fixed order. With the error code, a folder that
// cannot be opened gives an empty list instead of an exception, and the comparison then shows the
// difference.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SetupRunTest : public WizardTest {
protected:
    // Looks in the page on show at that moment, so it has to come after the press that brings the
    // page up.
    void Type(int id, const std::string& text)
    {
        SetWindowText(findControl(PageWindow(), id), text);
    }
};

TEST_F(SetupRunTest, WholeInstallThenTheEmailOnlyRunOverIt)
{
    NoLaunches launches;
    const fs::path folder = temp.filePath("Zephline 7.0").toStdString();
    // A failed ASSERT in here returns from the script alone; the test itself goes on after
    // ZephDoSetup returns.
    script.Then([&](QDialog*) {
        ASSERT_NE(Shown<CWelcomePage>(), nullptr);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CUserInfoPage>(), nullptr);
        Type(kIdcUserName, "Ada Lovelace");
        Type(kIdcCompany, "Analytical Engines");
        Type(kIdcEmail, "ada@example.org");
        Press(ID_WIZNEXT);
        auto* dir = Shown<CSetupDirPage>();
        ASSERT_NE(dir, nullptr);
        // Next stays disabled until the scan's result has reached the page.
        ASSERT_TRUE(WaitUntil([&] { return !dir->IsScanning(); }));
        // Nothing was typed here: with no earlier installation found, the page proposes this
        // folder itself.
        EXPECT_EQ(GetWindowText(findControl(PageWindow(), kIdcFolder)), folder.string());
        Shot("installation-folder");
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CProgmanPage>(), nullptr);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSetupTypePage>(), nullptr);
        // Differs from the complete type a new record starts with, so the second run can show that
        // the choice was kept.
        zl::test::Click(PageWindow(), kIdcTypical);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        Shot("summary");
        Press(ID_WIZFINISH);
    });
    // The box opens inside ZephDoSetup, so its answer has to be queued before the call.
    boxes.Expect("Zephline was installed in \"" + folder.string() + "\".", IDOK);
    ASSERT_TRUE(ZephDoSetup(&sheet, 0, "zephline.inf"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"haulmark", "libResources.so", "readme.txt",
                                                       "uninstal.inf", "zephline.inf"}));
    // The installed copy is started, and nothing else.
    EXPECT_EQ(launches.started, std::vector<std::string>{(folder / "haulmark").string()});
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kGeneralKey, "HomePath"), folder.string());
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kGeneralKey, "UserName"), "Ada Lovelace");
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kGeneralKey, "CompanyName"), "Analytical Engines");
    EXPECT_EQ(
        Value(HKEY_LOCAL_MACHINE,
              "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zephline", "DisplayName"),
        "Zephline 7.0");
    MenuGroups menu(UserMenuRoots());
    ASSERT_TRUE(menu.GroupExists("Zephline 7.0"));
    // Haulmark is the one program on this medium: the only entry.
    const fs::path entry = fs::path(menu.GroupFolder("Zephline 7.0")) / "File-Mover.desktop";
    EXPECT_EQ(Names(menu.GroupFolder("Zephline 7.0")),
              std::vector<std::string>{"File-Mover.desktop"});
    std::ifstream file(entry);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    // The path is quoted because the folder's name holds a space. The line break right after the
    // closing quote shows that no arguments follow.
    EXPECT_NE(text.find("Exec=\"" + (folder / "haulmark").string() + "\"\n"), std::string::npos)
        << text;
    // The validator is optional: a machine without it skips this check. The single quotes keep a
    // path with spaces as one word for the shell.
    if (fs::exists("/usr/bin/desktop-file-validate")) {
        const std::string command = "/usr/bin/desktop-file-validate '" + entry.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    // A second run in the same process starts from what the first left: the folder is shown
    // without a scan and the names are written again.
    zl::ui::CVrelWizardSheet again("Zephline Setup");
    // Taken away so that finding it after the second run proves that the files were copied again.
    fs::remove(folder / "readme.txt");
    script.Then([&](QDialog* window) {
        // This run has its own sheet, so pages are looked up there and clicks go to the window
        // passed in.
        auto* address = dynamic_cast<CAddressPage*>(again.GetActivePage());
        ASSERT_NE(address, nullptr);
        QWidget* page = again.GetPageWindow(address);
        // The address typed in the first run is not proposed again, unlike the folder and the
        // setup type.
        EXPECT_EQ(GetWindowText(findControl(page, kIdcEmail)), "");
        SaveShot(window, "email-address");
        SetWindowText(findControl(page, kIdcEmail), "countess@example.org");
        zl::test::Click(window, ID_WIZNEXT);
        auto* dir = dynamic_cast<CSetupDirPage*>(again.GetActivePage());
        ASSERT_NE(dir, nullptr);
        EXPECT_FALSE(dir->IsScanning());
        EXPECT_EQ(GetWindowText(findControl(again.GetPageWindow(dir), kIdcFolder)),
                  folder.string());
        // The first press leaves the folder page, the second the program group page.
        zl::test::Click(window, ID_WIZNEXT);
        zl::test::Click(window, ID_WIZNEXT);
        auto* type = dynamic_cast<CSetupTypePage*>(again.GetActivePage());
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(findControl<RadioButton>(again.GetPageWindow(type), kIdcTypical)->isChecked());
        zl::test::Click(window, ID_WIZNEXT);
        zl::test::Click(window, ID_WIZFINISH);
    });
    boxes.Expect("Zephline was installed", IDOK);
    // The 1 selects the short wizard, which opens on the e-mail page without a welcome or name
    // page.
    ASSERT_TRUE(ZephDoSetup(&again, 1, "zephline.inf"));
    EXPECT_TRUE(fs::exists(folder / "readme.txt"));
    // The short wizard does not ask for the name, so this one was carried over from the first run.
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kGeneralKey, "UserName"), "Ada Lovelace");
    EXPECT_STREQ(setupInfo().emailAddress, "countess@example.org");
    EXPECT_EQ(again.GetPageCount(), 0);  // the pages went with the call
}

// The key goes where the window's keyboard focus is, as it would for a user.
void PressKey(QWidget* window, Qt::Key key)
{
    // With no focused child the window itself takes the key, as keyClick needs a widget.
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, key);
}

TEST_F(SetupRunTest, EnterOnEveryPageGoesOnAndFinishesTheInstall)
{
    NoLaunches launches;
    const fs::path folder = temp.filePath("Zephline 7.0").toStdString();
    script.Then([&](QDialog* window) {
        ASSERT_NE(Shown<CWelcomePage>(), nullptr);
        PressKey(window, Qt::Key_Return);
        ASSERT_NE(Shown<CUserInfoPage>(), nullptr);
        // The account's own name is proposed: the user types over it.
        ASSERT_NE(window->focusWidget(), nullptr);
        // Selects the proposed name first; otherwise "Ada" would be added to it and the last check
        // would fail.
        QTest::keyClick(window->focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->focusWidget(), "Ada");
        PressKey(window, Qt::Key_Return);
        auto* dir = Shown<CSetupDirPage>();
        ASSERT_NE(dir, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !dir->IsScanning(); }));
        // The buttons waited for the scan; the focus did not fall on Cancel meanwhile.
        ASSERT_NE(window->focusWidget(), findControl(window, IDCANCEL));
        PressKey(window, Qt::Key_Return);
        ASSERT_NE(Shown<CProgmanPage>(), nullptr);
        PressKey(window, Qt::Key_Return);
        ASSERT_NE(Shown<CSetupTypePage>(), nullptr);
        PressKey(window, Qt::Key_Return);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        // With the focus on Cancel, Enter would end the wizard instead of installing.
        ASSERT_NE(window->focusWidget(), findControl(window, IDCANCEL));
        PressKey(window, Qt::Key_Return);
    });
    boxes.Expect("Zephline was installed", IDOK);
    ASSERT_TRUE(ZephDoSetup(&sheet, 0, "zephline.inf"));
    EXPECT_TRUE(fs::exists(folder / "haulmark"));
    EXPECT_STREQ(setupInfo().userName, "Ada");
}

// NoLaunches is left out on purpose: the installed program has to run for its registration to be
// seen.
TEST_F(SetupRunTest, InstalledHaulmarkRegistersItselfFromTheInstallationFolder)
{
    // With a folder already in the record the page does not scan, so the presses below need no
    // wait.
    CopyField(setupInfo().installFolder, temp.filePath("Zephline").toStdString());
    setupInfo().installType = kInstallTypical;
    script.Then([&](QDialog*) {
        // Four presses cross the address, folder, group and type pages and end on the summary.
        for (int page = 0; page < 4; ++page)
            Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        Press(ID_WIZFINISH);
    });
    boxes.Expect("Zephline was installed", IDOK);
    ASSERT_TRUE(ZephDoSetup(&sheet, 1, "zephline.inf"));
    // The real program, started on its own: it registers its file type with its own path.
    const std::string haulmark = temp.filePath("Zephline/haulmark").toStdString();
    std::string command;
    // The program is a process of its own and may write its key after ZephDoSetup has returned.
    EXPECT_TRUE(WaitUntil([&] {
        return RegReadString(zl::reg::HKEY_CLASSES_ROOT, "QuillonFTP\\shell\\open\\command", "",
                             &command);
    })) << "haulmark /regserver wrote nothing";
    // Just the start is compared, since arguments may follow the quoted path.
    EXPECT_TRUE(command.starts_with("\"" + haulmark + "\"")) << command;
}

// No script is queued, because the refusal comes as a message box before a wizard is shown.
TEST_F(SetupRunTest, AScriptThatCannotBeUsedIsRefusedBeforeTheFirstPage)
{
    boxes.Expect(
        "The setup script \"" + LibraryFolder() + "/missing.inf\" is damaged or incomplete", IDOK);
    EXPECT_FALSE(ZephDoSetup(&sheet, 0, "missing.inf"));
    EXPECT_EQ(sheet.GetPageCount(), 0);
}

// Cancelling on the first page must leave no trace in the registry or the menu.
TEST_F(SetupRunTest, CancelledWizardInstallsNothing)
{
    script.Then([&](QDialog*) { Press(IDCANCEL); });
    EXPECT_FALSE(ZephDoSetup(&sheet, 1, "zephline.inf"));
    EXPECT_EQ(Value(HKEY_CURRENT_USER, kGeneralKey, "HomePath"), "(missing)");
    EXPECT_FALSE(MenuGroups(UserMenuRoots()).GroupExists("Zephline 7.0"));
}

}  // namespace

}  // namespace zl::setup
