/*
 * Drives the dialing location page inside a modal property sheet and compares what the dial store
 * holds afterwards with what it was given. A test seeds the store first, then queues its actions
 * on a modal script, because DoModal() does not return until the sheet closes. Controls are
 * checked inside the scripted step while they exist, and the store is checked after the sheet has
 * closed. The fake store is reached through free functions, so a test needs one alive but passes
 * it to no call. The tests outside the fixture call the storing, reading and text-cutting
 * functions directly, without a sheet.
 */
#include "dialing/default_location.h"
#include "dialing/dialing_ids.h"
#include "dialing/long_names.h"
#include "dialing/pp_card.h"
#include "dialing/pp_locate.h"
#include "dialing/store/dial_functions.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/dialing/fake_dial_store.h"
#include "tests/dialing/fake_telephony.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <climits>
#include <functional>
#include <vector>

namespace {

using namespace zl::dialing;
using zl::ui::ComboBox;

// Fields other than the name and id keep the values CLocationData starts with, so a test spells
// out just the ones it is about.
CLocationData Location(std::string name, int id)
{
    CLocationData location;
    location.name = std::move(name);
    location.id = id;
    return location;
}

// The members are constructed before SetUp() calls qtApp() and destroyed in reverse order, so the
// page goes before the script and the store it worked with.
class LocationPageTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }

    // A record's index is its place in the vector and says nothing about its id. {office, cabin}
    // with currentId 2 and nextId 3 gives records 0 and 1, a count of 2, and cabin as the current
    // one. The order is kept as given, so a test can seed an unsorted list.
    void StoreLocations(const std::vector<CLocationData>& locations, int currentId, int nextId)
    {
        for (std::size_t i = 0; i < locations.size(); ++i)
            StoreLocation(static_cast<int>(i), &locations[i]);
        SetLocationCount(static_cast<int>(locations.size()));
        SetCurrentLocationId(currentId);
        SetNextLocationId(nextId);
    }
    // Appends at the index equal to the old count, then raises the count. The modem can do both
    // fax and data, so the helper serves pages opened for either kind of application.
    void AddModem(std::string name, int id)
    {
        CModemData modem;
        modem.name = std::move(name);
        modem.id = id;
        modem.fax.faxCapable = 1;
        modem.data.dataCapable = 1;
        const int count = GetModemCount();
        StoreModem(count, &modem);
        SetModemCount(count + 1);
    }
    // Reads back as many records as the stored count claims. A record that can't be read fails the
    // test but doesn't stop it, and leaves a default entry in its place.
    std::vector<CLocationData> Stored()
    {
        std::vector<CLocationData> locations(static_cast<std::size_t>(GetLocationCount()));
        for (std::size_t i = 0; i < locations.size(); ++i)
            EXPECT_TRUE(GetLocation(static_cast<int>(i), &locations[i]));
        return locations;
    }
    // Runs a sheet with the page, `step` inside it, then OK.
    void Run(std::function<void(QDialog*)> step, std::uint16_t type = kFaxApplication)
    {
        page.SetOptions(type, 0);
        zl::ui::CVrelPropertySheet sheet("Dialing Properties");
        sheet.AddPage(&page);
        // Queued before DoModal(), which blocks. OK is clicked by this wrapper and not by the
        // step, so an ASSERT that leaves the step early still lets the sheet close.
        script.Then([step](QDialog* window) {
            step(window);
            zl::test::Click(window, zl::ui::IDOK);
        });
        // A result of 1 means the sheet was closed with OK.
        EXPECT_EQ(sheet.DoModal(), 1);
    }
    ComboBox* Combo(int id) { return page.GetDlgItem<ComboBox>(id); }
    std::string SelectedText(int id)
    {
        ComboBox* combo = Combo(id);
        // A combo without a selection reports -1, which must not be used as an index; it gives an
        // empty text here.
        return combo->GetCurSel() >= 0 ? combo->GetLBText(combo->GetCurSel()) : std::string();
    }

    // StoreLocation(), GetLocationCount() and the other free functions work on this fake while it
    // lives. It also records the erase calls.
    zl::test::FakeDialStore store;
    zl::test::ModalScript script;
    CPPLocationSetup page;
};

