/*
 * Runs the modem setup page inside a real property sheet, with fakes for the dial store,
 * telephony, message boxes and port prober. A test first fills the store and the fake telephony,
 * then Run shows the sheet, lets a step work on it and closes it with a button, and the test reads
 * back what was saved. Windows are modal, so the step for a dialog is queued before the call or
 * click that opens it, and queued steps are used in order. Most checks compare three things: the
 * list on the page, the records in the store and the ActiveModem setting.
 */
#include "dialing/dialing_ids.h"
#include "dialing/pp_locate.h"
#include "dialing/pp_modset.h"
#include "dialing/settings/dial_settings.h"
#include "dialing/setup.h"
#include "dialing/store/dial_functions.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/dialing/fake_dial_store.h"
#include "tests/dialing/fake_port_prober.h"
#include "tests/dialing/fake_telephony.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace zl::dialing;

// Builds a record that can both fax and send data, so neither application type rules it out. A
// tapiLine of 0 means a modem of the user's own; any other value makes it a telephony modem with
// that permanent line id.
CModemData Modem(std::string name, int id, std::uint32_t tapiLine = 0)
{
    CModemData modem;
    modem.name = std::move(name);
    modem.id = id;
    modem.tapiModem = tapiLine != 0 ? 1 : 0;
    modem.tapiPermanentLineId = tapiLine;
    modem.fax.faxCapable = 1;
    modem.data.dataCapable = 1;
    return modem;
}

// The page is declared last, so it is destroyed before the fakes it works with. Google Test
// constructs these members before it calls SetUp, so constructing the page comes before this
// test's qtApp() call.
class ModemSetupTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    // Record i goes to index i, and the count is what makes the records visible to Stored().
    // nextId should lie above the ids used, because new modems are numbered from it.
    void StoreModems(const std::vector<CModemData>& modems, int nextId)
    {
        for (std::size_t i = 0; i < modems.size(); ++i)
            StoreModem(static_cast<int>(i), &modems[i]);
        SetModemCount(static_cast<int>(modems.size()));
        SetNextModemId(nextId);
    }
    // Uses EXPECT rather than ASSERT because a fatal assertion cannot be used in a function that
    // returns a value. Callers therefore check the size before they index the result.
    std::vector<CModemData> Stored()
    {
        std::vector<CModemData> modems(static_cast<std::size_t>(GetModemCount()));
        for (std::size_t i = 0; i < modems.size(); ++i)
            EXPECT_TRUE(GetModem(static_cast<int>(i), &modems[i]));
        return modems;
    }
    // Shows the page as the only one in a sheet and blocks until the sheet closes. The options are
    // set before the sheet exists, since they decide what the page shows when it opens. By default
    // this is a fax application without telephony dialing, ended with OK, so whatever the step
    // changed is saved.
    int Run(std::function<void(QDialog*)> step, std::uint16_t type = kFaxApplication,
            std::uint32_t flags = 0, int button = zl::ui::IDOK)
    {
        page.SetOptions(type, flags);
        zl::ui::CVrelPropertySheet sheet("Modem Setup");
        sheet.AddPage(&page);
        // The button is clicked after the step returns. An ASSERT that fails inside the step
        // leaves only the step, so the sheet still closes and DoModal still returns.
        script.Then([step, button](QDialog* window) {
            step(window);
            zl::test::Click(window, button);
        });
        return sheet.DoModal();
    }
    // The control is looked up at each call instead of being kept, because a test may show the
    // same page in more than one sheet.
    QTreeWidget* List() { return page.GetDlgItem<QTreeWidget>(IDC_MODEM_LIST); }
    // Gives the names in the order shown, so a comparison with it checks the sorting as well as
    // the contents.
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < List()->topLevelItemCount(); ++i)
            names.push_back(List()->topLevelItem(i)->text(0).toStdString());
        return names;
    }

    zl::test::FakeDialStore store;
    zl::test::FakeTelephony telephony;
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
    zl::test::FakePortProber ports{{"COM1", "COM2"}};
    CPPModemSetup page;
};

