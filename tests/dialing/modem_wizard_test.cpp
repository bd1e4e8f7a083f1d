/*
 * Checks the way from the modem database to a new modem: looking up vendors, models and hardware
 * ids, copying a model's data into a record, and the two wizard pages that let the user choose.
 * The model id ties these together: a hardware match returns it, ExtractModemData takes it, and
 * the selection page hands it to the port page, which shows the name. The path of the database
 * file is shared by all CModemDatabase objects, so a test that changes it must have it reset
 * afterwards.
 */
#include "dialing/dialing_ids.h"
#include "dialing/extract_modem_data.h"
#include "dialing/modemdb/modem_database.h"
#include "dialing/wz_modem_port.h"
#include "dialing/wz_modem_selection.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/dialing/fake_port_prober.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace {

using namespace zl::dialing;
using zl::ui::ListBox;

// Model id in the modem database, both returned by a hardware match and accepted by
// ExtractModemData.
constexpr std::uint16_t kUsr5637 = 304;

TEST(ModemDatabase, VendorsModelsAndHardwareIds)
{
    CModemDatabase db;
    ASSERT_TRUE(db.Open());
    // Each enumeration is started by its Init call and then gives one entry per call until it
    // returns false.
    ASSERT_TRUE(db.EnumVendorsInit(0));
    std::string name;
    std::uint16_t vendor = 0;
    int vendors = 0;
    while (db.EnumVendors(&name, &vendor))
        ++vendors;
    // A lower bound, so vendors may be added to the database without touching this test. The
    // models of vendor 3 are counted exactly.
    EXPECT_GE(vendors, 5);
    ASSERT_TRUE(db.EnumModemsInit(3));
    std::uint16_t model = 0;
    std::vector<std::uint16_t> models;
    while (db.EnumModems(&name, &model))
        models.push_back(model);
    EXPECT_EQ(models.size(), 5u);
    // These objects are matched without a call to Open first. Case does not matter in the hardware
    // id, and 0 means that no model matched.
    EXPECT_EQ(CModemDatabase().MatchHardwareID("usb\\vid_0baf&pid_0303"), kUsr5637);
    EXPECT_EQ(CModemDatabase().MatchHardwareID("USB\\VID_0572&PID_1328"), 1000);
    EXPECT_EQ(CModemDatabase().MatchHardwareID("USB\\VID_FFFF&PID_0001"), 0);
}

// The id, port and volume are set beforehand to show that they survive: the function fills in what
// the model defines and leaves the user's own values alone.
TEST(ExtractModemData, TakesWhatTheModelHasAndLeavesTheRest)
{
    CModemData modem;
    modem.id = 7;
    modem.port = "COM2";
    modem.volume = 2;
    ExtractModemData(kUsr5637, &modem);
    EXPECT_EQ(modem.name, "USR5637 56K USB Faxmodem");
    EXPECT_EQ(modem.modelName, "USR5637");
    EXPECT_EQ(modem.fax.faxCapable, 1);
    EXPECT_EQ(modem.fax.init, "AT+FCLASS=2.0");
    EXPECT_EQ(modem.fax.speedCount, 5);
    // The model has five speeds, and the count, its copy and the highest index all come out as 5.
    EXPECT_EQ(modem.fax.maxSpeedIndex, 5);
    EXPECT_EQ(modem.fax.speedCountCopy, 5);
    EXPECT_EQ(modem.fax.speedsKnown, 1);
    EXPECT_EQ(modem.data.dataCapable, 1);
    EXPECT_EQ(modem.data.init[0], "AT&F1");
    EXPECT_EQ(modem.data.hardwareHandshaking, 1);
    EXPECT_EQ(modem.voiceCapable, 1);
    EXPECT_EQ(modem.id, 7);
    EXPECT_EQ(modem.port, "COM2");
    EXPECT_EQ(modem.volume, 2);

    // The name is filled in even for a model like this one. Both capability flags are 0, which
    // later keeps such a modem out of the location page's choice of fax modems.
    CModemData plain;
    ExtractModemData(100, &plain);  // a 2400 bps modem: no data or fax record
    EXPECT_EQ(plain.name, "Standard 2400 bps Modem");
    EXPECT_EQ(plain.fax.faxCapable, 0);
    EXPECT_EQ(plain.data.dataCapable, 0);
}

class ModemWizardTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    // Resets the shared path even when a test fails halfway. Otherwise the tests that run after
    // the one with the missing file would find no models either.
    void TearDown() override { CModemDatabase::SetFilePath({}); }
    zl::test::ModalScript script;
    // Deliberately out of order, so that the list on the port page shows whether it sorts the
    // names.
    zl::test::FakePortProber ports{{"COM3", "COM1"}};
};

