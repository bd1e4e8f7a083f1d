/*
 * Checks the wizard's pages and the controls they use, mostly by showing the real sheet. Such a
 * test prepares the settings record, registry, scan roots or medium, calls AddSetupPages, queues a
 * script and then runs DoModal. The script plays the user and ends with Cancel, so nothing is
 * installed, but what the pages stored on Next stays in the shared record and can be read
 * afterwards. The pages returned by AddSetupPages are held in a local until the sheet is done. The
 * summary text, copy gauge, check list and address functions are also tested directly, without the
 * sheet.
 */
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/screenshot.h"
#include "setup/address_page.h"
#include "setup/check_list_box.h"
#include "setup/copy_gauge.h"
#include "setup/custom_page.h"
#include "setup/dns_addr_page.h"
#include "setup/gate_add_page.h"
#include "setup/ip_addr_page.h"
#include "setup/ip_address.h"
#include "setup/progman_page.h"
#include "setup/reg_values.h"
#include "setup/scan_roots.h"
#include "setup/setlib/menu_groups.h"
#include "setup/setup_dir_page.h"
#include "setup/setup_pages.h"
#include "setup/setup_resources.h"
#include "setup/setup_type_page.h"
#include "setup/summary_page.h"
#include "setup/title_font.h"
#include "setup/user_info_page.h"
#include "setup/welcome_page.h"
#include "tests/setup/wizard_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace zl::ui;
using zl::reg::HKEY_CURRENT_USER;
using zl::reg::HKEY_LOCAL_MACHINE;

namespace zl::setup {

namespace {

constexpr const char* kNtVersionKey = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr const char* kGeneralKey = "Software\\Quillon\\Zephline\\CurrentVersion\\General";

// Works on the page passed in, so callers ask for PageWindow() again after each change of page.
std::string Text(QWidget* page, int id)
{
    return GetWindowText(findControl(page, id));
}

void SetText(QWidget* page, int id, const std::string& text)
{
    SetWindowText(findControl(page, id), text);
}

class WizardPagesTest : public WizardTest {};

// The settings record comes before the system's registered names, field by field: the company is
// "Quillon" from the record although the registry says "Analytical", and the name comes from the
// registry because the record has none.
TEST_F(WizardPagesTest, UserPageProposesTheRecordBeforeTheSystemAndRequiresAName)
{
    RegWriteString(HKEY_LOCAL_MACHINE, kNtVersionKey, "RegisteredOwner", "Ada Lovelace");
    RegWriteString(HKEY_LOCAL_MACHINE, kNtVersionKey, "RegisteredOrganization", "Analytical");
    CopyField(setupInfo().company, "Quillon");
    const auto pages = AddSetupPages(sheet, 0, setupInfo());
    script.Then([&](QDialog*) {
        ASSERT_NE(Shown<CWelcomePage>(), nullptr);
        EXPECT_EQ(findControl(PageWindow(), kIdcTitle)->font().pixelSize(), 30);
        Shot("welcome");
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CUserInfoPage>(), nullptr);
        EXPECT_EQ(Text(PageWindow(), kIdcUserName), "Ada Lovelace");
        EXPECT_EQ(Text(PageWindow(), kIdcCompany), "Quillon");
        Shot("user-information");

        SetText(PageWindow(), kIdcUserName, "");
        // The box opens inside the press, so it has to be expected first. The page must still be
        // on show afterwards.
        boxes.Expect("You must enter a username before continuing.", IDOK);
        Press(ID_WIZNEXT);
        EXPECT_NE(Shown<CUserInfoPage>(), nullptr);
        EXPECT_EQ(boxes.shown.back().caption, "Information");

        // Longer than the record's field, to tell what the page keeps from what the record keeps.
        SetText(PageWindow(), kIdcUserName, std::string(150, 'n'));
        SetText(PageWindow(), kIdcEmail, "ada@example.org");
        Press(ID_WIZNEXT);
        auto* dir = Shown<CSetupDirPage>();
        ASSERT_NE(dir, nullptr);
        // Back is disabled while the folder page scans, so the press below has to wait.
        ASSERT_TRUE(WaitUntil([&] { return !dir->IsScanning(); }));
        Press(ID_WIZBACK);
        EXPECT_EQ(Text(PageWindow(), kIdcUserName), std::string(150, 'n'));  // as typed
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    // 99 of the 150 characters fit in the field before its terminator. The cut is made in the
    // record alone; the page still showed the full text on the way back.
    EXPECT_EQ(std::string(setupInfo().userName), std::string(99, 'n'));
    EXPECT_STREQ(setupInfo().emailAddress, "ada@example.org");
}

// Values of an earlier install rank above the system's names, again for each field by itself. Just
// CompanyName is stored here, so the company changes to "Quillon" while the name is still the
// registered owner.
TEST_F(WizardPagesTest, UserPageProposesWhatAnEarlierInstallStoredBeforeTheSystemsNames)
{
    RegWriteString(HKEY_LOCAL_MACHINE, kNtVersionKey, "RegisteredOwner", "Ada Lovelace");
    RegWriteString(HKEY_LOCAL_MACHINE, kNtVersionKey, "RegisteredOrganization", "Analytical");
    RegWriteString(HKEY_CURRENT_USER, kGeneralKey, "CompanyName", "Quillon");
    const auto pages = AddSetupPages(sheet, 0, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CUserInfoPage>(), nullptr);
        EXPECT_EQ(Text(PageWindow(), kIdcUserName), "Ada Lovelace");
        EXPECT_EQ(Text(PageWindow(), kIdcCompany), "Quillon");
        Press(ID_WIZNEXT);
        auto* dir = Shown<CSetupDirPage>();
        ASSERT_NE(dir, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !dir->IsScanning(); }));
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    // Pressing Next on an untouched proposal stores it, and the later Cancel does not take it
    // back.
    EXPECT_STREQ(setupInfo().company, "Quillon");
}

TEST_F(WizardPagesTest, TitleFontIsTimesOrASerifTheDatabaseHas)
{
    const QFont font = TitleFont();
    EXPECT_EQ(font.pixelSize(), 30);
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(font.family(), Qt::CaseInsensitive))
        << font.family().toStdString();
    // Where Times New Roman is installed this check is skipped. Elsewhere the substitute is judged
    // by its name, which must not be that of a sans face.
    if (!families.contains("Times New Roman", Qt::CaseInsensitive)) {
        EXPECT_FALSE(font.family().contains("Sans")) << font.family().toStdString();
    }
}

