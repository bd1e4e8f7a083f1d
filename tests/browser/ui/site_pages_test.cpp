/*
 * Opens property sheets made of the site pages, works their controls as a user would, and checks
 * what the pages leave in one shared engine::SiteSettings. A test hands its pages and a step to
 * RunSheet, which queues the step, opens the modal sheet and returns after the step has closed it.
 * Checks on controls therefore stand inside the step, and checks on the saved record after
 * RunSheet. A message box must be announced to boxes before the click that raises it. SetUp fills
 * the record afresh for each test, and the pages keep its address, so the record has to outlive
 * them.
 */
#include "browser/ui/firewall_page.h"
#include "browser/ui/general_options_page.h"
#include "browser/ui/site_general_page.h"
#include "browser/ui/site_ids.h"
#include "browser/ui/site_transfer_page.h"
#include "tests/browser/ui/browser_ui_test.h"

#include "framework/propsht/prop_sheet.h"
#include "platform/archive/archive.h"
#include "platform/ui/controls/win_codes.h"

#include <QTabWidget>

namespace zl::browser {
namespace {

using namespace site_ids;
using namespace test;
using zl::test::Click;
using zl::ui::IDCANCEL;
using zl::ui::IDOK;

// The index counts from 0 in the order the pages were added. The sheet must hold a tab widget, as
// the result of findChild is used unchecked.
void showPage(QDialog* sheet, int index)
{
    sheet->findChild<QTabWidget*>()->setCurrentIndex(index);
}

// Both parts of a record as stored, passwords included (there is no store in these tests).
std::vector<std::uint8_t> stored(engine::SiteSettings settings)
{
    // Serializing works on the by-value copy, so the caller's record stays as it is. Comparing the
    // bytes covers whatever fields the two parts write, so a page that changes a field outside its
    // own is noticed without a list of fields here.
    zl::CArchive ar(zl::CArchive::store);
    settings.Serialize(ar);
    settings.SerializeOptions(ar);
    return ar.Bytes();
}

class SitePagesTest : public BrowserUiTest {
protected:
    void SetUp() override
    {
        BrowserUiTest::SetUp();
        store = &zl::test::FakePasswordStore::Install(false);
        // The defaults go in first and the test's own values on top of them; in the other order
        // the defaults could overwrite these.
        target.SetDefaults();
        target.hostName = "ftp.example.org";
        target.anonymous = false;
        target.userName = "u";
        target.rememberPassword = true;
        target.password.text = "p";
        target.transferType = engine::SitePart::transferAscii;
        // This option belongs to the ASCII list, matching the transfer type above.
        target.typeOption = "T - Telnet format effectors";
        target.useFirewall = true;
        target.firewallHost = "fw";
        // With this type both the host fields and the logon fields of the firewall page are
        // enabled.
        target.firewallType = engine::OptionsPart::firewallUserAfterLogon;
    }

    // Runs a sheet with `pages`, each shown once, then `step` and OK (or Cancel).
    bool RunSheet(std::vector<fw::CPropSheetPageLite*> pages, std::function<void(QDialog*)> step)
    {
        // The sheet gets plain pointers to pages that live in the calling test, so they must exist
        // until this function returns.
        fw::CPropSheet sheet(0);
        for (fw::CPropSheetPageLite* page : pages)
            sheet.AddPage(page);
        const int count = static_cast<int>(pages.size());
        // Queued before DoModal, because that call does not return until the dialog is closed. The
        // step itself has to click a closing button.
        script.Then([step = std::move(step), count](QDialog* window) {
            auto* tabs = window->findChild<QTabWidget*>();
            // Going from the last tab down to 0 shows every page and ends on the first, so with
            // three pages the order is 2, 1, 0 and a step starts with page 0 in front.
            for (int i = count - 1; i >= 0 && tabs != nullptr; --i)
                tabs->setCurrentIndex(i);
            step(window);
        });
        sheet.DoModal();
        // This is the sheet's own record of a change, not the button that closed it.
        return sheet.IsChanged();
    }

