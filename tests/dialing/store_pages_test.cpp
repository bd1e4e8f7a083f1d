// The dialing pages on a store that cannot take their changes: they say so, stay open, and
// leave the user's file as it was.

#include "dialing/dialing_ids.h"
#include "dialing/pp_card.h"
#include "dialing/pp_locate.h"
#include "dialing/store/dial_functions.h"
#include "dialing/store/dial_record_format.h"
#include "dialing/store/sqlite_dial_store.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "tests/dialing/fake_dial_store.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>

namespace {

using namespace zl::dialing;

// Reads the whole file in binary mode, so two results can be compared byte by byte. A file that
// cannot be opened gives an empty string.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

CLocationData Location(std::string name, int id)
{
    CLocationData location;
    location.name = std::move(name);
    location.id = id;
    return location;
}

// Runs `page` alone in a sheet; `step` runs inside it and ends it.
int RunSheet(zl::test::ModalScript& script, zl::ui::CVrelPropertyPage& page,
             std::function<void(QDialog*)> step)
{
    // The sheet is local and the page belongs to the caller, so the page can still be examined
    // after the sheet is gone. The step has to close the window itself, or DoModal does not
    // return.
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&page);
    script.Then(std::move(step));
    return sheet.DoModal();
}

class StorePagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override
    {
        // The current store is a plain pointer to m_store's object. It is switched back here,
        // before the fixture's members are destroyed, so that it does not point to a deleted
        // store.
        SetDialStore(m_previous);
        ::chmod(Path().c_str(), 0600);
    }
    std::string Path() const { return m_folder.filePath("dialing.db").toStdString(); }
    // The user's store, as a program opening now would find it.
    void OpenStore()
    {
        // Switches back before the old store is replaced. Otherwise a second call would save the
        // old store as m_previous just after the assignment had deleted it.
        SetDialStore(m_previous);
        m_store = std::make_unique<SqliteDialStore>(Path());
        m_previous = SetDialStore(m_store.get());
    }
    // Leaves a sound file with one location, id 1, and the next id at 2.
    void WriteHome()
    {
        OpenStore();
        const CLocationData home = Location("Home", 1);
        StoreLocation(0, &home);
        SetLocationCount(1);
        SetNextLocationId(2);
    }

    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;

private:
    // Declared before the store, so it is destroyed after it: the database is closed before its
    // folder is deleted.
    QTemporaryDir m_folder;
    std::unique_ptr<SqliteDialStore> m_store;
    DialStore* m_previous = nullptr;
};

// A read-only file and a damaged one: told when the page opens, told again on OK, and the
// sheet stays open until the user cancels; the file keeps its bytes.
TEST_F(StorePagesTest, StoreThatCannotBeWrittenKeepsTheSheetOpenAndTheFileUnchanged)
{
    // Each entry pairs a way to spoil the file with words from the message it must cause. The same
    // words are looked for in the box and in DialStoreTrouble().
    const std::pair<std::function<void()>, const char*> troubles[] = {
        {[&] { ::chmod(Path().c_str(), 0400); }, "is read-only"},
        {[&] {
             // Opening for both reading and writing keeps the existing contents, so only the start
             // is overwritten. The text is 16 bytes long, exactly the length of the header string
             // by which SQLite recognizes its files.
             std::fstream file(Path(), std::ios::binary | std::ios::in | std::ios::out);
             file << "not a database!!";
         },
         "is damaged"},
    };
    for (const auto& [makeTrouble, told] : troubles) {
        SCOPED_TRACE(told);
        WriteHome();
        makeTrouble();
        // Taken after the damage is done, so the comparison at the end shows only what the page
        // did to the file.
        const std::string before = FileBytes(Path());
        // Opened again because the trouble has to be met by a store that finds the file in this
        // state, as a newly started program would.
        OpenStore();
        boxes.Expect(told, zl::ui::IDOK);
        CPPLocationSetup page;
        const int result = RunSheet(script, page, [&](QDialog* window) {
            // Gives the page a change to save, so that OK really has something to lose.
            page.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA)->SetWindowText("206");
            boxes.Expect("could not be saved", zl::ui::IDOK);
            zl::test::Click(window, zl::ui::IDOK);
            // The failed save must leave the sheet open with the user's input. Only the Cancel
            // after it ends the sheet, hence the result 0.
            EXPECT_TRUE(window->isVisible());
            zl::test::Click(window, zl::ui::IDCANCEL);
        });
        EXPECT_EQ(result, 0);
        EXPECT_TRUE(boxes.AllUsed());
        EXPECT_EQ(FileBytes(Path()), before);
        EXPECT_NE(DialStoreTrouble().find(told), std::string::npos);
        ::chmod(Path().c_str(), 0600);
        // The next round starts from a new file, written by its own WriteHome.
        std::remove(Path().c_str());
    }
}

