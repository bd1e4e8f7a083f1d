/*
 * Drives the card page and the dial sequence dialog as modal windows and checks what they leave
 * behind. A test first queues a step in the modal script, then opens the window; the step runs
 * inside it, works the controls and clicks the button that ends it. The page tests fill an
 * in-memory store beforehand and read the cards back once the sheet has closed, so they cover
 * loading and saving as well. The dialog tests need no store: they put step codes into the dialog
 * and compare them after it returns.
 */
#include "dialing/dialing_ids.h"
#include "dialing/dlg_dial_sequence.h"
#include "dialing/pp_card.h"
#include "dialing/store/dial_functions.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/dialing/fake_dial_store.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

using namespace zl::dialing;
using zl::ui::findControl;

CCardData Card(std::string name, int id)
{
    CCardData card;
    card.name = std::move(name);
    card.id = id;
    return card;
}

// Queues the reply to a name prompt that is not open yet. It must be called before the click that
// opens the prompt, because that click does not return until the prompt has closed. The old text
// is selected first so that the typing replaces it instead of adding to it.
void Answer(zl::test::ModalScript& script, int editId, const QString& text)
{
    script.Then([editId, text](QDialog* dialog) {
        auto* edit = findControl<QLineEdit>(dialog, editId);
        edit->selectAll();
        zl::test::Type(edit, text);
        zl::test::Click(dialog, zl::ui::IDOK);
    });
}

class CardPageTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    // Records and count are set separately, since storing a card at an index does not raise the
    // count. The caller passes a next id above the ids used, such as 6 for cards 4 and 5, so that
    // an added card gets an id of its own.
    void StoreCards(const std::vector<CCardData>& cards, int nextId)
    {
        for (std::size_t i = 0; i < cards.size(); ++i)
            StoreCard(static_cast<int>(i), &cards[i]);
        SetCardCount(static_cast<int>(cards.size()));
        SetNextCardId(nextId);
    }
    std::vector<CCardData> Stored()
    {
        std::vector<CCardData> cards(static_cast<std::size_t>(GetCardCount()));
        // A failed read is reported with EXPECT because the ASSERT macros return without a value
        // and cannot be used in a function that returns one.
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_TRUE(GetCard(static_cast<int>(i), &cards[i]));
        return cards;
    }
    // A sheet with the card page; `step` runs inside it, and OK or Cancel ends it.
    int Run(std::function<void(QDialog*)> step, int button = zl::ui::IDOK)
    {
        zl::ui::CVrelPropertySheet sheet("Dialing Properties");
        sheet.AddPage(&page);
        // The button is clicked after the step returns, so any prompt the step opens is finished
        // before the sheet closes. The lambda holds copies of both arguments.
        script.Then([step, button](QDialog* window) {
            step(window);
            zl::test::Click(window, button);
        });
        return sheet.DoModal();
    }
    zl::ui::ListBox* List() { return page.GetDlgItem<zl::ui::ListBox>(IDC_CARD_LIST); }

    // Declared before the page, so the fake is already the current store when the page is
    // constructed and is still there when the page is destroyed.
    zl::test::FakeDialStore store;
    zl::test::ModalScript script;
    CPPCardSetup page;
};

TEST_F(CardPageTest, EmptyStoreDisablesTheCardControlsAndSavingDeletesFromZero)
{
    Run([&](QDialog*) {
        EXPECT_EQ(List()->GetCount(), 0);
        for (int id : {IDC_CARD_REMOVE, IDC_CARD_RENAME, IDC_CARD_ADVANCED, IDC_CARD_NUMBER,
                       IDC_CARD_SERVICE_ACCESS, IDC_CARD_LONG_DISTANCE, IDC_CARD_INTERNATIONAL})
            EXPECT_FALSE(page.GetDlgItem(id)->isEnabled()) << id;
        EXPECT_TRUE(page.GetDlgItem(IDC_CARD_ADD)->isEnabled());
    });
    EXPECT_EQ(GetCardCount(), 0);
    EXPECT_EQ(GetNextCardId(), 1);
    // With no cards left to write, saving still asks for an erase at index 0, the first index past
    // the new end. The fake logs the request although there is no record to erase.
    EXPECT_EQ(store.erases, (std::vector<std::pair<DialList, int>>{{DialList::cards, 0}}));
}