// A sheet accepted on an empty store writes one default location. It takes the next id, 4, becomes
// the current one, and moves the next id on to 5.
TEST_F(LocationPageTest, EmptyStoreGivesDefaultWithTheValuesHostsRead)
{
    SetNextLocationId(4);
    Run([&](QDialog*) {
        ASSERT_EQ(Combo(IDC_LOCATION_LIST)->GetCount(), 1);
        EXPECT_EQ(SelectedText(IDC_LOCATION_LIST), "Default");
        // With a single location in the list, Remove is disabled.
        EXPECT_FALSE(page.GetDlgItem(IDC_LOCATION_REMOVE)->isEnabled());
    });
    EXPECT_EQ(GetLocationCount(), 1);
    EXPECT_EQ(GetCurrentLocationId(), 4);
    EXPECT_EQ(GetNextLocationId(), 5);
    // The whole record is compared with a fresh default, so a field the page fills differently
    // fails here even if no control shows it.
    CLocationData expected;
    InitDefaultLocation(&expected);
    expected.id = 4;
    EXPECT_EQ(Stored(), std::vector<CLocationData>{expected});
    CLocationData current;
    getCurrentLocation(&current);
    EXPECT_EQ(current, expected);
}

// The save sorts by name, so Office, Cabin comes back as Cabin, Office. The current location is
// tracked by id: id 2 was at index 1 before the save and is at index 0 after it.
TEST_F(LocationPageTest, UnsortedStoreShowsTheCurrentOneAndSavesEverythingUnchanged)
{
    CLocationData office = Location("Office", 1);
    office.areaCode = "206";
    office.usePrefix = 1;
    office.prefix = "9";
    CLocationData cabin = Location("Cabin", 2);  // appended by a host: out of order
    cabin.pulseDial = 1;
    cabin.longDistanceAccess = "1";
    // The modem both locations name has to exist, as the page replaces an id it can't find, and
    // the records would then not come back unchanged.
    AddModem("Fax modem", 5);
    office.modemId = 5;
    cabin.modemId = 5;
    StoreLocations({office, cabin}, 2, 3);
    Run([&](QDialog*) {
        EXPECT_EQ(SelectedText(IDC_LOCATION_LIST), "Cabin");
        EXPECT_TRUE(page.GetDlgItem<zl::ui::CheckBox>(IDC_LOCATION_PULSE)->GetCheck());
    });
    EXPECT_EQ(Stored(), (std::vector<CLocationData>{cabin, office}));
    EXPECT_EQ(GetCurrentLocationId(), 2);
    EXPECT_EQ(GetNextLocationId(), 3);
}

// The two missing references are treated differently. Card 7 is not in the store, so nothing is
// selected and the saved card id is 0, while useCard stays 1. Modem 3 is not there either, but the
// first modem in name order takes its place: Alpha with id 9, although Beta was stored first.
TEST_F(LocationPageTest, CardOrModemThatIsGone)
{
    CCardData card;
    card.name = "Visa";
    card.id = 1;
    StoreCard(0, &card);
    SetCardCount(1);
    AddModem("Beta", 8);
    AddModem("Alpha", 9);
    CLocationData home = Location("Home", 1);
    home.useCard = 1;
    home.cardId = 7;
    home.modemId = 3;
    StoreLocations({home}, 1, 2);
    Run([&](QDialog*) {
        EXPECT_EQ(Combo(IDC_LOCATION_CARD)->GetCurSel(), -1);
        EXPECT_EQ(SelectedText(IDC_LOCATION_MODEM), "Alpha");
    });
    const CLocationData saved = Stored().at(0);
    EXPECT_EQ(saved.cardId, 0);
    EXPECT_EQ(saved.useCard, 1);
    EXPECT_EQ(saved.modemId, 9);
}

// ModemManager answers a moment after the page opened, or not before OK: a location whose
// modem is one of its modems keeps it either way, and the answer brings the modem in.
class LateTelephonyTest : public LocationPageTest, public testing::WithParamInterface<bool> {};