// There is no wait in this script: with HomePath in the registry the page has to be ready, with
// Next enabled, as soon as it appears.
TEST_F(WizardPagesTest, RecordedHomePathSkipsTheScan)
{
    RegWriteString(HKEY_CURRENT_USER, kGeneralKey, "HomePath", "/opt/zephline");
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        auto* page = Shown<CSetupDirPage>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->IsScanning());
        EXPECT_EQ(Text(PageWindow(), kIdcFolder), "/opt/zephline");
        EXPECT_EQ(Text(PageWindow(), kIdcStatus),
                  "A previous installation of ZephLine was found in ...");
        EXPECT_TRUE(findControl(PageWindow(), kIdcFoundNote)->isVisible());
        EXPECT_TRUE(sheet.GetButton(ID_WIZNEXT)->isEnabled());
        Shot("installation-folder-recorded");
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

TEST_F(WizardPagesTest, ScanFindsAnEarlierInstallationWhileTheButtonsWait)
{
    const QString found = temp.filePath("tree/apps/old/Zephline");
    QDir().mkpath(found);
    // An empty file is enough, as the scan goes by the name. It is in capitals here and in small
    // letters in another test, so both spellings have to be found.
    QFile program(found + "/ZPL.EXE");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // Keeps the scan inside this tree, so that programs installed on the machine cannot change the
    // result. It has to be set before the folder page opens.
    SetScanRoots({temp.filePath("tree").toStdString()});
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        auto* page = Shown<CSetupDirPage>();
        ASSERT_NE(page, nullptr);
        // Its result reaches the page through the event loop, which has not run since.
        ASSERT_TRUE(page->IsScanning());
        // The folder is not settled yet, so the user can neither leave the page by Next or Back
        // nor choose another folder until the scan ends.
        EXPECT_FALSE(sheet.GetButton(ID_WIZNEXT)->isEnabled());
        EXPECT_FALSE(sheet.GetButton(ID_WIZBACK)->isEnabled());
        EXPECT_FALSE(findControl(PageWindow(), kIdcBrowse)->isEnabled());
        Shot("installation-folder-scanning");
        // Waiting runs the event loop, which lets the scan's result reach the page.
        ASSERT_TRUE(WaitUntil([&] { return !page->IsScanning(); }));
        EXPECT_EQ(Text(PageWindow(), kIdcFolder), found.toStdString());
        EXPECT_EQ(Text(PageWindow(), kIdcStatus),
                  "A previous installation of ZephLine was found in ...");
        EXPECT_TRUE(findControl(PageWindow(), kIdcFoundNote)->isVisible());
        EXPECT_TRUE(sheet.GetButton(ID_WIZNEXT)->isEnabled());
        EXPECT_TRUE(findControl(PageWindow(), kIdcBrowse)->isEnabled());
        Shot("installation-folder-found");
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

TEST_F(WizardPagesTest, CancelDuringAScanEndsItAndProposesTheDefaultFolder)
{
    // Wide and deep enough that the scan is still running when Cancel comes.
    const QString root = temp.filePath("deep");
    // 40 branches, each with 15 levels below it, make 640 folders, none of which holds the
    // program.
    for (int branch = 0; branch < 40; ++branch) {
        QString path = root + "/b" + QString::number(branch);
        for (int level = 0; level < 15; ++level)
            path += "/level" + QString::number(level);
        QDir().mkpath(path);
    }
    SetScanRoots({root.toStdString()});
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        auto* page = Shown<CSetupDirPage>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->IsScanning());
        // While a scan runs, Cancel ends the scan and not the wizard. The page then behaves as if
        // nothing had been found: it proposes the default folder and enables Next.
        Press(IDCANCEL);
        // Checked without a wait: the scan must be over by the time the press returns.
        EXPECT_FALSE(page->IsScanning());
        EXPECT_TRUE(sheet.GetSafeHwnd()->isVisible());  // the wizard stays
        EXPECT_EQ(Text(PageWindow(), kIdcFolder), temp.filePath("Zephline 7.0").toStdString());
        EXPECT_EQ(Text(PageWindow(), kIdcStatus),
                  "No previous instalations of ZephLine were found.\nZephLine will install to ...");
        EXPECT_TRUE(sheet.GetButton(ID_WIZNEXT)->isEnabled());
        Shot("installation-folder-default");
        // No scan is running now, so the same button closes the wizard.
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

// The byte \xFF does not occur in valid UTF-8, so a name converted to a QString and back would
// come out different. The record must still get the exact bytes of the folder that was found.
TEST_F(WizardPagesTest, AFoundFolderWhoseNameIsNotUtf8IsUsedAsItIs)
{
    const std::string found = temp.filePath("tree").toStdString() + "/Zeph\xFFline";
    // Made with std::filesystem, so that the name reaches the disk byte for byte.
    std::filesystem::create_directories(found);
    std::ofstream(found + "/zpl.exe") << "";
    SetScanRoots({temp.filePath("tree").toStdString()});
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        auto* page = Shown<CSetupDirPage>();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(WaitUntil([&] { return !page->IsScanning(); }));
        Press(ID_WIZNEXT);
        EXPECT_NE(Shown<CProgmanPage>(), nullptr);
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(std::string(setupInfo().installFolder), found);
    // The temporary folder's own clean-up cannot name it.
    std::filesystem::remove_all(temp.filePath("tree").toStdString());
}

// Goes through the folders the page refuses, each with its own message and the page staying on
// show, and then takes a good one from the Browse dialog.
TEST_F(WizardPagesTest, FolderThatCannotBeWrittenOrIsNotAbsoluteKeepsThePage)
{
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    const std::string nested = temp.filePath("new/levels/Zephline").toStdString();
    // The dialog's answer ends in a slash; the record is later compared with the path without it.
    fileDialogs.Expect({true, {nested + "/"}, 0});
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        auto* page = Shown<CSetupDirPage>();
        ASSERT_TRUE(WaitUntil([&] { return !page->IsScanning(); }));

        // New entries cannot be made in /proc, even by root, so both fail for whichever user runs
        // the test: the first exists but takes no files, the second cannot be created.
        for (const char* bad : {"/proc", "/proc/zephline"}) {
            SetText(PageWindow(), kIdcFolder, bad);
            boxes.Expect("Could not create the directory", IDOK);
            Press(ID_WIZNEXT);
            EXPECT_EQ(Shown<CSetupDirPage>(), page) << bad;
        }
        // 256 bytes, of which "é" takes two: one more than the settings give back.
        SetText(PageWindow(), kIdcFolder, "/tmp/\xC3\xA9" + std::string(249, 'x'));
        // 5 bytes for "/tmp/", 2 for "é" and 249 for the x's make 256. Counted in characters it
        // would be 255 and pass, so the limit has to be measured in bytes.
        boxes.Expect("at most 255 bytes long", IDOK);
        Press(ID_WIZNEXT);
        SetText(PageWindow(), kIdcFolder, "relative/folder");
        boxes.Expect("must be a full path", IDOK);
        Press(ID_WIZNEXT);
        SetText(PageWindow(), kIdcFolder, "");
        boxes.Expect("You must specify a directory for installation", IDOK);
        Press(ID_WIZNEXT);
        EXPECT_EQ(Shown<CSetupDirPage>(), page);

        zl::test::Click(PageWindow(), kIdcBrowse);
        ASSERT_EQ(fileDialogs.requests.size(), 1u);
        EXPECT_EQ(fileDialogs.requests[0].title, "Installation Directory");
        // Neither going back nor on makes the folder: the installation does.
        Press(ID_WIZBACK);
        EXPECT_NE(Shown<CAddressPage>(), nullptr);
        EXPECT_FALSE(QDir(temp.filePath("new")).exists());
        // From the address page back to the folder page and on to the group page. Nothing waits in
        // between, so returning to the folder page must keep the chosen folder and not start a new
        // scan.
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        EXPECT_NE(Shown<CProgmanPage>(), nullptr);
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(std::string(setupInfo().installFolder), nested);
    EXPECT_FALSE(QDir(temp.filePath("new")).exists());
}

TEST_F(WizardPagesTest, GroupPageOffersTheMenuFoldersAndTakesOneFolderName)
{
    MenuGroups menu(UserMenuRoots());
    ASSERT_TRUE(menu.CreateGroup("Games"));
    // Differs from the proposed "Zephline 7.0" in case alone, so the page has to select this
    // folder rather than offer a second one beside it.
    ASSERT_TRUE(menu.CreateGroup("zephline 7.0"));
    // A folder in the record keeps the folder page from scanning, so the script can press Next
    // twice without waiting.
    CopyField(setupInfo().installFolder, temp.filePath("install").toStdString());
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CProgmanPage>(), nullptr);
        auto* groups = findControl<ComboBox>(PageWindow(), kIdcGroup);
        EXPECT_EQ(groups->GetCount(), 2);
        EXPECT_EQ(groups->GetCurSel(), groups->FindStringExact(-1, "zephline 7.0"));
        auto* shared = findControl<CheckBox>(PageWindow(), kIdcSharedGroup);
        EXPECT_TRUE(shared->isEnabled());
        EXPECT_EQ(shared->GetCheck(), 1);
        Shot("program-group");
        // A group is one folder directly in the menu. An empty name, the parent folder, a path
        // with a slash and a name with a tab character are all refused with the same message.
        for (const char* bad : {"", "..", "Games/Zephline", "Tab\there"}) {
            groups->SetWindowText(bad);
            boxes.Expect("one menu folder", IDOK);
            Press(ID_WIZNEXT);
            EXPECT_NE(Shown<CProgmanPage>(), nullptr) << bad;
        }
        // Not among the groups made above: a new name is accepted as well as one from the list.
        groups->SetWindowText("Internet");
        Press(ID_WIZNEXT);
        EXPECT_NE(Shown<CSetupTypePage>(), nullptr);
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_STREQ(setupInfo().programGroup, "Internet");
}