TEST_F(StorePagesTest, UnreadableCardIsKeptAsideAcrossASaveAndToldOnce)
{
    OpenStore();
    CCardData visa;
    visa.name = "Visa";
    visa.id = 2;
    // Written directly to the store, since StoreCard would produce a complete record. These 3
    // bytes stand at index 0, before the readable card at index 1.
    CurrentDialStore().Write(DialList::cards, 0, {0x05, 'b', 'r'});  // cut short
    StoreCard(1, &visa);
    // Counts the broken record too, so the page tries to read it.
    SetCardCount(2);
    SetNextCardId(3);

    boxes.Expect("A dialing record could not be read", zl::ui::IDOK);
    CPPCardSetup page;
    RunSheet(script, page, [&](QDialog* window) {
        auto* cards = page.GetDlgItem<zl::ui::ListBox>(IDC_CARD_LIST);
        ASSERT_EQ(cards->GetCount(), 1);
        zl::test::Click(window, zl::ui::IDOK);
    });
    EXPECT_TRUE(boxes.AllUsed());
    // Two records were counted before and one is left: the save closed the gap, and the broken
    // record is no longer in the list.
    EXPECT_EQ(GetCardCount(), 1);

    sqlite3* db = nullptr;
    // Looks into the file through a connection of its own, because the set-aside table is not part
    // of what the dial functions return.
    ASSERT_EQ(sqlite3_open(Path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT data FROM set_aside WHERE list = 2", -1, &select, nullptr);
    ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
    // All 3 bytes are still there, so nothing of the unreadable record was lost.
    EXPECT_EQ(sqlite3_column_bytes(select, 0), 3);
    // The statement must be finalized first; sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(select);
    sqlite3_close(db);

    // Read again, it is not told again: it is kept already.
    CurrentDialStore().Write(DialList::cards, 1, {0x05, 'b', 'r'});
    // Visa is now at index 0 and the same broken bytes are at index 1, so the count goes back to 2
    // to have them read again.
    SetCardCount(2);
    CPPCardSetup again;
    RunSheet(script, again, [](QDialog* window) { zl::test::Click(window, zl::ui::IDCANCEL); });
    EXPECT_TRUE(boxes.shown.size() == 1);
}

// Two sheets open at once: the one accepted last does not silently write over the other's.
class TwoSheetsTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override { zl::test::qtApp(); }

    zl::test::FakeDialStore store;
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
};

// The second sheet opens and saves while the first is still open, so the first holds outdated data
// when it is accepted. Yes saves "111" over the other's "222"; No keeps "222".
TEST_P(TwoSheetsTest, TheSecondToSaveAsksBeforeSavingOver)
{
    const int answer = GetParam();
    const CLocationData home = Location("Home", 1);
    StoreLocation(0, &home);
    SetLocationCount(1);
    SetNextLocationId(2);

    CPPLocationSetup first;
    CPPLocationSetup second;
    const int result = RunSheet(script, first, [&](QDialog* window) {
        first.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA)->SetWindowText("111");
        // This inner call returns only when the second sheet has closed, so its save is complete
        // before the first sheet is accepted.
        RunSheet(script, second, [&](QDialog* other) {
            second.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA)->SetWindowText("222");
            zl::test::Click(other, zl::ui::IDOK);
        });
        // Expected only from here on, because the inner save has nothing to ask about.
        boxes.Expect("saved in another window", answer);
        zl::test::Click(window, zl::ui::IDOK);
        // After No the first sheet stays open, so it has to be cancelled for DoModal to return.
        // After Yes it has already closed.
        if (answer == zl::ui::IDNO)
            zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_EQ(result, answer == zl::ui::IDYES ? 1 : 0);
    EXPECT_TRUE(boxes.AllUsed());
    CLocationData out;
    ASSERT_TRUE(GetLocation(0, &out));
    EXPECT_EQ(out.areaCode, answer == zl::ui::IDYES ? "111" : "222");
}

INSTANTIATE_TEST_SUITE_P(Answers, TwoSheetsTest, testing::Values(zl::ui::IDYES, zl::ui::IDNO),
                         [](const testing::TestParamInfo<int>& info) {
                             // Makes the answer readable in the test's name. Google Test allows
                             // only letters, digits and underscores here.
                             return info.param == zl::ui::IDYES ? "SaveOver" : "Keep";
                         });

// A store whose change fails at the end is told like one that cannot be written.
TEST(FailingChange, KeepsTheSheetOpenAndTheStoreAsItWas)
{
    zl::test::qtApp();
    zl::test::FakeDialStore store;
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
    const CLocationData home = Location("Home", 1);
    StoreLocation(0, &home);
    SetLocationCount(1);
    // Set after the location is stored, so the preparation succeeds and only the page's save
    // fails.
    store.failChanges = true;
    // A copy of the records, taken before the page opens. Comparing it at the end shows that no
    // part of the failed change, such as the area code 206, was left behind.
    const auto before = store.records;
    CPPLocationSetup page;
    RunSheet(script, page, [&](QDialog* window) {
        page.GetDlgItem<zl::ui::Edit>(IDC_LOCATION_AREA)->SetWindowText("206");
        boxes.Expect("Writing to the dialing settings failed", zl::ui::IDOK);
        zl::test::Click(window, zl::ui::IDOK);
        EXPECT_TRUE(window->isVisible());
        zl::test::Click(window, zl::ui::IDCANCEL);
    });
    EXPECT_TRUE(boxes.AllUsed());
    EXPECT_EQ(store.records, before);
}

}  // namespace