// Before telephony answers, the combo offers just the modem that is not a telephony one, and the
// location's own modem can't be shown. Nothing is selected then, and id 5 must survive the save.
// This differs from a modem with no record at all, which is replaced by the first in the list.
TEST_P(LateTelephonyTest, KeepsTheLocationsModemAndOffersItOnceAnswered)
{
    const bool answers = GetParam();
    zl::test::FakeTelephony telephony;
    telephony.modems = {{"Phone line modem", "", 77}};
    AddModem("Own modem", 3);
    // The stored record and the telephony modem belong together through the line id 77, which both
    // carry.
    CModemData tapi;
    tapi.name = "Phone line modem";
    tapi.id = 5;
    tapi.tapiModem = 1;
    tapi.tapiPermanentLineId = 77;
    tapi.fax.faxCapable = 1;
    // AddModem() has taken index 0, so this record goes to index 1 and the count is set by hand to
    // cover both.
    StoreModem(1, &tapi);
    SetModemCount(2);
    CLocationData home = Location("Home", 1);
    home.modemId = 5;
    StoreLocations({home}, 1, 2);
    Run([&](QDialog*) {
        EXPECT_EQ(Combo(IDC_LOCATION_MODEM)->GetCount(), 1);
        EXPECT_EQ(Combo(IDC_LOCATION_MODEM)->GetCurSel(), -1);
        if (answers) {
            telephony.Answer();
            EXPECT_EQ(Combo(IDC_LOCATION_MODEM)->GetCount(), 2);
            EXPECT_EQ(SelectedText(IDC_LOCATION_MODEM), "Phone line modem");
        }
    });
    // Holds for both parameter values: with the answer the modem is selected again, without it the
    // id is carried through unseen.
    EXPECT_EQ(Stored().at(0).modemId, 5);
}

// The generator turns true and false into the readable test name endings BeforeOk and Never.
INSTANTIATE_TEST_SUITE_P(AnswerComes, LateTelephonyTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "BeforeOk" : "Never";
                         });

// Two removals leave three locations at indexes 0 to 2. The save then erases upwards from index 3.
TEST_F(LocationPageTest, FiveLocationsSavedAsThreeDeleteTheRestAndStop)
{
    std::vector<CLocationData> five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Location("L" + std::to_string(i), i + 1));
    StoreLocations(five, 1, 6);
    Run([&](QDialog* window) {
        for (int removed = 0; removed < 2; ++removed)
            zl::test::Click(window, IDC_LOCATION_REMOVE);
    });
    EXPECT_EQ(GetLocationCount(), 3);
    // Indexes 3 and 4 held the old fourth and fifth records. Index 5 never held one, and the
    // erasing ends there, so exactly one call goes past the old end.
    const std::vector<std::pair<DialList, int>> erases{
        {DialList::locations, 3}, {DialList::locations, 4}, {DialList::locations, 5}};
    EXPECT_EQ(store.erases, erases);
    EXPECT_EQ(Stored().size(), 3u);
}

// Hiding the combo must not cost the location its modem: id 4 is saved again although the user
// could neither see nor change it.
TEST_F(LocationPageTest, DataApplicationHidesTheModemComboAndKeepsModemIds)
{
    AddModem("Data modem", 4);
    CLocationData home = Location("Home", 1);
    home.modemId = 4;
    StoreLocations({home}, 1, 2);
    Run(
        [&](QDialog*) {
            EXPECT_FALSE(page.GetDlgItem(IDC_LOCATION_MODEM)->isVisible());
            EXPECT_FALSE(page.GetDlgItem(IDC_LOCATION_MODEM_FRAME)->isVisible());
        },
        kDataApplication);
    EXPECT_EQ(Stored().at(0).modemId, 4);
}

