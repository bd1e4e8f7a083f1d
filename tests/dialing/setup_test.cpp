/*
 * Checks the functions through which a host program shows, adds, inserts and removes the dialing
 * pages, and what they do when telephony is to handle dialing instead. The location and card pages
 * are created by the library and taken out and deleted by it; the host's own pages stay in place
 * and belong to the fixture. Kinds looks at the pages a sheet holds, Tabs at what its open window
 * shows. A separate test at the end covers the ids produced by the ModemManager telephony.
 */
#include "dialing/setup.h"
#include "dialing/dialing_ids.h"
#include "dialing/pp_card.h"
#include "dialing/pp_locate.h"
#include "dialing/store/dial_functions.h"
#include "dialing/tapi/modem_manager_telephony.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "tests/dialing/fake_dial_store.h"
#include "tests/dialing/fake_telephony.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zl::dialing;
using zl::ui::CVrelPropertySheet;

// Every host page gets the same title, "Host", so the tabs cannot tell them apart. Tests that care
// which page is which compare the names given by Kinds.
void BuildHostPage(QWidget* page)
{
    zl::ui::DialogBuilder b(page, "Host");
    b.Text(0, "Host page");
}

class HostPage : public zl::ui::CVrelPropertyPage {
public:
    explicit HostPage(std::string name) : CVrelPropertyPage(BuildHostPage), name(std::move(name)) {}
    std::string name;
};

// The pages of a sheet by kind: "location", "card" or the host page's name.
std::vector<std::string> Kinds(const CVrelPropertySheet& sheet)
{
    std::vector<std::string> kinds;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        zl::ui::SheetPage* page = sheet.GetPage(i);
        // The library's own kinds are tried first. Whatever is left is cast to HostPage without a
        // check, so a sheet passed here must hold no other kind of page.
        if (zl::ui::VrelPageCast<CPPLocationSetup>(page) != nullptr)
            kinds.emplace_back("location");
        else if (zl::ui::VrelPageCast<CPPCardSetup>(page) != nullptr)
            kinds.emplace_back("card");
        else
            kinds.push_back(static_cast<HostPage*>(page)->name);
    }
    return kinds;
}

std::vector<std::string> Tabs(QDialog* window)
{
    std::vector<std::string> tabs;
    auto* widget = window->findChild<QTabWidget*>();
    for (int i = 0; i < widget->count(); ++i)
        tabs.push_back(widget->tabText(i).toStdString());
    return tabs;
}

// The host pages are members while the sheets are local to the tests, so the pages outlive every
// sheet that points to them.
class SetupTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    zl::test::FakeDialStore store;
    zl::test::ModalScript script;
    HostPage h0{"h0"}, h1{"h1"}, h2{"h2"}, h3{"h3"};
};

// The store starts empty and the test enters nothing, so the one location counted afterwards comes
// from the page itself. A page that was never shown saves nothing.
TEST_F(SetupTest, WindowFormShowsLocationAndCardPagesAndSaves)
{
    script.Then([](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "Dialing Properties");
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_EQ(Tabs(window), (std::vector<std::string>{"Dialing", "Credit Cards"}));
        zl::test::Click(window, zl::ui::IDOK);
    });
    doDialingSetup(static_cast<QWidget*>(nullptr), kFaxApplication, 0);
    EXPECT_TRUE(script.AllUsed());
    EXPECT_EQ(GetLocationCount(), 1);  // the location page was shown; the card page was not
    EXPECT_EQ(GetCardCount(), 0);
    EXPECT_EQ(store.erases.size(), 1u);
}

TEST_F(SetupTest, TelephonyDialingShowsNothingWithoutTelephonyAndItsDialogWithIt)
{
    zl::test::FakeTelephony telephony;
    // Telephony is tried once and fails. No dialog appears, the library's own pages do not step
    // in, and Shutdown is not called, because it belongs to a successful start only.
    doDialingSetup(static_cast<QWidget*>(nullptr), kFaxApplication, kUseTelephonyDialing);
    EXPECT_EQ(telephony.initialized, 1);
    EXPECT_TRUE(telephony.dialogs.empty());
    EXPECT_EQ(telephony.shutdowns, 0);

    telephony.available = true;
    QWidget owner;
    doDialingSetup(&owner, kFaxApplication, kUseTelephonyDialing);
    ASSERT_EQ(telephony.dialogs.size(), 1u);
    // The owner window is passed on to telephony's dialog. With telephony in charge the location
    // page is not used, so no location is stored.
    EXPECT_EQ(telephony.dialogs[0], std::make_pair(0u, &owner));
    EXPECT_EQ(telephony.shutdowns, 1);
    EXPECT_EQ(GetLocationCount(), 0);
}

