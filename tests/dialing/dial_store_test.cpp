/*
 * Checks the dialing store functions against the SQLite store and the in-memory fake, then the
 * SQLite store's handling of its file. The free functions act on whichever store was last passed
 * to SetDialStore, so a test installs its store, works through those functions and puts the
 * previous one back before its own goes away. One parameterised fixture runs the same expectations
 * on both stores, which is what lets the page tests rely on the fake. The rest cover persistence,
 * file permissions, changes that succeed or fail as a unit, damaged files, id limits and the
 * default path.
 */
#include "dialing/store/dial_functions.h"
#include "dialing/store/sqlite_dial_store.h"
#include "tests/dialing/fake_dial_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using namespace zl::dialing;

CLocationData Location(std::string name, int id)
{
    CLocationData location;
    location.name = std::move(name);
    location.id = id;
    return location;
}

// The same semantics from the SQLite store and from the fake that the page tests use.
class DialStoreSemantics : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            ASSERT_TRUE(m_folder.isValid());
            // The SQLite store does not install itself, so the fixture does so and remembers the
            // previous store. The fake does both in its constructor.
            m_sqlite = std::make_unique<SqliteDialStore>(
                m_folder.filePath("dialing.db").toStdString());
            ASSERT_TRUE(m_sqlite->IsOpen());
            m_previous = SetDialStore(m_sqlite.get());
        } else {
            m_fake = std::make_unique<zl::test::FakeDialStore>();
        }
    }
    void TearDown() override
    {
        // The previous store must be back before the member is destroyed, or the free functions
        // would be left with a pointer to a dead store. The fake restores it in its own
        // destructor.
        if (m_sqlite)
            SetDialStore(m_previous);
    }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<SqliteDialStore> m_sqlite;
    std::unique_ptr<zl::test::FakeDialStore> m_fake;
    DialStore* m_previous = nullptr;
};

TEST_P(DialStoreSemantics, EmptyStoreHasNoRecordsAndNextIdsFromOne)
{
    EXPECT_EQ(GetLocationCount(), 0);
    EXPECT_EQ(GetCurrentLocationId(), 0);
    EXPECT_EQ(GetNextLocationId(), 1);
    EXPECT_EQ(GetNextCardId(), 1);
    EXPECT_EQ(GetNextModemId(), 1);
    CLocationData out;
    EXPECT_FALSE(GetLocation(0, &out));
    // Current id 0 matches no record, and the lookup reports that with a null pointer.
    EXPECT_EQ(GetCurrentLocation(&out), nullptr);
    EXPECT_FALSE(DeleteLocation(0));
}

TEST_P(DialStoreSemantics, StoreAtTheCountThenSetTheCount)
{
    const CLocationData home = Location("Home", 4);
    StoreLocation(GetLocationCount(), &home);
    EXPECT_EQ(GetLocationCount(), 0);  // the count is set apart
    SetLocationCount(1);
    CLocationData out;
    ASSERT_TRUE(GetLocation(0, &out));
    EXPECT_EQ(out, home);
    const CLocationData office = Location("Office", 5);
    StoreLocation(0, &office);  // storing at an index overwrites
    ASSERT_TRUE(GetLocation(0, &out));
    EXPECT_EQ(out.name, "Office");
}

// Deleting does not close the gap: index 2 keeps its record and the count stays 3. Code that walks
// the indexes must therefore expect a read below the count to fail.
TEST_P(DialStoreSemantics, DeleteLeavesAHole)
{
    for (int i = 0; i < 3; ++i) {
        const CLocationData location = Location("L" + std::to_string(i), i + 1);
        StoreLocation(i, &location);
    }
    SetLocationCount(3);
    EXPECT_TRUE(DeleteLocation(1));
    EXPECT_FALSE(DeleteLocation(1));
    CLocationData out;
    EXPECT_FALSE(GetLocation(1, &out));
    ASSERT_TRUE(GetLocation(2, &out));
    EXPECT_EQ(out.name, "L2");
    EXPECT_EQ(GetLocationCount(), 3);
}