// Unticking the prefix box disables the combo and makes the prefix save as empty, even though it
// showed "9". Adding a location while that edit is pending must not lose it, so both are checked
// in one run.
TEST_F(LocationPageTest, ClearedPrefixIsSavedEmptyAndNewLocationTakesTheDefaults)
{
    CLocationData home = Location("Home", 1);
    home.usePrefix = 1;
    home.prefix = "9";
    StoreLocations({home}, 1, 2);
    Run([&](QDialog* window) {
        EXPECT_EQ(Combo(IDC_LOCATION_PREFIX)->GetWindowText(), "9");
        zl::test::Click(window, IDC_LOCATION_USE_PREFIX);
        EXPECT_FALSE(Combo(IDC_LOCATION_PREFIX)->isEnabled());
        // The name dialog is modal and opens inside the click on New, so its script has to be
        // queued before that click.
        script.Then([](QDialog* dialog) {
            zl::test::Type(zl::ui::findControl(dialog, IDC_NEW_LOCATION_NAME), "Airport");
            zl::test::Click(dialog, zl::ui::IDOK);
        });
        zl::test::Click(window, IDC_LOCATION_NEW);
        EXPECT_EQ(SelectedText(IDC_LOCATION_LIST), "Airport");
    });
    const std::vector<CLocationData> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    CLocationData airport;
    InitDefaultLocation(&airport);
    airport.name = "Airport";
    airport.id = 2;
    // Airport sorts before Home and is therefore record 0. It took the next id, 2, and became the
    // current location.
    EXPECT_EQ(saved[0], airport);
    EXPECT_EQ(saved[1].prefix, "");
    EXPECT_EQ(saved[1].usePrefix, 0);
    EXPECT_EQ(GetCurrentLocationId(), 2);
    EXPECT_EQ(GetNextLocationId(), 3);
}

// Typing over the name renames the selected location instead of adding one. Home becomes Zoo,
// keeps id 1 and stays current, but moves behind Office because the save sorts by name.
TEST_F(LocationPageTest, NameTypedIntoTheListIsKeptWhenTheSheetIsAccepted)
{
    StoreLocations({Location("Home", 1), Location("Office", 2)}, 1, 3);
    Run([&](QDialog*) {
        QLineEdit* edit = Combo(IDC_LOCATION_LIST)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        zl::test::Type(edit, "Zoo");
        page.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_LOCAL)->setText("5550100");
        // The typed text matches no entry, yet the selection stays on index 0, so the phone number
        // entered above still belongs to that location.
        EXPECT_EQ(Combo(IDC_LOCATION_LIST)->GetCurSel(), 0);
    });
    const std::vector<CLocationData> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, "Office");
    EXPECT_EQ(saved[1].name, "Zoo");
    EXPECT_EQ(saved[1].id, 1);
    EXPECT_EQ(saved[1].localNumber, "5550100");
    EXPECT_EQ(GetCurrentLocationId(), 1);
}

// Run() is not used here because the Return key itself closes the sheet, and Run() would click OK
// after that.
TEST_F(LocationPageTest, EnterInTheListKeepsTheTypedNameAndTheEdits)
{
    StoreLocations({Location("Home", 1), Location("Office", 2)}, 2, 3);
    page.SetOptions(kFaxApplication, 0);
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&page);
    script.Then([&](QDialog*) {
        // Set before the name is typed, so the save has to carry both the changed field and the
        // new name.
        page.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA)->setText("206");
        QLineEdit* edit = Combo(IDC_LOCATION_LIST)->lineEdit();
        edit->setFocus();
        edit->selectAll();
        zl::test::Type(edit, "Branch");
        QTest::keyClick(edit, Qt::Key_Return);  // the sheet's default button: OK
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    const std::vector<CLocationData> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    // Branch replaces Office and sorts before Home, so the record with id 2 moves from index 1 to
    // index 0.
    EXPECT_EQ(saved[0].name, "Branch");
    EXPECT_EQ(saved[0].id, 2);
    EXPECT_EQ(saved[0].areaCode, "206");
    EXPECT_EQ(GetCurrentLocationId(), 2);
}