// The library's pages are in the host's sheet only while it is shown. With telephony dialing none
// are added, but the host's sheet still appears with its own page.
TEST_F(SetupTest, SheetFormShowsTheHostsSheetAndTakesItsPagesOutAgain)
{
    CVrelPropertySheet sheet("Host Settings");
    sheet.AddPage(&h0);
    script.Then([](QDialog* window) {
        EXPECT_EQ(Tabs(window), (std::vector<std::string>{"Host", "Dialing", "Credit Cards"}));
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    doDialingSetup(&sheet, kFaxApplication, 0);
    EXPECT_EQ(Kinds(sheet), std::vector<std::string>{"h0"});

    script.Then([](QDialog* window) {
        EXPECT_EQ(Tabs(window), std::vector<std::string>{"Host"});
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    doDialingSetup(&sheet, kFaxApplication, kUseTelephonyDialing);
    EXPECT_TRUE(script.AllUsed());
    EXPECT_EQ(Kinds(sheet), std::vector<std::string>{"h0"});
}

TEST_F(SetupTest, InsertAtTwoAmongFourHostPagesAndPastTheEnd)
{
    CVrelPropertySheet sheet("Host Settings");
    for (HostPage* page : {&h0, &h1, &h2, &h3})
        sheet.AddPage(page);
    // Index 2 is where the first new page goes: location lands at 2, card at 3, and h2 moves from
    // 2 to 4.
    insertDialingSetup(&sheet, 2, kFaxApplication, 0);
    EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"h0", "h1", "location", "card", "h2", "h3"}));
    // The sheet has 6 pages, so 99 is past the end and the pair is appended at 6 and 7 instead of
    // being refused.
    insertDialingSetup(&sheet, 99, kFaxApplication, 0);
    EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"h0", "h1", "location", "card", "h2", "h3",
                                                      "location", "card"}));
    // Telephony dialing adds no pages, so the count stays at 8. One call to remove then takes out
    // both pairs, wherever they stand.
    addDialingSetup(&sheet, kFaxApplication, kUseTelephonyDialing);
    EXPECT_EQ(sheet.GetPageCount(), 8);
    removeDialingSetup(&sheet);
    EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"h0", "h1", "h2", "h3"}));
}

TEST_F(SetupTest, RemoveTakesOutAndDeletesTheLibrarysPagesWithTheSheetsWindow)
{
    CVrelPropertySheet sheet("Host Settings");
    sheet.AddPage(&h0);
    addDialingSetup(&sheet, kFaxApplication, 0);  // h0, location, card
    sheet.AddPage(&h1);
    // Before this call the order is h0, location, card, h1, so index 4 is the end.
    insertDialingSetup(&sheet, 4, kFaxApplication, 0);  // ..., h1, location, card
    sheet.AddPage(&h2);
    // Keep a second location page and one card page: drop the last card page now.
    zl::ui::SheetPage* extraCard = sheet.GetPage(5);
    // RemovePage only takes the page out of the sheet. The pointer is fetched beforehand, and the
    // page is deleted separately.
    sheet.RemovePage(5);
    delete extraCard;
    ASSERT_EQ(Kinds(sheet),
              (std::vector<std::string>{"h0", "location", "card", "h1", "location", "h2"}));
    script.Then([&](QDialog* window) {
        sheet.SetActivePage(1);  // the location page has a window, the shown one
        // Removes pages while the window is open, among them the one being shown. Three host tabs
        // must remain, and the sheet must still accept OK.
        removeDialingSetup(&sheet);
        EXPECT_EQ(Tabs(window), (std::vector<std::string>{"Host", "Host", "Host"}));
        zl::test::Click(window, zl::ui::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(Kinds(sheet), (std::vector<std::string>{"h0", "h1", "h2"}));
    EXPECT_EQ(GetLocationCount(), 0);  // removed before the sheet was accepted
}

TEST(IsDialSetupAvailable, AlwaysOne)
{
    EXPECT_EQ(isDialSetupAvailable(), 1);
}

}  // namespace

namespace {

TEST(ModemManagerTelephony, NoTelephonyUntilTheServiceAnswersAndStableLineIds)
{
    zl::test::qtApp();
    zl::dialing::ModemManagerTelephony telephony;
    std::vector<zl::dialing::TelephonyModem> modems;
    // Only a machine without a system bus gives a predictable answer here. Where there is a bus,
    // the result depends on the services running, so it is not checked.
    if (!QDBusConnection::systemBus().isConnected()) {
        EXPECT_FALSE(telephony.Initialize());
        EXPECT_FALSE(telephony.Modems(&modems));
        // A line id that no modem has gives -1.
        EXPECT_EQ(telephony.DeviceOf(5), -1);
    }
    using zl::dialing::ModemManagerTelephony;
    // Line ids are stored with a modem and compared again later, so the same text must give the
    // same id, while texts that differ in one character must not share one here.
    EXPECT_EQ(ModemManagerTelephony::LineIdOf("a1b2"), ModemManagerTelephony::LineIdOf("a1b2"));
    EXPECT_NE(ModemManagerTelephony::LineIdOf("a1b2"), ModemManagerTelephony::LineIdOf("a1b3"));
    EXPECT_NE(ModemManagerTelephony::LineIdOf(""), 0u);
    // A directory that describes no device gives an empty hardware id rather than an error.
    EXPECT_EQ(ModemManagerTelephony::HardwareIdOf("/etc"), "");
}

}  // namespace