TEST_F(ModemSetupTest, InstalledModemsJoinTheListOnceByLineIdOrHardwareId)
{
    telephony.available = true;
    telephony.modems = {{"Known USB modem", "USB\\VID_0803&PID_3095", 11},
                        {"Office modem", "usb\\vid_0baf&pid_0303", 12},
                        {"Second office modem", "USB\\VID_0BAF&PID_0303", 13}};
    StoreModems({Modem("Known USB modem", 1, 11), Modem("Serial", 2)}, 3);
    Run([&](QDialog*) {
        EXPECT_EQ(Names(), (std::vector<std::string>{"Known USB modem", "Office modem",
                                                     "Second office modem", "Serial"}));
        // Run passes no kUseTelephonyDialing here, so there is no choice of an active modem, and
        // the save below neither warns nor writes the setting.
        EXPECT_FALSE(page.GetDlgItem(IDC_MODEM_SET_ACTIVE)->isVisible());
    });
    const std::vector<CModemData> saved = Stored();
    ASSERT_EQ(saved.size(), 4u);
    // New modems take ids from the stored next id: 3 for the first office modem, 4 for the second,
    // which leaves 5. The records are saved in the order of the list, so the new ones stand
    // between the two old ones.
    EXPECT_EQ(saved[1].id, 3);
    EXPECT_EQ(saved[1].tapiPermanentLineId, 12u);
    EXPECT_EQ(saved[1].tapiModem, 1);
    EXPECT_EQ(saved[1].modelName, "USR5637");
    EXPECT_EQ(saved[2].id, 4);
    EXPECT_EQ(GetNextModemId(), 5);
    EXPECT_TRUE(boxes.shown.empty());  // no active modem to warn about
    std::uint32_t active = 0;
    EXPECT_FALSE(ReadDwordSetting("ActiveModem", &active));
    // Only a lower bound: the test needs telephony to be released, not a certain number of times.
    EXPECT_GE(telephony.shutdowns, 1);
}

// Telephony is not available when the page opens, so the list starts with the stored modem alone
// and is filled up while the sheet is open.
TEST_F(ModemSetupTest, ModemsOfATelephonyThatAnswersLateJoinTheOpenList)
{
    StoreModems({Modem("Serial", 1)}, 2);
    Run([&](QDialog*) {
        EXPECT_EQ(Names(), std::vector<std::string>{"Serial"});
        // The modems must be set before Answer(), which is what makes the page look at them.
        telephony.modems = {{"Office modem", "USB\\VID_0BAF&PID_0303", 12}};
        telephony.Answer();
        EXPECT_EQ(Names(), (std::vector<std::string>{"Office modem", "Serial"}));
        telephony.Answer();  // a second answer with the same modems adds nothing
        EXPECT_EQ(Names().size(), 2u);
    });
    const std::vector<CModemData> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].tapiPermanentLineId, 12u);
    // The late modem sorts before "Serial" and is saved at index 0, yet it has the later id 2.
    // Position and id are independent.
    EXPECT_EQ(saved[0].id, 2);
}

// A hardware id that matches no model opens a wizard while the page is still filling its list. The
// wizard's step is therefore queued before Run queues the step of the sheet.
TEST_F(ModemSetupTest, UnknownModemIsIdentifiedByTheUserOrLeftOut)
{
    telephony.available = true;
    telephony.modems = {{"Mystery modem", "PCI\\VEN_1234", 21}};
    script.Then([](QDialog* wizard) {
        EXPECT_EQ(wizard->windowTitle(), "Identify Modem:  Mystery modem");
        // Finish is clicked without choosing anything, so the preselected model is taken.
        zl::test::Click(wizard, zl::ui::ID_WIZFINISH);
    });
    Run([&](QDialog* window) {
        EXPECT_EQ(Names(), std::vector<std::string>{"Mystery modem"});
        // Identifying the modem already counts as a change, although nothing on the page itself
        // was touched.
        EXPECT_TRUE(zl::ui::findControl(window, zl::ui::ID_APPLY_NOW)->isEnabled());
    });
    EXPECT_EQ(boxes.beeps, std::vector<unsigned>{zl::ui::MB_ICONQUESTION});
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].modelName, "Standard 2400");  // the first model offered

    // The store is emptied while telephony still reports the same modem, so the question comes
    // again. This time it is cancelled, and the modem is neither listed nor saved.
    StoreModems({}, 1);
    SetModemCount(0);
    script.Then([](QDialog* wizard) { zl::test::Click(wizard, zl::ui::IDCANCEL); });
    Run([&](QDialog*) { EXPECT_TRUE(Names().empty()); });
    EXPECT_EQ(GetModemCount(), 0);
}

