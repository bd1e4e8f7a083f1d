/*
 * Runs the modem property pages in modal sheets and checks how their controls map to the modem
 * record, then tests the serial port functions beneath them. The pages take a pointer to the
 * caller's record and write to it when the sheet is accepted, so the record is compared after the
 * sheet has closed. A fake prober supplies the COM ports the general page lists. The serial port
 * tests use temporary folders, symbolic links and harmless devices in place of modems. Some of
 * them share the "Ports" setting, which they empty again when done.
 */
#include "dialing/dialing_ids.h"
#include "dialing/ports/serial_ports.h"
#include "dialing/pp_modem_data.h"
#include "dialing/pp_modem_fax.h"
#include "dialing/pp_modem_general.h"
#include "dialing/pp_modem_kinds.h"
#include "dialing/settings/dial_settings.h"
#include "platform/registry/registry.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/track_bar.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/dialing/fake_port_prober.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using namespace zl::dialing;
using zl::ui::ComboBox;

// Each page is given to Run() by the test, since the pages are built around different records.
class ModemPagesTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    // Runs a sheet with `page`; `step` inside it, then OK.
    void Run(zl::ui::CVrelPropertyPage& page, std::function<void(QDialog*)> step)
    {
        zl::ui::CVrelPropertySheet sheet("Properties for: Modem");
        sheet.AddPage(&page);
        // Queued before DoModal(), which blocks until the OK click at the end of this script
        // closes the sheet.
        script.Then([step](QDialog* window) {
            step(window);
            zl::test::Click(window, zl::ui::IDOK);
        });
        EXPECT_EQ(sheet.DoModal(), 1);
    }
    zl::test::ModalScript script;
    // Deliberately out of order, so that a test can see the list being sorted.
    zl::test::FakePortProber ports{{"COM10", "COM1", "COM3"}};
};

std::vector<std::string> Texts(const ComboBox* combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo->GetCount(); ++i)
        texts.push_back(combo->GetLBText(i));
    return texts;
}

// A volume of 0 gives mode 0 whatever the box says. Above that, the box decides: unticked gives 1
// and ticked gives 2.
TEST_F(ModemPagesTest, SpeakerModeFollowsVolumeAndTheBox)
{
    struct Case {
        int volume;
        bool untilConnected;
        int mode;
    };
    for (const Case c : {Case{0, true, 0}, Case{3, false, 1}, Case{2, true, 2}}) {
        SCOPED_TRACE(c.volume);
        CModemData modem;
        modem.port = "COM3";
        modem.speakerMode = CModemData::speakerUntilConnected;
        // Differs from the volume in each case, so the final value must have come from the slider.
        modem.volume = 1;
        CPPModemGeneral page(&modem);
        Run(page, [&](QDialog*) {
            page.GetDlgItem<zl::ui::TrackBar>(IDC_GENERAL_VOLUME)->SetPos(c.volume);
            // Called by hand after moving the slider from code, so that the box is enabled or
            // disabled for the new volume before it is checked.
            page.UpdateUI();
            auto* box = page.GetDlgItem<zl::ui::CheckBox>(IDC_GENERAL_UNTIL_CONNECTED);
            EXPECT_EQ(box->isEnabled(), c.volume > 0);
            // In the first case the box is disabled but still gets ticked, which shows that volume
            // 0 wins.
            box->SetCheck(c.untilConnected ? 1 : 0);
        });
        EXPECT_EQ(modem.volume, c.volume);
        EXPECT_EQ(modem.speakerMode, c.mode);
        EXPECT_EQ(modem.port, "COM3");
    }
}

// COM1 is also the beginning of COM10, but COM1 comes first in the list and is the one chosen.
// COM7 matches nothing, so the first port is selected and then saved in its place.
TEST_F(ModemPagesTest, StoredPortChosenByItsBeginningElseTheFirst)
{
    for (const auto& [stored, chosen] : {std::pair{"COM1", "COM1"}, std::pair{"COM7", "COM1"}}) {
        CModemData modem;
        modem.port = stored;
        CPPModemGeneral page(&modem);
        Run(page, [&](QDialog*) {
            auto* list = page.GetDlgItem<ComboBox>(IDC_GENERAL_PORT);
            // The order is that of text and not of numbers, which puts COM10 before COM3.
            EXPECT_EQ(Texts(list), (std::vector<std::string>{"COM1", "COM10", "COM3"}));
            EXPECT_EQ(list->GetLBText(list->GetCurSel()), chosen);
        });
        EXPECT_EQ(modem.port, chosen);
    }
}

