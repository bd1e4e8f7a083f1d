/*
 * Runs the small input dialogs and a one-page wizard from scripted steps, and checks both the
 * caller's variables and the stored history. A step is queued before DoModal, which returns once
 * the step has clicked a closing button. The dialogs work on variables passed by pointer, which
 * take the input on OK and keep their old value on Cancel. Accepted texts go to the profile
 * section kRecentLists under a prefix and a number, where 1 is the newest, so a later dialog in
 * the same test sees what an earlier one recorded.
 */
#include "browser/history/history.h"
#include "browser/ui/dir_name_dlg.h"
#include "browser/ui/find_dlg.h"
#include "browser/ui/ftp_wizard_page.h"
#include "browser/ui/small_dialog_ids.h"
#include "browser/ui/system_command_dlg.h"
#include "tests/browser/ui/browser_ui_test.h"

#include "framework/propsht/wizard_sheet.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/property_sheet.h"

#include <QPushButton>

namespace zl::browser {
namespace {

using namespace small_dialog_ids;
using namespace test;
using zl::test::Click;
using zl::ui::IDCANCEL;
using zl::ui::IDOK;

using SmallDialogsTest = BrowserUiTest;

void remember(const char* prefix, const std::vector<std::string>& texts)
{
    // AddHistory puts each text on top, so adding them backwards leaves the first one newest: for
    // {"/c1", "/c2"} it adds "/c2", then "/c1", and the list reads "/c1", "/c2".
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        AddHistory(prefix, *it);
}

TEST_F(SmallDialogsTest, FolderNamesShowTheirOwnCommandsHistory)
{
    // Six names are stored but the dialog lists five, so the oldest, "/c6", does not appear.
    remember("HostDirectoryChange", {"/c1", "/c2", "/c3", "/c4", "/c5", "/c6"});
    remember("HostDirectoryCreate", {"new"});
    std::string name;
    script.Then([](QDialog* window) {
        EXPECT_EQ(text(window, kDirPrompt),
                  "Please enter the name of the directory you would like to change to.");
        EXPECT_EQ(items(window, kDirName),
                  (std::vector<std::string>{"/c1", "/c2", "/c3", "/c4", "/c5"}));
        // The index counts from 0, so 2 picks "/c3".
        choose(window, kDirName, 2);
        Click(window, IDOK);
    });
    DirNameDlg change(nullptr, true, &name);
    EXPECT_EQ(change.DoModal(), IDOK);
    EXPECT_EQ(name, "/c3");

    script.Then([](QDialog* window) {
        EXPECT_EQ(items(window, kDirName).front(), "/c3") << "moved to the top";
        EXPECT_EQ(items(window, kDirName).size(), 5U);
        Click(window, IDCANCEL);
    });
    DirNameDlg again(nullptr, true, &name);
    EXPECT_EQ(again.DoModal(), IDCANCEL);

    std::string created = "typed";
    script.Then([this](QDialog* window) {
        EXPECT_EQ(text(window, kDirPrompt),
                  "Please enter the name of the directory you would like to create.");
        EXPECT_EQ(items(window, kDirName), std::vector<std::string>{"new"});
        EXPECT_EQ(text(window, kDirName), "typed") << "the caller's text";
        // A line break would split the name over two FTP commands, so the dialog refuses it and
        // stays open.
        setText(window, kDirName, "a\r\nRMD b");
        boxes.Expect("single line", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        // An empty name is accepted and handed to the caller, but it is not recorded, so "new"
        // remains entry 1.
        setText(window, kDirName, "");
        Click(window, IDOK);
    });
    // The second argument selects changing (true) or creating (false), and with it the prompt and
    // the history prefix.
    DirNameDlg create(nullptr, false, &created);
    EXPECT_EQ(create.DoModal(), IDOK);
    EXPECT_EQ(created, "");
    EXPECT_EQ(zl::appContext().GetProfileString(kRecentLists, "HostDirectoryCreate1"), "new")
        << "an empty name hid the history";
}

TEST_F(SmallDialogsTest, SystemCommandRecordsWhatWasSent)
{
    remember("SystemCommand", {"CHMOD 644 f"});
    std::string command;
    script.Then([this](QDialog* window) {
        EXPECT_EQ(items(window, kCommand), std::vector<std::string>{"CHMOD 644 f"});
        setText(window, kCommand, "IDLE 60\nQUIT");
        boxes.Expect("single line", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        setText(window, kCommand, "IDLE 60");
        Click(window, IDOK);
    });
    SystemCommandDlg dialog(nullptr, &command);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(command, "IDLE 60");
    // The sent command became entry 1 and moved the older one to 2. Had the refused two-line text
    // been recorded as well, the older one would be at 3.
    EXPECT_EQ(zl::appContext().GetProfileString(kRecentLists, "SystemCommand2"), "CHMOD 644 f");
}

TEST_F(SmallDialogsTest, FindFlagsAndFindNext)
{
    // Find Next is available while folders or files are being searched for. In the third row the
    // clicks clear folders (1) and set files (2) and whole string (4), which gives 6. The last row
    // shows that the unknown bit 0x10 is dropped on OK.
    const struct {
        std::uint32_t before;
        std::vector<int> clicks;
        bool findNext;
        std::uint32_t after;
    } rows[] = {
        {FindDlg::findFolders | FindDlg::findFiles, {}, true, 3},
        {FindDlg::findFolders | FindDlg::findFiles, {kFindFolders, kFindFiles}, false, 0},
        {FindDlg::findFolders, {kFindFolders, kFindFiles, kFindWholeString}, true, 6},
        {0, {}, false, 0},
        {0x10 | FindDlg::findFolders, {}, true, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "flags " << row.before << ", clicks " << row.clicks.size());
        std::string what = "readme";
        std::uint32_t flags = row.before;
        script.Then([&](QDialog* window) {
            for (int id : row.clicks)
                Click(window, id);
            EXPECT_EQ(enabled(window, IDOK), row.findNext);
            if (row.findNext)
                Click(window, IDOK);
            else
                Click(window, IDCANCEL);
        });
        FindDlg dialog(nullptr, &what, &flags);
        dialog.DoModal();
        // The rows without Find Next end in Cancel, which leaves the flags as they were.
        EXPECT_EQ(flags, row.findNext ? row.after : row.before);
    }
    EXPECT_EQ(zl::appContext().GetProfileString(kRecentLists, "SearchText1"), "readme");
    // Three rows searched for the same text, yet it takes up one entry.
    EXPECT_EQ(zl::appContext().GetProfileString(kRecentLists, "SearchText2"), "");
}

TEST_F(SmallDialogsTest, OnePageWizardShowsFinishOnlyAndGivesTheUrl)
{
    // Declared before the wizard, which holds its address, so the page is destroyed after it.
    CFtpWizardPage page;
    fw::CWizardSheet wizard;
    wizard.AddPage(&page);
    script.Then([](QDialog* window) {
        auto button = [window](int id) { return zl::ui::findControl<QPushButton>(window, id); };
        // The single page is both first and last: there is nothing to go back to, and Finish takes
        // the place of Next.
        EXPECT_FALSE(button(zl::ui::ID_WIZBACK)->isEnabled());
        EXPECT_FALSE(button(zl::ui::ID_WIZNEXT)->isVisible());
        EXPECT_TRUE(button(zl::ui::ID_WIZFINISH)->isEnabled());
        setText(window, kUrl, "ftp://127.0.0.1/pub");
        Click(window, zl::ui::ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    EXPECT_EQ(page.m_strURL, "ftp://127.0.0.1/pub");
}

}  // namespace
}  // namespace zl::browser