TEST_P(DialStoreSemantics, CurrentLocationByIdAndNoneForAnUnknownId)
{
    const CLocationData a = Location("A", 3);
    const CLocationData b = Location("B", 9);
    StoreLocation(0, &a);
    StoreLocation(1, &b);
    SetLocationCount(2);
    // The current location is named by id, not by index: 9 finds the record at index 1. On success
    // the function returns the pointer it was given.
    SetCurrentLocationId(9);
    CLocationData out;
    ASSERT_EQ(GetCurrentLocation(&out), &out);
    EXPECT_EQ(out.name, "B");
    SetCurrentLocationId(7);
    EXPECT_EQ(GetCurrentLocation(&out), nullptr);
    SetLocationCount(1);  // a record past the count is not looked at
    SetCurrentLocationId(9);
    EXPECT_EQ(GetCurrentLocation(&out), nullptr);
}

// Index 0 is used in one list only. The reads from the other two must miss, and the final delete
// proves that the card was there all along.
TEST_P(DialStoreSemantics, ListsAreApart)
{
    CCardData card;
    card.name = "Visa";
    StoreCard(0, &card);
    CLocationData location;
    EXPECT_FALSE(GetLocation(0, &location));
    CModemData modem;
    EXPECT_FALSE(GetModem(0, &modem));
    EXPECT_TRUE(DeleteCard(0));
}

INSTANTIATE_TEST_SUITE_P(Stores, DialStoreSemantics, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             // GoogleTest makes this part of the test's name, which may hold only
                             // letters, digits and underscores.
                             return info.param ? "Sqlite" : "Fake";
                         });

class SqliteDialStoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    // The temporary folder starts without these two subfolders, so opening a store here also
    // covers creating them.
    std::string Path() const { return m_folder.filePath("data/zephline/dialing.db").toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(SqliteDialStoreTest, EveryFieldSurvivesTheFileAndTheFileIsOwnerOnly)
{
    CLocationData location{"Home", 2, "1", "206", "5550100", 1, "9", 1, "#", 1, 3, 1, "8", "00", 4};
    CCardData card{"Visa", 3,     "4111111111111111",     "18005550199",
                   "10",   "011", {1, 2, 3, 104, 9, 0, 7}};
    CModemData modem;
    modem.name = "Modem";
    modem.id = 4;
    modem.modelName = "Model 56k";
    modem.port = "/dev/ttyS0";
    modem.speakerMode = CModemData::speakerUntilConnected;
    modem.volume = 3;
    modem.reserved = 0x5a;
    modem.tapiModem = 1;
    // Above the largest signed 32-bit value, so a trip through a signed or narrower field that
    // lost the top bit would show.
    modem.tapiPermanentLineId = 0xdeadbeef;
    modem.fax = {1, "AT+FCLASS=1", "ATZ", 1, 1, 1, 5, 6, 5, 7, 5, 0, 1, 1, 9};
    modem.data = {1, {"AT&F", "ATE0", "ATV1", "ATX4"}, 1};
    modem.voiceCapable = 1;
    {
        // The inner scope closes this store, so the values compared below come from the file
        // through a second store and not from anything the first one held in memory.
        SqliteDialStore store(Path());
        ASSERT_TRUE(store.IsOpen());
        DialStore* previous = SetDialStore(&store);
        StoreLocation(0, &location);
        StoreCard(0, &card);
        StoreModem(0, &modem);
        SetLocationCount(1);
        SetCurrentLocationId(2);
        SetNextLocationId(3);
        SetCardCount(1);
        SetNextCardId(4);
        SetModemCount(1);
        SetNextModemId(5);
        SetDialStore(previous);
    }
    SqliteDialStore store(Path());
    DialStore* previous = SetDialStore(&store);
    CLocationData location2;
    CCardData card2;
    CModemData modem2;
    ASSERT_TRUE(GetLocation(0, &location2));
    ASSERT_TRUE(GetCard(0, &card2));
    ASSERT_TRUE(GetModem(0, &modem2));
    EXPECT_EQ(location2, location);
    EXPECT_EQ(card2, card);
    EXPECT_EQ(modem2, modem);
    EXPECT_EQ(GetLocationCount(), 1);
    EXPECT_EQ(GetCurrentLocationId(), 2);
    EXPECT_EQ(GetNextLocationId(), 3);
    EXPECT_EQ(GetCardCount(), 1);
    EXPECT_EQ(GetNextCardId(), 4);
    EXPECT_EQ(GetModemCount(), 1);
    EXPECT_EQ(GetNextModemId(), 5);
    SetDialStore(previous);

    // The struct keyword is needed because the function stat has the same name and hides the type.
    struct stat file {};
    ASSERT_EQ(::stat(Path().c_str(), &file), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else. The folder also needs the owner's execute bit to be entered, hence
    // 0700 below.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    struct stat folder {};
    ASSERT_EQ(::stat(m_folder.filePath("data/zephline").toUtf8().constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(SqliteDialStoreTest, AChangeReachesOtherReadersWhole)
{
    SqliteDialStore writer(Path());
    // A second store on the same file has its own view of it, so it sees only what the writer has
    // committed.
    SqliteDialStore reader(Path());
    DialStore* previous = SetDialStore(&writer);
    {
        // Groups the writes until the end of the scope. The reader gets its fallback of 0 while
        // the change is open, and both the count and the record once the destructor has committed
        // it.
        const DialStoreChange change;
        const CLocationData home = Location("Home", 1);
        StoreLocation(0, &home);
        SetLocationCount(1);
        EXPECT_EQ(reader.Number(DialNumber::locationCount, 0), 0);
    }
    EXPECT_EQ(reader.Number(DialNumber::locationCount, 0), 1);
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(reader.Read(DialList::locations, 0, &bytes));
    SetDialStore(previous);
}

TEST_F(SqliteDialStoreTest, DamagedFileIsLeftAloneAndReadsFail)
{
    const std::string path = m_folder.filePath("dialing.db").toStdString();
    const std::string junk(4096, 'x');
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the store opens it.
    std::ofstream(path, std::ios::binary) << junk;
    SqliteDialStore store(path);
    EXPECT_FALSE(store.IsOpen());
    DialStore* previous = SetDialStore(&store);
    const CLocationData home = Location("Home", 1);
    // Writing to a store that failed to open has no effect: the count still reads 0, and the file
    // keeps its bytes for whoever may want to recover it.
    StoreLocation(0, &home);
    SetLocationCount(1);
    EXPECT_EQ(GetLocationCount(), 0);
    SetDialStore(previous);
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), junk);
}

TEST_F(SqliteDialStoreTest, ARecordCutShortReadsAsMissing)
{
    SqliteDialStore store(Path());
    DialStore* previous = SetDialStore(&store);
    const CLocationData home = Location("Home", 1);
    StoreLocation(0, &home);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(store.Read(DialList::locations, 0, &bytes));
    // Half a record is still a row in the file, so the raw read works and only the decoding can
    // notice that fields are missing. It must then fail without having filled in part of the
    // caller's object.
    bytes.resize(bytes.size() / 2);
    store.Write(DialList::locations, 0, bytes);
    CLocationData out = Location("untouched", 8);
    EXPECT_FALSE(GetLocation(0, &out));
    EXPECT_EQ(out.name, "untouched");
    SetDialStore(previous);
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const std::string& path, long offset, const std::string& junk)
{
    // Opening for both reading and writing keeps the existing contents; output mode alone would
    // empty the file first.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(offset);
    file << junk;
}

// Changes the file through a connection of its own, behind the store's back. Each statement is
// committed by the time this returns, because no transaction is opened around it.
void RunSql(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store file that is damaged or may not be written is told about, and a change made on it
// fails whole and leaves the file's bytes as they were.
struct Trouble {
    const char* name;
    // Brings the trouble about after the store that filled the file has closed.
    std::function<void(const std::string& file, const std::string& folder)> make;
    // A part of the text that Problem() must contain.
    const char* told;
    // Whether the store still opens and reads. A damaged file gives nothing, while a read-only one
    // still gives its 40 locations.
    bool readable;
};

class StoreTroubleTest : public SqliteDialStoreTest, public testing::WithParamInterface<Trouble> {
protected:
    // A folder without write permission would keep the temporary folder from being removed, so the
    // permissions are put back even when the test has failed.
    void TearDown() override
    {
        ::chmod(Folder().c_str(), 0700);
        ::chmod(Path().c_str(), 0600);
    }
    std::string Folder() const { return m_folder.filePath("data/zephline").toStdString(); }
};

TEST_P(StoreTroubleTest, IsToldAndLeavesTheFileAsItWas)
{
    {
        SqliteDialStore store(Path());
        ASSERT_TRUE(store.Problem().empty()) << store.Problem();
        DialStore* previous = SetDialStore(&store);
        for (int i = 0; i < 40; ++i) {  // a few pages of records
            // 40 names of 200 characters come to 8,000 bytes, which carries the file past offset
            // 4096, where one of the cases overwrites it.
            const CLocationData location = Location(std::string(200, 'a' + i % 26), i + 1);
            StoreLocation(i, &location);
        }
        SetLocationCount(40);
        SetDialStore(previous);
    }
    GetParam().make(Path(), Folder());
    // Taken after the trouble is made, so the comparison at the end covers only what the store
    // itself does to the file.
    const std::string before = FileBytes(Path());

    SqliteDialStore store(Path());
    EXPECT_NE(store.Problem().find(GetParam().told), std::string::npos) << store.Problem();
    EXPECT_EQ(store.IsOpen(), GetParam().readable);
    DialStore* previous = SetDialStore(&store);
    EXPECT_EQ(GetLocationCount(), GetParam().readable ? 40 : 0);
    DialStoreChange change;
    const CLocationData home = Location("Home", 99);
    StoreLocation(0, &home);
    SetLocationCount(1);
    // Index 1 does hold a record in the readable cases, so false here means that the erase was
    // refused.
    EXPECT_FALSE(DeleteLocation(1));
    // Writing a record and setting a count return nothing, so Commit is where the caller learns
    // that they were lost. Afterwards the count reads 40 again, not 1.
    EXPECT_FALSE(change.Commit());
    EXPECT_EQ(GetLocationCount(), GetParam().readable ? 40 : 0);
    SetDialStore(previous);
    EXPECT_EQ(FileBytes(Path()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, StoreTroubleTest,
                         testing::Values(Trouble{"DamagedHeader",
                                                 [](const std::string& file, const std::string&) {
                                                     // These 16 characters cover exactly the signature
                                                     // that starts every SQLite file.
                                                     Overwrite(file, 0, "not a database!!");
                                                 },
                                                 "is damaged", false},
                                         Trouble{"DamagedPage",
                                                 [](const std::string& file, const std::string&) {
                                                     // Leaves the first 4096 bytes intact, so the header
                                                     // still looks right and the damage has to be found
                                                     // further in.
                                                     Overwrite(file, 4096,
                                                               std::string(4096, '\xff'));
                                                 },
                                                 "is damaged", false},
                                         Trouble{"ReadOnlyFile",
                                                 [](const std::string& file, const std::string&) {
                                                     ::chmod(file.c_str(), 0400);
                                                 },
                                                 "is read-only", true},
                                         Trouble{"ReadOnlyFolder",
                                                 [](const std::string&, const std::string& folder) {
                                                     ::chmod(folder.c_str(), 0500);
                                                 },
                                                 "as its folder", true}),
                         [](const testing::TestParamInfo<Trouble>& info) {
                             return info.param.name;
                         });

TEST_F(SqliteDialStoreTest, AStatementThatFailsRollsTheWholeChangeBack)
{
    {
        SqliteDialStore store(Path());
        DialStore* previous = SetDialStore(&store);
        const CLocationData home = Location("Home", 1);
        StoreLocation(0, &home);
        SetLocationCount(1);
        SetDialStore(previous);
    }
    // Lets the records at indexes 0 and 1 through and refuses index 2, so the failure comes when
    // part of the change is already written. RAISE(ABORT) undoes only its own statement, so the
    // earlier writes go away only if the store rolls the transaction back.
    RunSql(Path(),
           "CREATE TRIGGER refuse BEFORE INSERT ON records WHEN NEW.idx = 2 "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before = FileBytes(Path());
    SqliteDialStore store(Path());
    DialStore* previous = SetDialStore(&store);
    DialStoreChange change;
    for (int i = 0; i < 3; ++i) {
        const CLocationData location = Location("L" + std::to_string(i), i + 2);
        StoreLocation(i, &location);
    }
    SetLocationCount(3);
    EXPECT_FALSE(change.Commit());
    CLocationData out;
    ASSERT_TRUE(GetLocation(0, &out));
    // "L0" had replaced this record inside the change; seeing "Home" again shows that the first
    // write was undone too.
    EXPECT_EQ(out.name, "Home");
    EXPECT_EQ(GetLocationCount(), 1);
    SetDialStore(previous);
    EXPECT_EQ(FileBytes(Path()), before);
}

// Counts and ids from a damaged file: no reader walks more indexes than records are held, and
// nothing wraps past the largest int.
TEST_F(SqliteDialStoreTest, CountsAndIdsFromTheFileAreNotTrusted)
{
    SqliteDialStore store(Path());
    DialStore* previous = SetDialStore(&store);
    const CLocationData home = Location("Home", 1);
    StoreLocation(0, &home);
    StoreLocation(1, &home);
    SetLocationCount(INT_MAX);
    SetCardCount(INT_MAX);
    // The count is cut to the end of the records held: 2 for the locations at indexes 0 and 1, and
    // 0 for cards, which have none.
    EXPECT_EQ(GetLocationCount(), 2);
    EXPECT_EQ(GetCardCount(), 0);
    SetCurrentLocationId(5);
    CLocationData out;
    EXPECT_EQ(GetCurrentLocation(&out), nullptr);  // returns at once
    SetDialStore(previous);

    // The value is 2 to the 40th, too large for an int, and its low 32 bits are all zero. Plain
    // truncation would give a next id of 0 instead of the default 1.
    RunSql(Path(), "UPDATE numbers SET value = 1099511627776");
    SetDialStore(&store);
    EXPECT_EQ(GetNextLocationId(), 1);  // out of range: as if never set
    EXPECT_EQ(GetLocationCount(), 0);
    SetDialStore(previous);
}

// Ids are handed out up to INT_MAX - 1. At INT_MAX the result is 0, meaning no id, because
// stepping past it would overflow. A counter that is already 0 gives 0 as well.
TEST(TakeId, StopsAtTheLargestInt)
{
    int next = INT_MAX - 1;
    EXPECT_EQ(TakeId(next), INT_MAX - 1);
    EXPECT_EQ(next, INT_MAX);
    EXPECT_EQ(TakeId(next), 0);
    next = 0;
    EXPECT_EQ(TakeId(next), 0);
}

TEST(DialStorePath, InTheUsersDataFolder)
{
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDialStorePath(), "/data/zephline/dialing.db");
    // The XDG rules accept only absolute paths, so a relative one is ignored and the path under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(DefaultDialStorePath(), "/home/u/.local/share/zephline/dialing.db");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", saved.c_str(), 1);
}

}  // namespace