// A telephony modem's port is not one of the COM ports, so the list stays empty and disabled, and
// the missing selection must not overwrite "ttyACM0".
TEST_F(ModemPagesTest, TelephonyModemKeepsItsPortAndAPageWithoutRecordWritesNothing)
{
    CModemData modem;
    modem.tapiModem = 1;
    modem.port = "ttyACM0";
    CPPModemGeneral page(&modem);
    Run(page, [&](QDialog*) {
        auto* list = page.GetDlgItem<ComboBox>(IDC_GENERAL_PORT);
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_FALSE(list->isEnabled());
    });
    EXPECT_EQ(modem.port, "ttyACM0");

    // Without a record the page still lists the three ports and starts the volume at 0, and
    // accepting it has nowhere to write.
    CPPModemGeneral bare;
    Run(bare, [&](QDialog*) {
        EXPECT_EQ(bare.GetDlgItem<ComboBox>(IDC_GENERAL_PORT)->GetCount(), 3);
        EXPECT_EQ(bare.GetDlgItem<zl::ui::TrackBar>(IDC_GENERAL_VOLUME)->GetPos(), 0);
    });
    CPPModemData data;
    Run(data, [&](QDialog*) {
        EXPECT_EQ(data.GetDlgItem<zl::ui::Edit>(IDC_DATA_INIT_FIRST)->GetWindowText(), "");
    });
}

TEST_F(ModemPagesTest, DataPageWritesBack)
{
    CDataParameters data{1, {"AT&F", "", "", ""}, 0};
    CPPModemData page(&data);
    Run(page, [&](QDialog* window) {
        EXPECT_EQ(page.GetDlgItem<zl::ui::Edit>(IDC_DATA_INIT_FIRST)->GetWindowText(), "AT&F");
        // The ids of the four initialization fields are consecutive, in the order of the init
        // array, so adding 3 reaches init[3].
        page.GetDlgItem<zl::ui::Edit>(IDC_DATA_INIT_FIRST + 3)->setText("ATX4");
        zl::test::Click(window, IDC_DATA_HANDSHAKING);
    });
    EXPECT_EQ(data.init[0], "AT&F");
    EXPECT_EQ(data.init[3], "ATX4");
    EXPECT_EQ(data.hardwareHandshaking, 1);
}

// Only speeds that have a text can be listed, and an index without one must survive the save.
TEST_F(ModemPagesTest, FaxSpeedsUpToTheCountAndOnlyKnownTexts)
{
    CFaxParameters fax;
    // The count acts as the last index, so 3 lists the four speeds from 0 to 3.
    fax.speedCount = 3;
    fax.maxSpeedIndex = 3;
    fax.minSpeedIndex = 9;  // none matches: no selection, and nothing written back
    fax.init = "AT+FCLASS=1";
    CPPModemFax page(&fax);
    Run(page, [&](QDialog*) {
        auto* max = page.GetDlgItem<ComboBox>(IDC_FAX_MAX_SPEED);
        EXPECT_EQ(Texts(max),
                  (std::vector<std::string>{"2400 bps", "4800 bps", "7200 bps", "9600 bps"}));
        EXPECT_EQ(max->GetCurSel(), 3);
        EXPECT_EQ(page.GetDlgItem<ComboBox>(IDC_FAX_MIN_SPEED)->GetCurSel(), -1);
        // Selects "4800 bps"; the position in the list is what gets saved, so the index becomes 1.
        max->SetCurSel(1);
    });
    EXPECT_EQ(fax.maxSpeedIndex, 1);
    EXPECT_EQ(fax.minSpeedIndex, 9);
    EXPECT_EQ(fax.init, "AT+FCLASS=1");

    // A count of 7 would ask for eight entries, but there are texts for six, and the list ends
    // there.
    fax.speedCount = 7;
    CPPModemFax seven(&fax);
    Run(seven,
        [&](QDialog*) { EXPECT_EQ(seven.GetDlgItem<ComboBox>(IDC_FAX_MAX_SPEED)->GetCount(), 6); });
}