TEST_F(ModemSetupTest, ModemTelephonyNoLongerHasStaysListedAndCanBeRemoved)
{
    telephony.available = true;
    StoreModems({Modem("Unplugged", 1, 31), Modem("serial", 2)}, 3);
    Run([&](QDialog* window) {
        // By character code "U" (85) would come before "s" (115) and put "Unplugged" first;
        // ignoring case puts "serial" first.
        ASSERT_EQ(Names(), (std::vector<std::string>{"serial", "Unplugged"}));  // case ignored
        List()->setCurrentItem(List()->topLevelItem(1));
        EXPECT_TRUE(page.GetDlgItem(IDC_MODEM_REMOVE)->isEnabled());
        zl::test::Click(window, IDC_MODEM_REMOVE);
        EXPECT_EQ(Names(), std::vector<std::string>{"serial"});
    });
    EXPECT_EQ(Stored().size(), 1u);
}

// A data application is offered three kinds of device where a fax application gets two. Choosing
// Winsock opens no wizard and adds no modem.
TEST_F(ModemSetupTest, DataApplicationOffersThreeKindsAndWinsockChangesNothing)
{
    StoreModems({Modem("Serial", 1)}, 2);
    Run(
        [&](QDialog* window) {
            // Queued before the click on Add, because that click does not return until the dialog
            // it opens has been closed.
            script.Then([](QDialog* dialog) {
                auto* kinds = zl::ui::findControl<zl::ui::ListBox>(dialog, IDC_ADD_DEVICE_LIST);
                ASSERT_EQ(kinds->GetCount(), 3);
                EXPECT_EQ(kinds->GetText(kinds->GetCurSel()), "Standard com port modem");
                kinds->SetCurSel(kinds->FindStringExact(-1, "Winsock"));
                zl::test::Click(dialog, zl::ui::IDOK);
            });
            zl::test::Click(window, IDC_MODEM_ADD);
            EXPECT_EQ(Names(), std::vector<std::string>{"Serial"});
        },
        kDataApplication);
    EXPECT_EQ(GetModemCount(), 1);
}

TEST_F(ModemSetupTest, AddThroughTheWizardAndTheControlPanelThatIsNotThere)
{
    Run([&](QDialog* window) {
        // One click on Add opens two dialogs, one after the other: the list of kinds and then the
        // wizard. Both steps have to be waiting before the click.
        script.Then([](QDialog* dialog) {
            auto* kinds = zl::ui::findControl<zl::ui::ListBox>(dialog, IDC_ADD_DEVICE_LIST);
            EXPECT_EQ(kinds->GetCount(), 2);
            zl::test::Click(dialog, zl::ui::IDOK);  // a modem on a serial port
        });
        script.Then([](QDialog* wizard) {
            zl::test::Click(wizard, zl::ui::ID_WIZNEXT);
            zl::test::Click(wizard, zl::ui::ID_WIZFINISH);
        });
        zl::test::Click(window, IDC_MODEM_ADD);
        EXPECT_EQ(Names(), std::vector<std::string>{"Standard 2400 bps Modem"});

        script.Then([](QDialog* dialog) {
            auto* kinds = zl::ui::findControl<zl::ui::ListBox>(dialog, IDC_ADD_DEVICE_LIST);
            kinds->SetCurSel(kinds->FindStringExact(-1, "Tapi modem"));
            zl::test::Click(dialog, zl::ui::IDOK);
        });
        // The box appears during the click below, so its answer must be ready by then. After it
        // the page adds nothing, which is why one modem is saved at the end.
        boxes.Expect("Modems are found by ModemManager", zl::ui::IDOK);
        zl::test::Click(window, IDC_MODEM_ADD);
        EXPECT_TRUE(boxes.AllUsed());
    });
    const std::vector<CModemData> saved = Stored();
    ASSERT_EQ(saved.size(), 1u);
    // COM1 is the first port of the fake prober and was never chosen by hand. The id is 1 because
    // nothing was stored before and numbering starts there.
    EXPECT_EQ(saved[0].port, "COM1");
    EXPECT_EQ(saved[0].id, 1);
}

// The setting names id 9 while only id 1 is stored. The page shows an empty active name, warns
// when it is saved, and replaces the stale id with 0.
TEST_F(ModemSetupTest, ActiveModemThatIsGoneWarnsOnSave)
{
    WriteDwordSetting("ActiveModem", 9);
    StoreModems({Modem("Serial", 1)}, 2);
    boxes.Expect("Warning: No active modem selected!", zl::ui::IDOK);
    Run(
        [&](QDialog*) {
            EXPECT_TRUE(page.GetDlgItem(IDC_MODEM_SET_ACTIVE)->isVisible());
            EXPECT_EQ(page.GetDlgItem<zl::ui::Edit>(IDC_MODEM_ACTIVE_NAME)->GetWindowText(), "");
        },
        kFaxApplication, kUseTelephonyDialing);
    EXPECT_TRUE(boxes.AllUsed());
    // Starts at 7 so that the 0 checked below must have come from the setting and cannot be left
    // over from this line.
    std::uint32_t active = 7;
    ASSERT_TRUE(ReadDwordSetting("ActiveModem", &active));
    EXPECT_EQ(active, 0u);
}