// Follows both choices through the wizard. Choosing a vendor must refill the models and select the
// first one, and the chosen port must be readable once the wizard has finished.
TEST_F(ModemWizardTest, AnotherManufacturerTakesItsFirstModelAndThePortIsTakenOnFinish)
{
    CWizModemSelection selection;
    CWizModemPort port;
    zl::ui::CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&selection);
    wizard.AddPage(&port);
    script.Then([&](QDialog* window) {
        auto* vendors = selection.GetDlgItem<ListBox>(IDC_WIZ_VENDORS);
        // A real key press needs the focus. It changes the selection the way a user would, so the
        // page reacts to it and moves on to the new vendor's first model, 200.
        vendors->setFocus();
        QTest::keyClick(vendors, Qt::Key_Down);  // Hayes
        EXPECT_EQ(vendors->GetText(vendors->GetCurSel()), "Hayes");
        EXPECT_EQ(selection.ModelId(), 200);
        zl::test::Click(window, zl::ui::ID_WIZNEXT);
        EXPECT_EQ(port.GetDlgItem<zl::ui::Edit>(IDC_WIZ_MODEL_NAME)->GetWindowText(),
                  "Hayes Smartmodem 2400");
        EXPECT_FALSE(port.GetDlgItem<QLabel>(IDC_WIZ_PICTURE)->pixmap().isNull());
        auto* list = port.GetDlgItem<ListBox>(IDC_WIZ_PORTS);
        // The prober reported COM3 first, but the list starts with COM1. One press of Down
        // therefore leads to COM3, the port expected at the end.
        EXPECT_EQ(list->GetText(0), "COM1");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        zl::test::Click(window, zl::ui::ID_WIZFINISH);
    });
    // DoModal returns 1 after Finish and 0 after Cancel.
    EXPECT_EQ(wizard.DoModal(), 1);
    // Read after the window has closed: the pages keep their results for the caller.
    EXPECT_EQ(selection.ModelId(), 200);
    EXPECT_EQ(port.Port(), "COM3");
}

TEST_F(ModemWizardTest, GoingBackForAnotherModelShowsItsName)
{
    CWizModemSelection selection;
    CWizModemPort port;
    zl::ui::CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&selection);
    wizard.AddPage(&port);
    script.Then([&](QDialog* window) {
        // This first visit fills the port page with the name of the first model. Without it the
        // test could not show that the name is renewed on every visit and not just on the first.
        zl::test::Click(window, zl::ui::ID_WIZNEXT);
        zl::test::Click(window, zl::ui::ID_WIZBACK);
        auto* models = selection.GetDlgItem<ListBox>(IDC_WIZ_MODELS);
        models->setFocus();
        QTest::keyClick(models, Qt::Key_Down);
        zl::test::Click(window, zl::ui::ID_WIZNEXT);
        EXPECT_EQ(port.GetDlgItem<zl::ui::Edit>(IDC_WIZ_MODEL_NAME)->GetWindowText(),
                  "Standard 9600 bps Modem");
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), 0);
}

TEST_F(ModemWizardTest, MissingDatabaseIsToldAndTheWizardCannotGoOn)
{
    // Must be set before the wizard is shown, since the selection page reads the database as it
    // opens.
    CModemDatabase::SetFilePath("/nonexistent/modems.dat");
    zl::test::FakeMessageBoxes boxes;
    boxes.Expect("The modem database", zl::ui::IDOK);
    // The text given here replaces nothing the user can choose; it only has to appear as the
    // prompt, even when the lists are empty.
    CWizModemSelection selection("Please select the closest match.");
    CWizModemPort port;
    zl::ui::CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&selection);
    wizard.AddPage(&port);
    script.Then([&](QDialog* window) {
        EXPECT_EQ(selection.GetDlgItem<ListBox>(IDC_WIZ_VENDORS)->GetCount(), 0);
        EXPECT_EQ(selection.GetDlgItem<ListBox>(IDC_WIZ_MODELS)->GetCount(), 0);
        EXPECT_EQ(selection.GetDlgItem<QLabel>(IDC_WIZ_PROMPT)->text(),
                  "Please select the closest match.");
        // Without a model there is nothing to install, so Cancel is the only way out and ModelId()
        // stays 0.
        EXPECT_FALSE(zl::ui::findControl(window, zl::ui::ID_WIZNEXT)->isEnabled());
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), 0);
    EXPECT_TRUE(boxes.AllUsed());
    EXPECT_EQ(selection.ModelId(), 0);
}

// Unlike a missing model, a missing port does not hold the wizard up: Finish works and the port is
// simply empty.
TEST_F(ModemWizardTest, NoPortsGiveAnEmptyListAndAnEmptyPort)
{
    ports.ports.clear();
    CWizModemSelection selection;
    CWizModemPort port;
    zl::ui::CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&selection);
    wizard.AddPage(&port);
    script.Then([&](QDialog* window) {
        zl::test::Click(window, zl::ui::ID_WIZNEXT);
        EXPECT_EQ(port.GetDlgItem<ListBox>(IDC_WIZ_PORTS)->GetCount(), 0);
        zl::test::Click(window, zl::ui::ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    EXPECT_EQ(port.Port(), "");
}

TEST_F(ModemWizardTest, SavesPictures)
{
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    // Marks COM3 as a port that needs permission, so that the second picture is taken in that
    // state.
    ports.needingPermission = {"COM3"};
    CWizModemSelection selection;
    CWizModemPort port;
    zl::ui::CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&selection);
    wizard.AddPage(&port);
    script.Then([&](QDialog* window) {
        EXPECT_FALSE(zl::ui::SaveShot(window, "wizard-modem-selection").empty());
        zl::test::Click(window, zl::ui::ID_WIZNEXT);
        EXPECT_FALSE(zl::ui::SaveShot(window, "wizard-modem-port").empty());
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    wizard.DoModal();
}

}  // namespace