TEST_F(ModemPagesTest, SavesPictures)
{
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    // Gives PortPermissionNote() a port to name while the pictures are taken.
    ports.needingPermission = {"COM3"};
    CModemData modem;
    modem.port = "COM1";
    modem.volume = 2;
    modem.speakerMode = CModemData::speakerUntilConnected;
    // The values go by the order in which the fields are declared, so a field added in the middle
    // would shift those after it.
    modem.fax = {1, "AT+FCLASS=1", "ATZ", 1, 0, 1, 5, 0, 5, 0, 5, 0, 1, 0, 0};
    modem.data = {1, {"AT&F", "ATE0V1", "", ""}, 1};
    CPPModemGeneral general(&modem);
    CPPModemFax fax(&modem.fax);
    CPPModemData data(&modem.data);
    zl::ui::CVrelPropertySheet sheet("Properties for: Modem");
    sheet.AddPage(&general);
    sheet.AddPage(&fax);
    sheet.AddPage(&data);
    script.Then([&](QDialog* window) {
        EXPECT_FALSE(zl::ui::SaveShot(window, "modem-general").empty());
        sheet.SetActivePage(1);
        EXPECT_FALSE(zl::ui::SaveShot(window, "modem-fax").empty());
        sheet.SetActivePage(2);
        EXPECT_FALSE(zl::ui::SaveShot(window, "modem-data").empty());
        // Cancel is enough here, as nothing is checked after the pictures.
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    sheet.DoModal();
}

// The pages of the other kinds of modem are made by name, as hosts make them, and show their
// title and line.
TEST(ModemKindPages, MadeByNameWithTheirTitleAndText)
{
    zl::test::qtApp();
    zl::test::ModalScript script;
    const std::pair<const char*, const char*> kinds[] = {
        {"CPPModemPager", "Pager properties."},
        {"CPPModemCellular", "Cellular modem properties."},
        {"CPPModemVoice", "Voice modem properties."}};
    // Declared before the sheet and so destroyed after it: the sheet is given plain pointers,
    // while this vector owns the pages.
    std::vector<std::unique_ptr<zl::ui::CVrelPropertyPage>> pages;
    zl::ui::CVrelPropertySheet sheet("Properties for: Modem");
    for (const auto& [name, text] : kinds) {
        // The lookup gives null for a name it does not know, so this also checks that the class
        // can be found by name.
        const zl::ui::VrelRuntimeClass* cls = zl::ui::VrelRuntimeClass::FromName(name);
        ASSERT_NE(cls, nullptr) << name;
        pages.emplace_back(cls->CreateObject());
        ASSERT_NE(pages.back(), nullptr);
        EXPECT_STREQ(pages.back()->GetRuntimeClass().className, name);
        sheet.AddPage(pages.back().get());
    }
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    script.Then([&](QDialog* window) {
        for (int i = 0; i < 3; ++i) {
            sheet.SetActivePage(i);
            const QList<QLabel*> labels =
                pages[static_cast<std::size_t>(i)]->GetSafeHwnd()->findChildren<QLabel*>();
            ASSERT_FALSE(labels.isEmpty());
            // The first label on the page has to be the one with the descriptive line, so a label
            // added before it would break this.
            EXPECT_EQ(labels.front()->text().toStdString(), kinds[i].second);
            EXPECT_FALSE(zl::ui::SaveShot(window, kinds[i].first).empty());
        }
        zl::test::Click(window, zl::ui::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
}

// Opening a FIFO for reading normally waits for a writer. The probe must therefore see from the
// file's status that it is no character device, and report it absent without such an open.
TEST(SerialPorts, ProbeAsksAStatAndThePermissionsAndNeverBlocks)
{
    QTemporaryDir folder;
    const std::string fifo = folder.filePath("ttyS0").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locks = folder.path().toStdString();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ProbeDevice(fifo, locks), PortState::absent);
    EXPECT_EQ(ProbeDevice(folder.filePath("ttyUSB9").toStdString(), locks), PortState::absent);
    // A generous limit, meant to catch waiting and not slowness.
    EXPECT_LT(timer.elapsed(), 5000);
    // /dev/null is a character device that can be opened without any hardware, so it stands for a
    // free port.
    EXPECT_EQ(ProbeDevice("/dev/null", locks), PortState::available);
    // The lock's name is "LCK.." followed by the device's file name, and its content is a process
    // number padded to ten characters. It lies in the temporary folder, so the system's own lock
    // folder is left alone.
    std::ofstream(locks + "/LCK..null") << "      4242\n";  // a dialer holds it
    EXPECT_EQ(ProbeDevice("/dev/null", locks), PortState::inUse);

    // Lack of permission and a busy device are told apart, since the user can do something about
    // each. The other errors listed, even an input/output error, count as no port.
    const std::pair<int, PortState> errors[] = {{EACCES, PortState::needsPermission},
                                                {EPERM, PortState::needsPermission},
                                                {EBUSY, PortState::inUse},
                                                {ENOENT, PortState::absent},
                                                {ENXIO, PortState::absent},
                                                {EIO, PortState::absent}};
    for (const auto& [error, state] : errors)
        EXPECT_EQ(PortStateOfError(error), state) << error;
}

TEST(SerialPorts, PortsNeedingPermissionAreNamedWithTheGroupToJoin)
{
    zl::test::FakePortProber ports{{"COM1", "COM2", "COM3"}};
    // With no port waiting for permission there is no note at all.
    EXPECT_EQ(PortPermissionNote(), "");
    ports.needingPermission = {"COM2", "COM3"};
    EXPECT_EQ(PortPermissionNote(),
              "You may not use COM2 and COM3 yet: ask to be added to the \"dialout\" group, "
              "then log in again.");
}

// A COM number stays with its device: devices plugged in later take the next numbers, a
// device reached by two paths is one port under its lasting name, and an unplugged one keeps
// its number.
TEST(SerialPorts, ComNumbersStayWithTheirDevicesAsOthersComeAndGo)
{
    // The numbering is remembered in this setting, so it is emptied first to start from nothing
    // and again at the end for the tests that follow.
    WriteStringSetting("Ports", "");
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString();
    // Makes a device appear by linking to a real one, with any folders its name needs. The link's
    // target is what tells whether two names mean the same device.
    const auto link = [&](const std::string& name, const char* device) {
        std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
        std::filesystem::create_symlink(device, dir + "/" + name);
    };
    link("ttyUSB1", "/dev/zero");
    // An ordinary file with a fitting name is not listed, as it is no device.
    std::ofstream(dir + "/ttyUSB7") << "";  // no device
    EXPECT_EQ(SerialDevices(dir), std::vector<std::string>{dir + "/ttyUSB1"});

    link("ttyUSB0", "/dev/null");  // sorts first, numbered last
    link("serial/by-id/usb-Acme_Modem-if00", "/dev/null");
    // ttyUSB1 was listed first and keeps the first place, although ttyUSB0 sorts before it. The
    // two links to /dev/null make a single entry, under the by-id name.
    const std::vector<std::string> both{dir + "/ttyUSB1",
                                        dir + "/serial/by-id/usb-Acme_Modem-if00"};
    EXPECT_EQ(SerialDevices(dir), both);
    EXPECT_EQ(SerialDevices(dir), both);  // the same on the next run

    // If the unplugged device were dropped, the Acme modem would move from second place to first
    // and so change its number.
    std::filesystem::remove(dir + "/ttyUSB1");
    EXPECT_EQ(SerialDevices(dir), both);
    EXPECT_EQ(ConfiguredPortDevices(dir), both);
    WriteStringSetting("Ports", "");
}

TEST(SerialPorts, TheSettingNamesPlainDevicePathsOnly)
{
    // One of five entries is kept: the others lie outside /dev, climb out of it with "..", are
    // relative, or repeat the first.
    const std::string setting = "/dev/ttyS4;/etc/passwd;/dev/../etc/shadow;relative;/dev/ttyS4";
    WriteStringSetting("Ports", setting);
    EXPECT_EQ(ConfiguredPortDevices(), std::vector<std::string>{"/dev/ttyS4"});
    WriteStringSetting("Ports", "");
}

TEST(SerialPorts, OnlyPlainPathsUnderDev)
{
    EXPECT_TRUE(IsDevicePath("/dev/ttyUSB0"));
    EXPECT_TRUE(IsDevicePath("/dev/serial/by-id/usb-modem"));
    // Each one breaks a different rule: no name after the folder, a "..", an empty part, a folder
    // that merely starts with the same letters, no leading slash, a "." part, and another folder.
    for (const char* bad : {"/dev/", "/dev/../etc/passwd", "/dev//ttyS0", "/devices/x", "dev/ttyS0",
                            "/dev/./ttyS0", "/tmp/ttyS0"})
        EXPECT_FALSE(IsDevicePath(bad)) << bad;
}

}  // namespace