TEST_F(CardPageTest, RenameToAFirstNameKeepsRecordIdSequenceAndTypedNumber)
{
    CCardData zulu = Card("Zulu", 5);
    // A sequence that is not all zeros, so the check after saving would notice if the rename built
    // a fresh record instead of changing the old one.
    zulu.dialSequence = {1, 2, 3, 0, 0, 0, 0};
    StoreCards({Card("Mid", 4), zulu}, 6);
    Run([&](QDialog* window) {
        // Select the last card as a user would, type a number, then rename it.
        List()->setFocus();
        List()->SetCurSel(0);
        // A key press goes through the list's own event handling, so the page learns of the new
        // selection the way it does from a user.
        QTest::keyClick(List(), Qt::Key_Down);
        ASSERT_EQ(List()->GetText(List()->GetCurSel()), "Zulu");
        auto* number = page.GetDlgItem<zl::ui::Edit>(IDC_CARD_NUMBER);
        EXPECT_EQ(number->echoMode(), QLineEdit::Password);
        number->setText("4111111111111111");
        Answer(script, IDC_RENAME_CARD_NAME, "Alpha");
        zl::test::Click(window, IDC_CARD_RENAME);
        // The list is kept in name order: "Zulu" at index 1 becomes "Alpha" and moves ahead of
        // "Mid" to index 0. The selection has to move with it, or the number typed for this card
        // would show against the other one.
        EXPECT_EQ(List()->GetCurSel(), 0);
        EXPECT_EQ(List()->GetText(0), "Alpha");
        EXPECT_EQ(number->text(), "4111111111111111");
    });
    const std::vector<CCardData> saved = Stored();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].name, "Alpha");
    // Id 5 came with the card from index 1, so the order of the records changes while the ids stay
    // with their cards.
    EXPECT_EQ(saved[0].id, 5);
    EXPECT_EQ(saved[0].cardNumber, "4111111111111111");
    EXPECT_EQ(saved[0].dialSequence, zulu.dialSequence);
    EXPECT_EQ(saved[1].name, "Mid");
}

TEST_F(CardPageTest, AddAndRemove)
{
    StoreCards({Card("Visa", 1)}, 2);
    Run([&](QDialog* window) {
        Answer(script, IDC_NEW_CARD_NAME, "Amex");
        zl::test::Click(window, IDC_CARD_ADD);
        EXPECT_EQ(List()->GetText(List()->GetCurSel()), "Amex");
        // "Amex" sorted ahead of "Visa", so index 1 is now the card that was in the store at the
        // start.
        List()->SetCurSel(1);
        zl::test::Click(window, IDC_CARD_REMOVE);  // no question asked
        EXPECT_EQ(List()->GetCount(), 1);
    });
    const std::vector<CCardData> saved = Stored();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].name, "Amex");
    // The added card took the stored next id, 2, and the counter went on to 3. Removing card 1
    // does not give its id back.
    EXPECT_EQ(saved[0].id, 2);
    EXPECT_EQ(GetNextCardId(), 3);
}

TEST_F(CardPageTest, AdvancedCancelledChangesNothingAndOkCopiesTheSteps)
{
    StoreCards({Card("Visa", 1)}, 2);
    Run([&](QDialog* window) {
        script.Then([](QDialog* dialog) { zl::test::Click(dialog, zl::ui::IDCANCEL); });
        zl::test::Click(window, IDC_CARD_ADVANCED);
        // The Apply button shows whether the page counts itself as changed: cancelling the dialog
        // must leave it disabled, and accepting a new step must enable it.
        EXPECT_FALSE(findControl<QPushButton>(window, zl::ui::ID_APPLY_NOW)->isEnabled());
        script.Then([](QDialog* dialog) {
            auto* first = findControl<zl::ui::ComboBox>(dialog, kDialSequenceRows[0].list);
            first->SetCurSel(3);  // "Credit card number"
            zl::test::Click(dialog, zl::ui::IDOK);
        });
        zl::test::Click(window, IDC_CARD_ADVANCED);
        EXPECT_TRUE(findControl<QPushButton>(window, zl::ui::ID_APPLY_NOW)->isEnabled());
    });
    EXPECT_EQ(Stored().at(0).dialSequence[0], 3);
}