// A card added on the second page has to show in the location page's combo before anything is
// accepted with OK.
TEST_F(LocationPageTest, CardPageVisitedFirstFeedsTheCardCombo)
{
    CCardData visa;
    visa.name = "Visa";
    visa.id = 1;
    StoreCard(0, &visa);
    SetCardCount(1);
    SetNextCardId(2);
    CPPCardSetup cards;
    page.SetOptions(kFaxApplication, 0);
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&page);
    sheet.AddPage(&cards);
    script.Then([&](QDialog* window) {
        sheet.SetActivePage(1);
        // Answers the name dialog that the click on Add opens; it must be queued before that
        // click.
        script.Then([](QDialog* dialog) {
            zl::test::Type(zl::ui::findControl(dialog, IDC_NEW_CARD_NAME), "Amex");
            zl::test::Click(dialog, zl::ui::IDOK);
        });
        zl::test::Click(window, IDC_CARD_ADD);
        sheet.SetActivePage(0);
        ComboBox* combo = Combo(IDC_LOCATION_CARD);
        ASSERT_EQ(combo->GetCount(), 2);
        // Amex sorts before Visa. The item data holds the card's id, here the next card id 2, and
        // not its index.
        EXPECT_EQ(combo->GetLBText(0), "Amex");
        EXPECT_EQ(combo->GetItemData(0), 2u);
        zl::test::Click(window, zl::ui::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(GetCardCount(), 2);
    EXPECT_EQ(GetNextCardId(), 3);
}

// Names of 190 characters: the sheet stays within a 1280-pixel screen, OK and Cancel on it.
TEST_F(LocationPageTest, LongNamesKeepTheSheetWithinTheScreen)
{
    // The same long name is used for modem, card and location, so each combo that lists them gets
    // a very wide entry.
    const std::string longName(190, 'W');
    AddModem(longName, 3);
    CCardData card;
    card.name = longName;
    card.id = 1;
    StoreCard(0, &card);
    SetCardCount(1);
    CLocationData home = Location(longName, 1);
    home.useCard = 1;
    home.cardId = 1;
    home.modemId = 3;
    StoreLocations({home}, 1, 2);
    CPPCardSetup cards;
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&page);
    sheet.AddPage(&cards);
    script.Then([&](QDialog* window) {
        // The width is measured again after switching, because the second page could also widen
        // the sheet.
        EXPECT_LE(window->width(), 1280);
        sheet.SetActivePage(1);
        EXPECT_LE(window->width(), 1280);
        sheet.SetActivePage(0);
        // SaveShot() needs a folder; one already set in the environment is kept.
        if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
            qputenv("ZEPHLINE_SHOTS", "shots");
        EXPECT_FALSE(zl::ui::SaveShot(window, "location-page-long-names").empty());
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    sheet.DoModal();
}

// Showing what the store holds is no change: Apply waits for the user's first edit.
TEST_F(LocationPageTest, ApplyStartsDisabledUntilTheUserChangesSomething)
{
    // The stored fields matter: filling the controls with them is a change made by code, and it
    // must not enable Apply.
    CLocationData home = Location("Home", 1);
    home.areaCode = "206";
    home.usePrefix = 1;
    home.prefix = "9";
    StoreLocations({home, Location("Office", 2)}, 1, 3);
    CCardData card;
    card.name = "Visa";
    card.id = 1;
    card.cardNumber = "4111";
    StoreCard(0, &card);
    SetCardCount(1);
    CPPCardSetup cards;
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&page);
    sheet.AddPage(&cards);
    script.Then([&](QDialog* window) {
        QWidget* apply = zl::ui::findControl(window, zl::ui::ID_APPLY_NOW);
        EXPECT_FALSE(apply->isEnabled());
        // Going to the card page and back lets both pages show their data, and neither visit may
        // count as an edit.
        sheet.SetActivePage(1);
        EXPECT_FALSE(apply->isEnabled());
        sheet.SetActivePage(0);
        EXPECT_FALSE(apply->isEnabled());
        auto* area = page.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA);
        area->setFocus();
        // The text is typed into the focused field, as a user would enter it, and one character is
        // enough.
        zl::test::Type(area, "5");
        EXPECT_TRUE(apply->isEnabled());
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    sheet.DoModal();
}

// The limit counts bytes, and a UTF-8 character that would cross it is dropped whole. 200 plain
// letters fit in 255 bytes and come back unchanged.
TEST(CutOnCharacter, NeverSplitsACharacter)
{
    const std::string accents(200, 'x');
    EXPECT_EQ(CutOnCharacter(accents, 255), accents);
    std::string e;
    for (int i = 0; i < 200; ++i)
        e += "\xc3\xa9";  // é, two bytes
    // The text has 400 bytes. Byte 255 would be the first half of the 128th character, so 127
    // characters of two bytes remain, 254 in all.
    EXPECT_EQ(CutOnCharacter(e, 255).size(), 254u);
    EXPECT_EQ(CutOnCharacter("\xe2\x82\xac", 2), "");  // a cut euro sign goes whole
}

TEST_F(LocationPageTest, SavesAPicture)
{
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    AddModem("Fax modem", 3);
    CCardData card;
    card.name = "Visa";
    card.id = 1;
    StoreCard(0, &card);
    SetCardCount(1);
    // Most of the fields are filled so that the picture shows the page in use and not a row of
    // empty controls.
    CLocationData home = Location("Home", 1);
    home.countryCode = "1";
    home.areaCode = "206";
    home.localNumber = "5550100";
    home.useCard = 1;
    home.cardId = 1;
    home.longDistanceAccess = "1";
    home.internationalAccess = "011";
    home.modemId = 3;
    StoreLocations({home, Location("Office", 2)}, 1, 3);
    Run([&](QDialog* window) { EXPECT_FALSE(zl::ui::SaveShot(window, "location-page").empty()); });
}

// Two functions differ only in the case of their first letter. StoreLocation() writes at a given
// index, while storeLocation() goes by the id in the record: 0 appends, a known id replaces that
// record, and an unknown id does nothing.
TEST(StoreLocation, IdZeroAppendsAsCurrentAndAnUnknownIdStoresNothing)
{
    zl::test::FakeDialStore store;
    const CLocationData a = Location("A", 1);
    const CLocationData b = Location("B", 2);
    StoreLocation(0, &a);
    StoreLocation(1, &b);
    SetLocationCount(2);
    SetNextLocationId(7);
    CLocationData added = Location("New", 0);
    storeLocation(&added);
    // The new id is written back into the caller's record. It comes from the stored next id, 7,
    // which is unrelated to the count of 2 that gives the index.
    EXPECT_EQ(added.id, 7);
    CLocationData out;
    ASSERT_TRUE(GetLocation(2, &out));
    EXPECT_EQ(out, added);
    EXPECT_EQ(GetCurrentLocationId(), 7);
    EXPECT_EQ(GetLocationCount(), 3);
    EXPECT_EQ(GetNextLocationId(), 8);

    // Id 2 belongs to the record at index 1, and that record is replaced in place.
    CLocationData changed = Location("B changed", 2);
    storeLocation(&changed);
    ASSERT_TRUE(GetLocation(1, &out));
    EXPECT_EQ(out.name, "B changed");
    // A copy, taken to show that the call with the unknown id 42 alters no record.
    const auto records = store.records;
    CLocationData unknown = Location("Nobody", 42);
    storeLocation(&unknown);
    EXPECT_EQ(store.records, records);
}

// Taking INT_MAX as an id would require a next id beyond the range of int. The append is refused
// before anything is written, and the caller's record keeps id 0.
TEST(StoreLocation, NothingIsStoredWhenTheNextIdCannotGrow)
{
    zl::test::FakeDialStore store;
    SetNextLocationId(INT_MAX);
    CLocationData added = Location("New", 0);
    storeLocation(&added);
    EXPECT_EQ(added.id, 0);
    EXPECT_TRUE(store.records.empty());
}

TEST(GetCurrentLocation, NoneGivesTheDefault)
{
    zl::test::FakeDialStore store;
    // Starts with other values to show that the default overwrites them. The id becomes 0, as this
    // location was never stored.
    CLocationData out = Location("stale", 9);
    EXPECT_EQ(getCurrentLocation(&out), &out);
    EXPECT_EQ(out.name, "Default");
    EXPECT_EQ(out.id, 0);
    EXPECT_EQ(out.longDistanceAccess, "1");
    EXPECT_EQ(out.internationalAccess, "011");
}

}  // namespace