    engine::SiteSettings target{false};
};

// Three pages on one record: each writes back only its own fields, so that none undoes what
// another saved; Cancel writes nothing.
TEST_F(SitePagesTest, EachPageWritesBackOnlyItsOwnFieldsAndCancelNothing)
{
    // A snapshot of the whole record, since a cancelled sheet must leave every stored byte alone.
    const std::vector<std::uint8_t> before = stored(target);
    {
        // These pages live in their own block, so they are gone before the second set is built on
        // the same record.
        SiteTransferPage transfer(&target);
        FirewallPage firewall(&target);
        GeneralOptionsPage general(&target);
        RunSheet({&transfer, &firewall, &general}, [](QDialog* window) {
            setText(window, kLoginRetries, "3");
            setText(window, kFirewallHost, "proxy");
            showPage(window, 2);
            Click(window, kMakeSound);
            Click(window, IDCANCEL);
        });
    }
    EXPECT_EQ(stored(target), before) << "Cancel changed the record";

    // The expectation starts as a copy of the untouched record and differs in three fields, one
    // for each page. If a page wrote back a stale copy of the whole record, the change of another
    // page would be missing from the final comparison.
    engine::SiteSettings expected = target;
    expected.loginRetries = 3;
    expected.firewallHost = "proxy";
    // A click flips the box from whatever state the defaults gave it, hence the exclusive or
    // instead of setting the bit.
    expected.completionFlags ^= engine::OptionsPart::makeSound;
    SiteTransferPage transfer(&target);
    FirewallPage firewall(&target);
    GeneralOptionsPage general(&target);
    EXPECT_TRUE(RunSheet({&transfer, &firewall, &general}, [](QDialog* window) {
        setText(window, kLoginRetries, "3");
        setText(window, kFirewallHost, "proxy");
        showPage(window, 2);
        Click(window, kMakeSound);
        Click(window, IDOK);
    }));
    EXPECT_EQ(stored(target), stored(expected));
}

TEST_F(SitePagesTest, SiteGeneralPageKeepsTheSheetOpenOnABadEntry)
{
    // The value 9 has no entry in the list. The page shows it as VMS MultiNet and OK stores
    // HostType::Vms, so the odd number does not survive a save.
    target.hostType = static_cast<engine::HostType>(9);  // from a file
    target.description = "Mine";
    SiteGeneralPage page(&target);
    RunSheet({&page}, [this](QDialog* window) {
        EXPECT_EQ(window->findChild<QTabWidget*>()->tabText(0), "General");
        EXPECT_EQ(text(window, kDescription), "Mine");
        EXPECT_EQ(text(window, kHostType), "VMS MultiNet") << "clamped into the list";
        EXPECT_EQ(text(window, kPassword), "p");
        // One more than the largest port. The box must be expected before OK is clicked, and the
        // sheet must still be visible afterwards so that the entry can be corrected.
        setText(window, kPort, "65536");
        boxes.Expect("between 1 and 65535", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        setText(window, kPort, "990");
        // The port is now valid, so the user name is what stops this OK. FTP commands end at a
        // line break, so such a name could not be sent as one USER command.
        setText(window, kUserName, "u\nPASS x");
        boxes.Expect("single line", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        // The edit already holds the acceptable 990, yet the record keeps 21: one refused field
        // holds back the others on the page too.
        EXPECT_EQ(target.port, 21) << "nothing saved yet";
        setText(window, kUserName, "v");
        Click(window, IDOK);
    });
    EXPECT_EQ(target.port, 990);
    EXPECT_EQ(target.userName, "v");
    EXPECT_EQ(target.hostType, engine::HostType::Vms);
    EXPECT_EQ(target.description, "Mine");
}

// A password the store gives while the page is open reaches the record and stays there unless
// the user types another one.
TEST_F(SitePagesTest, PasswordThatArrivesLateIsKept)
{
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "not typed");
        // Reset on both passes, because the first one leaves "late" in the record.
        target.password.text.clear();
        target.password.missing = true;
        SiteGeneralPage page(&target);
        RunSheet({&page}, [&](QDialog* window) {
            EXPECT_EQ(text(window, kPassword), "");
            // Changes the record behind the open page, whose edit still holds the empty text it
            // loaded. Writing that edit back unconditionally on OK would erase "late".
            target.password.text = "late";
            target.password.missing = false;
            // An edit to another field makes the page save something while the password edit stays
            // untouched.
            setText(window, kInitialFolder, "/pub");
            if (typed) {
                auto* password = zl::ui::findControl<zl::ui::Edit>(window, kPassword);
                password->setFocus();
                // Typed into the focused edit like real input, because an entry by the user is
                // what may replace the late password.
                zl::test::Type(password, "new");
            }
            Click(window, IDOK);
        });
        EXPECT_EQ(target.initialFolder, "/pub");
        EXPECT_EQ(target.password.text, typed ? "new" : "late");
        EXPECT_FALSE(target.password.missing);
    }
}

TEST_F(SitePagesTest, TypeOptionListFollowsTheTransferType)
{
    // The list and shown columns describe the page as it opens. An ASCII option that is not
    // listed, such as "X", is appended, binary has no options, and type 7 is treated like the
    // local type with its byte sizes.
    const struct {
        const char* name;
        std::int32_t type;
        std::string option;
        std::vector<std::string> list;
        std::string shown;
        // The choice after clicking Local, Binary and ASCII in turn. The listed "C - Carriage
        // Control (ASA)" comes back, while "X" and the byte size "32" give way to the first ASCII
        // entry.
        std::string afterLocalAndBack;
    } rows[] = {
        {"ascii listed",
         engine::SitePart::transferAscii,
         "C - Carriage Control (ASA)",
         {"N - Non-print", "T - Telnet format effectors", "C - Carriage Control (ASA)"},
         "C - Carriage Control (ASA)",
         "C - Carriage Control (ASA)"},
        {"ascii unlisted",
         engine::SitePart::transferAscii,
         "X",
         {"N - Non-print", "T - Telnet format effectors", "C - Carriage Control (ASA)", "X"},
         "X",
         "N - Non-print"},
        {"local",
         engine::SitePart::transferLocal,
         "32",
         {"8", "16", "32", "64", "128", "256"},
         "32",
         "N - Non-print"},
        {"binary", engine::SitePart::transferBinary, "", {}, "", "N - Non-print"},
        {"beyond the types", 7, "16", {"8", "16", "32", "64", "128", "256"}, "16", "N - Non-print"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        target.transferType = row.type;
        target.typeOption = row.option;
        SiteTransferPage page(&target);
        RunSheet({&page}, [&](QDialog* window) {
            EXPECT_EQ(items(window, kTypeOption), row.list);
            EXPECT_EQ(text(window, kTypeOption), row.shown);
            // An empty list goes with a disabled control, as in the binary row.
            EXPECT_EQ(enabled(window, kTypeOption), !row.list.empty());
            Click(window, kLocal);
            EXPECT_EQ(text(window, kTypeOptionLabel),
                      "Choose the byte size for the local transfer");
            Click(window, kBinary);
            EXPECT_EQ(text(window, kTypeOptionLabel), "No parameter required");
            EXPECT_FALSE(enabled(window, kTypeOption));
            Click(window, kAscii);
            EXPECT_EQ(text(window, kTypeOption), row.afterLocalAndBack);
            Click(window, IDOK);
        });
        // Every row ends on ASCII, so the starting type, even 7, is replaced.
        EXPECT_EQ(target.transferType, engine::SitePart::transferAscii);
        EXPECT_EQ(target.typeOption, row.afterLocalAndBack);
    }
}

TEST_F(SitePagesTest, NumbersOutsideTheUpDownRangesAreRefused)
{
    SiteTransferPage page(&target);
    RunSheet({&page}, [this](QDialog* window) {
        // The refresh box depends on the save box, whichever state the defaults give that one.
        EXPECT_EQ(enabled(window, kRefreshDirty), checked(window, kSaveDirectoryInfo));
        setText(window, kLoginRetries, "32768");
        boxes.Expect("between 0 and 32767", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        // 32767 is the upper limit itself and is accepted, which leaves the timeout as the field
        // refused next. Its range starts at 1, so 0 is just below it.
        setText(window, kLoginRetries, "32767");
        setText(window, kNetworkTimeout, "0");
        boxes.Expect("between 1 and 32767", IDOK);
        Click(window, IDOK);
        ASSERT_TRUE(window->isVisible());
        setText(window, kNetworkTimeout, "60");
        Click(window, IDOK);
    });
    EXPECT_EQ(target.loginRetries, 32767U);
    EXPECT_EQ(target.networkTimeout, 60);
}

TEST_F(SitePagesTest, FirewallFieldsFollowUseFirewallAndTheType)
{
    // Indexed by the firewall type 0 to 3, so the order of the radios has to match those numbers.
    const int typeRadios[] = {kFirewallSiteHost, kFirewallUserAfterLogon, kFirewallUserNoLogon,
                              kFirewallProxyOpen};
    // With the firewall in use, the host fields are enabled for all four types and the logon
    // fields for types 0 and 1. Without it both groups are disabled whatever the type.
    const struct {
        bool use;
        int type;
        bool hostFields;
        bool logonFields;
    } rows[] = {
        {true, 0, true, true},  {true, 1, true, true},    {true, 2, true, false},
        {true, 3, true, false}, {false, 0, false, false}, {false, 2, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "use " << row.use << " type " << row.type);
        for (const bool clicked : {false, true}) {
            // Loaded so, or reached by clicks.
            target.useFirewall = clicked ? !row.use : row.use;
            // The clicked pass starts from the opposite use flag and type 1, so that the clicks
            // have to produce the state of the row.
            target.firewallType = clicked ? 1 : row.type;
            FirewallPage page(&target);
            RunSheet({&page}, [&](QDialog* window) {
                if (clicked) {
                    // The type radios are disabled while the firewall is off, so it is switched on
                    // before one is clicked and off again last. For {false, 2} the page opens with
                    // the firewall on, type 2 is clicked, then the use box is cleared.
                    if (!target.useFirewall)
                        Click(window, kUseFirewall);
                    Click(window, typeRadios[row.type]);
                    if (!row.use)
                        Click(window, kUseFirewall);
                }
                for (int id : {kFirewallHost, kFirewallPort, kFirewallSiteHost, kFirewallProxyOpen})
                    EXPECT_EQ(enabled(window, id), row.hostFields) << id;
                for (int id : {kFirewallUser, kFirewallPassword, kFirewallRemember})
                    EXPECT_EQ(enabled(window, id), row.logonFields) << id;
                // These two boxes stay enabled in all rows; otherwise a firewall that was switched
                // off could not be switched on again here.
                EXPECT_TRUE(enabled(window, kUseFirewall));
                EXPECT_TRUE(enabled(window, kPassiveMode));
                Click(window, IDCANCEL);
            });
        }
    }
}

TEST_F(SitePagesTest, CompletionFlagsFromTheFourBoxes)
{
    using engine::OptionsPart;
    // The bits of 0xF0 have no box on this page. They are set to show what OK does with them.
    target.completionFlags = 0xF0 | OptionsPart::restoreWindow | OptionsPart::showMessage;
    GeneralOptionsPage page(&target);
    RunSheet({&page}, [](QDialog* window) {
        EXPECT_TRUE(checked(window, kRestoreWindow));
        EXPECT_FALSE(checked(window, kMakeSound));
        EXPECT_TRUE(checked(window, kShowMessage));
        EXPECT_FALSE(checked(window, kRefreshHost));
        EXPECT_EQ(text(window, kKeyboardDelay), "500");
        Click(window, kRestoreWindow);
        Click(window, kShowMessage);
        Click(window, kMakeSound);
        Click(window, IDOK);
    });
    // The value is rebuilt from the boxes: two were cleared, one was set, and the 0xF0 bits are
    // not carried over.
    EXPECT_EQ(target.completionFlags, engine::OptionsPart::makeSound) << "other bits dropped";
}

}  // namespace
}  // namespace zl::browser