TEST_F(CardPageTest, SavesPictures)
{
    // True for an unset variable as well as an empty one, so a folder chosen by the caller is
    // kept.
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    CCardData visa = Card("Visa", 1);
    visa.cardNumber = "4111111111111111";
    visa.serviceAccessNumber = "18005550199";
    visa.dialSequence = {1, 104, 3, 0, 0, 0, 0};
    StoreCards({visa, Card("Amex", 2)}, 3);
    Run(
        [&](QDialog* window) {
            List()->setFocus();
            QTest::keyClick(List(), Qt::Key_Down);  // Visa, as a user chooses it
            EXPECT_FALSE(zl::ui::SaveShot(window, "card-page").empty());
            script.Then([](QDialog* dialog) {
                EXPECT_FALSE(zl::ui::SaveShot(dialog, "dial-sequence").empty());
                zl::test::Click(dialog, zl::ui::IDCANCEL);
            });
            zl::test::Click(window, IDC_CARD_ADVANCED);
        },
        zl::ui::IDCANCEL);
}

class DialSequenceTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    zl::test::ModalScript script;
};

struct SequenceCase {
    std::uint16_t given;
    const char* typed;  // nullptr: the row is left alone
    bool chooseWait;
    std::uint16_t stored;
    const char* shownSeconds;  // "" when the row shows no seconds
};

TEST_F(DialSequenceTest, StepsShownAndStored)
{
    // A wait is held as 100 plus its seconds, so 104 shows "4" and 1099 shows "999". On OK the
    // seconds are brought into 1 to 999: "5000" is stored as 1099, and an emptied field as 101.
    const SequenceCase cases[] = {
        {8, nullptr, false, 0, ""},  // no token has code 8
        {104, nullptr, false, 104, "4"}, {1099, nullptr, false, 1099, "999"},
        {100, nullptr, false, 101, "0"},  // a wait of 0 seconds is raised to 1
        {102, "5000", false, 1099, "2"}, {102, "", false, 101, "2"},
        {3, nullptr, true, 104, ""},  // choosing Wait starts at 4 seconds
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.given);
        CDlgDialSequence dialog;
        // The second step, 6, is never touched and must come back unchanged whatever happens to
        // the first.
        dialog.m_step = {c.given, 6, 0, 0, 0, 0, 0};
        script.Then([&c](QDialog* window) {
            const DialSequenceRow& row = kDialSequenceRows[0];
            auto* seconds = findControl<zl::ui::Edit>(window, row.seconds);
            EXPECT_EQ(seconds->isVisible(), *c.shownSeconds != '\0');
            if (*c.shownSeconds != '\0') {
                EXPECT_EQ(seconds->GetWindowText(), c.shownSeconds);
            }
            if (c.chooseWait) {
                auto* tokens = findControl<zl::ui::ComboBox>(window, row.list);
                // A leftover value that choosing Wait has to replace with 4, which is then stored
                // as 104.
                seconds->SetWindowText("77");
                tokens->setCurrentIndex(tokens->GetCount() - 1);
                // Qt emits activated only for a choice made by the user, not for setCurrentIndex,
                // so the test emits it to make the dialog react.
                emit tokens->activated(tokens->GetCount() - 1);
                EXPECT_TRUE(seconds->isVisible());
                EXPECT_EQ(seconds->GetWindowText(), "4");
            }
            if (c.typed != nullptr)
                seconds->setText(c.typed);
            zl::test::Click(window, zl::ui::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), zl::ui::IDOK);
        EXPECT_EQ(dialog.m_step[0], c.stored);
        EXPECT_EQ(dialog.m_step[1], 6);
    }
}

// Code 8 matches no token and would become 0 on OK, as the first case above shows; Cancel must not
// write even that correction back.
TEST_F(DialSequenceTest, CancelLeavesTheStepsAsGiven)
{
    CDlgDialSequence dialog;
    dialog.m_step = {8, 104, 0, 0, 0, 0, 0};
    script.Then([](QDialog* window) { zl::test::Click(window, zl::ui::IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), zl::ui::IDCANCEL);
    EXPECT_EQ(dialog.m_step[0], 8);
}

}  // namespace