// Steps from the start of the e-mail-only wizard to the setup type page.
void ToSetupType(WizardTest&, const std::function<void(int)>& press)
{
    // Leaves the address, folder and group pages in turn. None of the presses waits, so the caller
    // must first put a folder in the record, or the scan would hold up the second one.
    press(ID_WIZNEXT);
    press(ID_WIZNEXT);
    press(ID_WIZNEXT);
}

// The custom page exists just while the custom type is chosen: leaving the type page adds or
// removes it. The user's choices have to outlive the page, so they are kept in the record's flags.
TEST_F(WizardPagesTest, CustomThenTypicalThenCustomKeepsTheChoices)
{
    CopyField(setupInfo().installFolder, temp.filePath("install").toStdString());
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    // The short wizard starts with the address, folder and group pages at 0 to 2, so the type page
    // is at 3.
    auto* type = static_cast<CSetupTypePage*>(sheet.GetPage(3));
    script.Then([&](QDialog*) {
        ToSetupType(*this, [&](int id) { Press(id); });
        ASSERT_EQ(Shown<CSetupTypePage>(), type);
        EXPECT_TRUE(findControl<RadioButton>(PageWindow(), kIdcComplete)->isChecked());
        Shot("install-type");
        zl::test::Click(PageWindow(), kIdcCustom);
        Press(ID_WIZNEXT);
        auto* custom = Shown<CCustomPage>();
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(sheet.GetPageIndex(custom), 4);
        CCheckListBox* list = custom->CheckList();
        // The rows in use; the empty row that ends the table is not listed.
        ASSERT_EQ(list->GetCount(), 11);
        EXPECT_EQ(Text(PageWindow(), kIdcDescription), "Zephline's object creator");
        // The middle of the entry lies beside its box, so the click only selects it. Space then
        // clears the box.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QTest::keyClick(list, Qt::Key_Space);
        EXPECT_EQ(Text(PageWindow(), kIdcDescription), "Viewer for hypertext pages");
        Shot("custom-components");
        Press(ID_WIZNEXT);
        // Clearing the box takes the custom bit out of the row's flags and leaves 3. The choice is
        // in the record from here on.
        EXPECT_EQ(setupInfo().components[2].flags, 3);

        // The first Back goes from the summary to the custom page, the second to the type page.
        Press(ID_WIZBACK);
        Press(ID_WIZBACK);
        zl::test::Click(PageWindow(), kIdcTypical);
        Press(ID_WIZNEXT);
        EXPECT_EQ(type->CustomPage(), nullptr);
        EXPECT_NE(Shown<CSummaryPage>(), nullptr);
        // Address, folder, group, type and summary: the custom page is out of the sheet.
        EXPECT_EQ(sheet.GetPageCount(), 5);

        Press(ID_WIZBACK);
        zl::test::Click(PageWindow(), kIdcCustom);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CCustomPage>(), nullptr);
        // The earlier list went with the page that was removed, so the pointer has to be fetched
        // again. The new page fills its boxes from the record, where row 2 is still cleared.
        list = Shown<CCustomPage>()->CheckList();
        EXPECT_TRUE(list->IsChecked(1));
        EXPECT_FALSE(list->IsChecked(2));
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(setupInfo().installType, kInstallCustom);
}

TEST_F(WizardPagesTest, TypicalSummaryListsRowsZeroToSixAndTheCommonFiles)
{
    SetupInfo info = InitialSetupInfo();
    info.installType = kInstallTypical;
    // Without a medium there is nothing to check the rows against, so every row that takes part is
    // listed.
    EXPECT_EQ(SummaryText(info),
              "These Zephline components will be installed.\r\n"
              "+-  Zephline Shell Extension\r\n"
              "+-  Wayfile\r\n"
              "+-  Page Viewer\r\n"
              "+-  File Mover\r\n"
              "+-  Newsreader\r\n"
              "+-  Menu Browser\r\n"
              "+-  Group Chat\r\n"
              "+-  Files common to all programs\r\n");
    // With no stack on the system the summary gets one more line, for the network protocol.
    SetTcpIpInstalled(false);
    info.installType = kInstallCustom;
    // Row 0 keeps its custom bit and is the one component left. The common files are listed
    // whatever the user chose.
    for (std::size_t row = 1; row < kComponentRows; ++row)
        info.components[row].flags &= ~kInstallCustom;
    EXPECT_EQ(SummaryText(info),
              "These Zephline components will be installed.\r\n"
              "+-  Zephline Shell Extension\r\n"
              "+-  Files common to all programs\r\n"
              "+-  TCP/IP Network Protocol\r\n");
}

TEST_F(WizardPagesTest, SummaryAndCustomListSayWhichComponentsAreNotOnTheMedium)
{
    const std::string folder = temp.filePath("medium").toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    std::string inf;
    // Each component gets its section, but row 3 alone names a file. An empty section is what
    // makes a component count as not on the medium.
    for (std::size_t row = 0; row < 11; ++row)
        inf += "[" + std::string(setupInfo().components[row].name) + "]\n" +
               (row == 3 ? "haulmark\n" : "");
    inf += "[Qunsetall]\n[Common]\n[Uninstall]\n";
    for (const auto& [name, text] : {std::pair{"zephline.inf", inf}, {"haulmark", "program"}}) {
        QFile file(QString::fromStdString(folder + "/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.c_str());
    }
    std::vector<std::string> problems;
    const std::optional<SetupMedium> medium = SetupMedium::Open(folder + "/zephline.inf",
                                                                setupInfo(), problems);
    ASSERT_TRUE(medium) << problems[0];

    SetupInfo typical = InitialSetupInfo();
    typical.installType = kInstallTypical;
    // Typical covers rows 0 to 6. Row 3 is the one the medium has, so the other six move below the
    // second heading.
    EXPECT_EQ(SummaryText(typical, &*medium),
              "These Zephline components will be installed.\r\n"
              "+-  File Mover\r\n"
              "+-  Files common to all programs\r\n"
              "\r\nThese components are not on this medium and will not be installed:\r\n"
              "+-  Zephline Shell Extension\r\n"
              "+-  Wayfile\r\n"
              "+-  Page Viewer\r\n"
              "+-  Newsreader\r\n"
              "+-  Menu Browser\r\n"
              "+-  Group Chat\r\n");

    CopyField(setupInfo().installFolder, temp.filePath("install").toStdString());
    // Set beforehand, so the type page needs no click and Next leads to the custom page.
    setupInfo().installType = kInstallCustom;
    // The pages get a pointer to the medium, which therefore has to live until DoModal returns.
    const auto pages = AddSetupPages(sheet, 1, setupInfo(), &*medium);
    script.Then([&](QDialog*) {
        ToSetupType(*this, [&](int id) { Press(id); });
        Press(ID_WIZNEXT);
        auto* custom = Shown<CCustomPage>();
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->CheckList()->GetText(0), "Zephline Shell Extension (not on this medium)");
        EXPECT_EQ(custom->CheckList()->GetText(3), "File Mover");
        Shot("custom-components-on-the-medium");
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        EXPECT_NE(Text(PageWindow(), kIdcSummary).find("not on this medium"), std::string::npos);
        Shot("summary-on-the-medium");
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

// One call to Show has to reach both the bar and the text. The label is looked for by its text
// among all labels, so the check does not depend on where it stands in the gauge.
TEST_F(WizardPagesTest, CopyGaugeShowsHowFarTheCopyHasCome)
{
    CopyGauge gauge;
    gauge.Show(2, 5);
    EXPECT_TRUE(gauge.isVisible());
    auto* bar = gauge.findChild<zl::ui::ProgressBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPos(), 2);
    EXPECT_EQ(bar->maximum(), 5);
    const QList<QLabel*> labels = gauge.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == "2 of 5 files"; }));
    SaveShot(&gauge, "copy-gauge");
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
    int paints = 0;
};

TEST_F(WizardPagesTest, CheckListTogglesByBoxZoneSpaceAndSelectAll)
{
    QWidget window;
    window.setWindowTitle("Components");
    auto* layout = new QVBoxLayout(&window);
    // The layout hands the list to the window, which deletes it; the test must not.
    auto* list = new CCheckListBox;
    layout->addWidget(list);
    for (const char* name : {"Wayfile", "Page Viewer", "Talker"})
        list->SetChecked(list->AddString(name), false);
    int toggles = 0;
    // Connected after the entries were set up, so the count starts with the user's first action.
    QObject::connect(list, &CCheckListBox::entryToggled, [&] { ++toggles; });
    window.resize(260, 120);
    window.show();
    // The positions read below come from the shown list, so the window has to be laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The heights are asked of the list, while the x positions in the clicks are fixed: 8 is on
    // the box, 40 is beside it.
    const int firstY = list->visualItemRect(list->item(0)).center().y();
    const int secondY = list->visualItemRect(list->item(1)).center().y();
    EXPECT_EQ(list->visualItemRect(list->item(0)).height(), 17);

    // On the box of an entry that is not selected: selected first, then toggled.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(8, secondY));
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_TRUE(list->IsChecked(1));
    // Beside the box: only selected.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(40, firstY));
    EXPECT_EQ(list->GetCurSel(), 0);
    EXPECT_FALSE(list->IsChecked(0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_TRUE(list->IsChecked(0));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_FALSE(list->IsChecked(0));
    // One click on a box and two presses of Space. The click beside the box changed the selection
    // and no check mark.
    EXPECT_EQ(toggles, 3);
    zl::ui::SaveShot(&window, "check-list");

    PaintCounter counter;
    list->viewport()->installEventFilter(&counter);
    // Lets paintings still due from the steps above happen now, so that those counted afterwards
    // come from Select All.
    QCoreApplication::processEvents();
    counter.paints = 0;
    // The menu opens inside the right click, so the command to choose is queued first.
    popups.Expect(kCmdSelectAll);
    QTest::mouseClick(list->viewport(), Qt::RightButton, {}, QPoint(40, firstY));
    for (int i = 0; i < list->GetCount(); ++i)
        EXPECT_TRUE(list->IsChecked(i)) << i;
    EXPECT_EQ(popups.shownItems.back(), (std::vector<std::string>{"&Select All", "&Details"}));
    // The check marks have to change on the screen too, and the repaint comes through the event
    // loop.
    EXPECT_TRUE(WaitUntil([&] { return counter.paints > 0; }));
    // Select All sets the marks without sending entryToggled, so code that listens to this signal
    // does not hear of it.
    EXPECT_EQ(toggles, 3);
    list->viewport()->removeEventFilter(&counter);
}

TEST(IpAddressTest, FourDecimalPartsOfZeroTo255Only)
{
    struct Row {
        const char* text;
        bool valid;
    };
    const Row rows[] = {
        {"192.168.10.7", true}, {"0.0.0.0", true},   {"255.255.255.255", true}, {"010.1.1.1", true},
        {"256.1.1.1", false},   {"1.2.3", false},    {"1.2.3.4.5", false},      {"1.2.3.", false},
        {".1.2.3", false},      {"1..2.3", false},   {" 1.2.3.4", false},       {"1.2.3.4 ", false},
        {"0x1.2.3.4", false},   {"-1.2.3.4", false}, {"1.2.3.4444", false},     {"", false},
        {"192.168.10.", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsIpv4Address(row.text), row.valid) << row.text;
    // A start is one to three parts, with or without a dot after the last. Text with four parts is
    // no start, even when its last part is too large, as in 192.168.10.300.
    for (const char* start : {"192.168.10.", "192.168.10", "10", "10.1."})
        EXPECT_TRUE(IsIpv4AddressStart(start)) << start;
    for (const char* other :
         {"", "192.168.10.7", "192.168.10.300", "1..2", ".1", "a.b", "1.2.3.4."})
        EXPECT_FALSE(IsIpv4AddressStart(other)) << other;
    // The prefix runs up to the last dot and includes it. Text without a dot comes back whole.
    EXPECT_EQ(AddressPrefix("192.168.10.7"), "192.168.10.");
    EXPECT_EQ(AddressPrefix("localhost"), "localhost");
    EXPECT_EQ(AddressPrefix(""), "");
}

// Goes through the three network pages that appear when the system has no TCP/IP stack, first with
// a fixed address and then back again with DHCP.
TEST_F(WizardPagesTest, TcpIpPagesFollowTheSetupTypeWithoutAStack)
{
    SetTcpIpInstalled(false);
    CopyField(setupInfo().installFolder, temp.filePath("install").toStdString());
    const auto pages = AddSetupPages(sheet, 1, setupInfo());
    script.Then([&](QDialog*) {
        ToSetupType(*this, [&](int id) { Press(id); });
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CIpAddrPage>(), nullptr);
        // The network pages follow the type page at 3: the IP page at 4, this one at 5 and the
        // gateway page at 6, with the summary after them.
        EXPECT_NE(dynamic_cast<CDnsAddrPage*>(sheet.GetPage(5)), nullptr);
        EXPECT_NE(dynamic_cast<CGatewayPage*>(sheet.GetPage(6)), nullptr);
        EXPECT_EQ(Text(PageWindow(), kIdcSubnetMask), "255.255.255.0");
        EXPECT_EQ(findControl<CheckBox>(PageWindow(), kIdcUseDhcp)->GetCheck(), 1);
        Shot("ip-address");
        // DHCP is on at first, so this click turns it off and makes the address and mask required.
        zl::test::Click(PageWindow(), kIdcUseDhcp);
        boxes.Expect("You must specify an IP address", IDOK);
        Press(ID_WIZNEXT);
        SetText(PageWindow(), kIdcIpAddress, "192.168.10.300");
        boxes.Expect("is not an IP address", IDOK);
        Press(ID_WIZNEXT);
        // The address is now good, so the next message is about the mask: the page reports one
        // fault at a time.
        SetText(PageWindow(), kIdcIpAddress, "192.168.10.7");
        SetText(PageWindow(), kIdcSubnetMask, "");
        boxes.Expect("You must specify a Subnet Mask", IDOK);
        Press(ID_WIZNEXT);
        EXPECT_NE(Shown<CIpAddrPage>(), nullptr);
        // Not the proposed mask, so the check at the end shows that the typed one was stored.
        SetText(PageWindow(), kIdcSubnetMask, "255.255.0.0");
        Press(ID_WIZNEXT);

        ASSERT_NE(Shown<CDnsAddrPage>(), nullptr);
        EXPECT_EQ(Text(PageWindow(), kIdcDns), "192.168.10.");
        EXPECT_EQ(Text(PageWindow(), kIdcAltDns), "");
        Shot("domain-name-server");
        // Three good parts are the start of an address, so this gets a message of its own and not
        // the one for 192.168.10.300.
        SetText(PageWindow(), kIdcAltDns, "192.168.10");
        boxes.Expect("\"192.168.10\" is an incomplete IP address", IDOK);
        Press(ID_WIZNEXT);
        SetText(PageWindow(), kIdcAltDns, "");
        SetText(PageWindow(), kIdcDns, "192.168.10.1");
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CGatewayPage>(), nullptr);
        EXPECT_EQ(Text(PageWindow(), kIdcGateway), "192.168.10.");
        Shot("internet-gateway");
        // The page's own proposal, left as it is, is no address and no fault.
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        // The untouched "192.168.10." is stored as no gateway at all.
        EXPECT_STREQ(setupInfo().tcpIp.gateway, "");
        Press(ID_WIZBACK);
        SetText(PageWindow(), kIdcGateway, "192.168.10.254");
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);

        // With DHCP the IP page needs no address.
        Press(ID_WIZBACK);
        // Three presses lead from the summary past the gateway and name server pages to the IP
        // page.
        Press(ID_WIZBACK);
        Press(ID_WIZBACK);
        ASSERT_NE(Shown<CIpAddrPage>(), nullptr);
        zl::test::Click(PageWindow(), kIdcUseDhcp);
        SetText(PageWindow(), kIdcIpAddress, "");
        // No box is expected for these three presses: DHCP accepts the empty address, and the
        // other two pages still hold the addresses typed before.
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        Press(ID_WIZNEXT);
        ASSERT_NE(Shown<CSummaryPage>(), nullptr);
        // The control gives its lines back with "\n" alone, while SummaryText writes "\r\n", so
        // the search text has no "\r".
        EXPECT_NE(Text(PageWindow(), kIdcSummary).find("+-  TCP/IP Network Protocol\n"),
                  std::string::npos);
        Shot("summary-with-tcpip");
        Press(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    const TcpIpSettings& tcpIp = setupInfo().tcpIp;
    EXPECT_EQ(tcpIp.useDhcp, 1);
    // The field was emptied while DHCP was on, yet the address stored earlier is still here: the
    // empty text did not replace it.
    EXPECT_STREQ(tcpIp.ipAddress, "192.168.10.7");
    EXPECT_STREQ(tcpIp.subnetMask, "255.255.0.0");
    EXPECT_STREQ(tcpIp.dnsServer, "192.168.10.1");
    EXPECT_STREQ(tcpIp.gateway, "192.168.10.254");
}

}  // namespace

}  // namespace zl::setup