// Covers both halves of the rule: a modem of the user's own can be removed but not made active
// here, while one that telephony reports can be made active but not removed.
TEST_F(ModemSetupTest, RemovingTheActiveModemAsksAndNoKeepsIt)
{
    telephony.available = true;
    telephony.modems = {{"Fax line", "USB\\VID_0803&PID_3095", 41}};
    StoreModems({Modem("Fax line", 1, 41), Modem("Serial", 2)}, 3);
    WriteDwordSetting("ActiveModem", 2);
    Run(
        [&](QDialog* window) {
            EXPECT_EQ(page.GetDlgItem<zl::ui::Edit>(IDC_MODEM_ACTIVE_NAME)->GetWindowText(),
                      "Serial");
            EXPECT_FALSE(
                page.GetDlgItem(IDC_MODEM_SET_ACTIVE)->isEnabled());  // not a telephony modem
            // No list item has been picked yet. The question shows that the page opened with the
            // active modem, "Serial", as the current item.
            boxes.Expect("You are removing the active modem", zl::ui::IDNO);
            zl::test::Click(window, IDC_MODEM_REMOVE);
            EXPECT_EQ(Names().size(), 2u);
            List()->setCurrentItem(List()->topLevelItem(0));
            EXPECT_FALSE(page.GetDlgItem(IDC_MODEM_REMOVE)->isEnabled());  // installed: telephony's
            zl::test::Click(window, IDC_MODEM_SET_ACTIVE);
            EXPECT_EQ(page.GetDlgItem<zl::ui::Edit>(IDC_MODEM_ACTIVE_NAME)->GetWindowText(),
                      "Fax line");
        },
        kFaxApplication, kUseTelephonyDialing);
    std::uint32_t active = 0;
    ASSERT_TRUE(ReadDwordSetting("ActiveModem", &active));
    // The setting holds the modem's own id. For "Fax line" that is 1, not its list position 0 or
    // its line id 41.
    EXPECT_EQ(active, 1u);
}

// Puts both pages in one sheet and adds a modem that is not saved yet. The modem page then holds
// two modems, but the location page offers only those that can fax.
TEST_F(ModemSetupTest, LocationPageOffersTheModemPagesList)
{
    StoreModems({Modem("Serial", 1)}, 2);
    CPPLocationSetup location;
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&location);
    sheet.AddPage(&page);
    script.Then([&](QDialog* window) {
        // The modem page must be the active one before its Add button can be used.
        sheet.SetActivePage(1);
        script.Then([](QDialog* dialog) { zl::test::Click(dialog, zl::ui::IDOK); });
        script.Then([](QDialog* wizard) {
            zl::test::Click(wizard, zl::ui::ID_WIZNEXT);
            zl::test::Click(wizard, zl::ui::ID_WIZFINISH);
        });
        zl::test::Click(window, IDC_MODEM_ADD);
        // The combo box is looked at only after returning to the location page, once the new modem
        // is in the list.
        sheet.SetActivePage(0);
        auto* modems = location.GetDlgItem<zl::ui::ComboBox>(IDC_LOCATION_MODEM);
        EXPECT_EQ(modems->GetCount(), 1);  // the 2400 bps modem has no fax part
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
}

// Reads the tab titles from left to right. The window must contain a QTabWidget.
std::vector<std::string> TabTexts(QDialog* window)
{
    std::vector<std::string> texts;
    auto* tabs = window->findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i)
        texts.push_back(tabs->tabText(i).toStdString());
    return texts;
}

// Which pages appear depends on the application type and on whose modem it is. For a fax
// application the user's own modem gets General and Fax, a telephony modem only Fax. For a data
// application the own modem gets Data, and the telephony modem is handed to telephony's dialog.
TEST_F(ModemSetupTest, PropertiesShowThePagesOfTheApplicationType)
{
    telephony.available = true;
    telephony.modems = {{"Line modem", "USB\\VID_0803&PID_3095", 61}};
    StoreModems({Modem("Line modem", 1, 61), Modem("Own modem", 2)}, 3);
    // Selects by name, so the steps do not depend on the sort order. A name that is not in the
    // list leaves the selection as it was.
    const auto select = [&](const char* name) {
        for (int i = 0; i < List()->topLevelItemCount(); ++i) {
            if (List()->topLevelItem(i)->text(0) == name)
                List()->setCurrentItem(List()->topLevelItem(i));
        }
    };
    Run([&](QDialog* window) {
        select("Own modem");
        script.Then([](QDialog* sheet) {
            EXPECT_EQ(sheet->windowTitle(), "Properties for: Own modem");
            EXPECT_EQ(TabTexts(sheet), (std::vector<std::string>{"General", "Fax"}));
            zl::test::Click(sheet, zl::ui::IDOK);
        });
        zl::test::Click(window, IDC_MODEM_PROPERTIES);
        // Accepting the properties counts as a change to the page, even though no value was
        // edited.
        EXPECT_TRUE(zl::ui::findControl(window, zl::ui::ID_APPLY_NOW)->isEnabled());
        select("Line modem");
        script.Then([](QDialog* sheet) {
            EXPECT_EQ(TabTexts(sheet), std::vector<std::string>{"Fax"});
            zl::test::Click(sheet, zl::ui::IDCANCEL);
        });
        zl::test::Click(window, IDC_MODEM_PROPERTIES);
    });
    EXPECT_TRUE(script.AllUsed());

    // Run always shows the fixture's page, so the data application gets a page and sheet of its
    // own. The first sheet was accepted, so the store still holds both modems.
    CPPModemSetup dataPage;
    dataPage.SetOptions(kDataApplication, 0);
    zl::ui::CVrelPropertySheet sheet("Modem Setup");
    sheet.AddPage(&dataPage);
    script.Then([&](QDialog* window) {
        auto* list = dataPage.GetDlgItem<QTreeWidget>(IDC_MODEM_LIST);
        list->setCurrentItem(list->topLevelItem(0));  // "Line modem": telephony's own dialog
        zl::test::Click(window, IDC_MODEM_PROPERTIES);
        // No step is queued for this click, because the fake only records the call. It records 0,
        // not the line id 61.
        EXPECT_EQ(telephony.configured, std::vector<long>{0});
        list->setCurrentItem(list->topLevelItem(1));
        script.Then([](QDialog* properties) {
            EXPECT_EQ(TabTexts(properties), std::vector<std::string>{"Data"});
            zl::test::Click(properties, zl::ui::IDCANCEL);
        });
        zl::test::Click(window, IDC_MODEM_PROPERTIES);
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    sheet.DoModal();
    EXPECT_TRUE(script.AllUsed());
}

TEST_F(ModemSetupTest, SavesAPicture)
{
    // A folder chosen in the environment is kept; the default is set only when the variable is
    // missing or empty.
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    telephony.available = true;
    telephony.modems = {{"USB Fax Modem", "USB\\VID_0803&PID_3095", 51}};
    StoreModems({Modem("USB Fax Modem", 1, 51), Modem("Sportster 33600 Fax", 2)}, 3);
    WriteDwordSetting("ActiveModem", 1);
    // Ends with Cancel, since only the picture matters and nothing needs saving.
    Run([&](QDialog* window) { EXPECT_FALSE(zl::ui::SaveShot(window, "modem-list").empty()); },
        kFaxApplication, kUseTelephonyDialing, zl::ui::IDCANCEL);
}

TEST_F(ModemSetupTest, EntryFunctionsShowTheModemPage)
{
    script.Then([](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "Modem Setup");
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    // The cast picks the overload that takes a window; the other one takes a property sheet, as
    // further down.
    doModemSetup(static_cast<QWidget*>(nullptr), kFaxApplication, 0);
    script.Then([](QDialog* window) {
        auto* tabs = window->findChild<QTabWidget*>();
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(2), "Modems");
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    doDialingModemSetup(static_cast<QWidget*>(nullptr));
    // The host sheet starts without pages. The modem page is put in for the time it is shown and
    // taken out again, which leaves the count at 0.
    zl::ui::CVrelPropertySheet host("Host");
    script.Then([](QDialog* window) { zl::test::Click(window, zl::ui::IDCANCEL); });
    doModemSetup(&host, kFaxApplication, 0);
    EXPECT_EQ(host.GetPageCount(), 0);
    EXPECT_TRUE(script.AllUsed());
}

}  // namespace
