/*
 * Exercises the free dialing functions, which act on whatever store SetDialStore last made
 * current, and then the SQLite store itself. The parameterised suite runs the same cases over a
 * SQLite file in a temporary folder and over the in-memory fake, so the two must agree on counts,
 * holes and lookups by id. The later tests use real files to check persistence, permissions,
 * grouped changes and damaged data. A store made current by hand has to be replaced by the
 * previous one before it is destroyed, because the free functions reach it through a plain
 * pointer.
 */
#include "dialing/store/dial_functions.h"
#include "dialing/store/sqlite_dial_store.h"
#include "tests/dialing/fake_dial_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>

#include <fstream>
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
        // The fake makes itself current in its constructor, so only the SQLite branch calls
        // SetDialStore and has a previous store to remember.
        if (GetParam()) {
            ASSERT_TRUE(m_folder.isValid());
            m_sqlite = std::make_unique<SqliteDialStore>(m_folder.filePath("dialing.db").toStdString());
            ASSERT_TRUE(m_sqlite->IsOpen());
            m_previous = SetDialStore(m_sqlite.get());
        } else {
            m_fake = std::make_unique<zl::test::FakeDialStore>();
        }
    }
    void TearDown() override
    {
        // The fake puts the previous store back from its own destructor, which runs after
        // TearDown, so it is left alone here.
        if (m_sqlite)
            SetDialStore(m_previous);
    }

private:
    // Declared before the stores so that it is destroyed after them: the database object goes
    // first, then the folder holding its file.
    QTemporaryDir m_folder;
    std::unique_ptr<SqliteDialStore> m_sqlite;
    std::unique_ptr<zl::test::FakeDialStore> m_fake;
    DialStore* m_previous = nullptr;
};

TEST_P(DialStoreSemantics, EmptyStoreHasNoRecordsAndNextIdsFromOne)
{
    // Nothing has been written, so these values are the fallbacks: 0 for a count or current id,
    // but 1 for a next id, which keeps 0 free to mean no record.
    EXPECT_EQ(GetLocationCount(), 0);
    EXPECT_EQ(GetCurrentLocationId(), 0);
    EXPECT_EQ(GetNextLocationId(), 1);
    EXPECT_EQ(GetNextCardId(), 1);
    EXPECT_EQ(GetNextModemId(), 1);
    CLocationData out;
    EXPECT_FALSE(GetLocation(0, &out));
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

TEST_P(DialStoreSemantics, DeleteLeavesAHole)
{
    // Indexes 0, 1 and 2 get ids 1, 2 and 3. Deleting index 1 neither moves L2 down nor lowers the
    // count, so callers that walk up to the count must expect GetLocation to fail in between.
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
    // The id is matched against the records, not used as an index: 9 belongs to B at index 1. On
    // success the function returns the pointer it was given, and for id 7, which no record has, it
    // returns null.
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

TEST_P(DialStoreSemantics, ListsAreApart)
{
    CCardData card;
    card.name = "Visa";
    // The same index 0 is used in all three lists, so a store that keyed records by index alone
    // would find the card as a location or a modem.
    StoreCard(0, &card);
    CLocationData location;
    EXPECT_FALSE(GetLocation(0, &location));
    CModemData modem;
    EXPECT_FALSE(GetModem(0, &modem));
    EXPECT_TRUE(DeleteCard(0));
}

// The bool picks the store in SetUp, and the lambda turns it into a readable suffix, so a failing
// case ends in Sqlite or Fake instead of a number.
INSTANTIATE_TEST_SUITE_P(Stores, DialStoreSemantics, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Sqlite" : "Fake";
                         });

class SqliteDialStoreTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    // Neither data nor zephline exists in the temporary folder, so opening this path also makes
    // the store create both levels.
    std::string Path() const { return m_folder.filePath("data/zephline/dialing.db").toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(SqliteDialStoreTest, EveryFieldSurvivesTheFileAndTheFileIsOwnerOnly)
{
    // These are positional initialisers: they follow the declaration order of the fields, so a
    // field inserted or moved in the struct shifts the values here.
    CLocationData location{"Home", 2, "1", "206", "5550100", 1, "9", 1, "#", 1, 3, 1, "8", "00", 4};
    CCardData card{"Visa", 3, "4111111111111111", "18005550199", "10", "011", {1, 2, 3, 104, 9, 0, 7}};
    CModemData modem;
    modem.name = "Modem";
    modem.id = 4;
    modem.modelName = "Model 56k";
    modem.port = "/dev/ttyS0";
    modem.speakerMode = CModemData::speakerUntilConnected;
    modem.volume = 3;
    modem.reserved = 0x5a;
    modem.tapiModem = 1;
    modem.tapiPermanentLineId = 0xdeadbeef;
    modem.fax = {1, "AT+FCLASS=1", "ATZ", 1, 1, 1, 5, 6, 5, 7, 5, 0, 1, 1, 9};
    modem.data = {1, {"AT&F", "ATE0", "ATV1", "ATX4"}, 1};
    modem.voiceCapable = 1;
    {
        // The inner scope destroys the first store before the second opens the same path, so what
        // is read back must have come from the file.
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
        // Needed before the closing brace, which destroys the store; the free functions would
        // otherwise keep a dangling pointer.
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

    struct stat file {};
    ASSERT_EQ(::stat(Path().c_str(), &file), 0);
    // st_mode also carries the file type, so it is masked to the nine permission bits before
    // comparison: 0600 for the file, 0700 for its folder.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    struct stat folder {};
    ASSERT_EQ(::stat(m_folder.filePath("data/zephline").toUtf8().constData(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(SqliteDialStoreTest, AChangeReachesOtherReadersWhole)
{
    SqliteDialStore writer(Path());
    SqliteDialStore reader(Path());
    DialStore* previous = SetDialStore(&writer);
    {
        // Holds the writes together until the end of its scope. The reader, a second store on the
        // same path, still gets its fallback 0 after SetLocationCount(1) and sees count and record
        // together once the scope closes.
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
    // 4096 bytes of x lack the header that every SQLite database begins with, so the store cannot
    // open the file.
    const std::string junk(4096, 'x');
    std::ofstream(path, std::ios::binary) << junk;
    SqliteDialStore store(path);
    EXPECT_FALSE(store.IsOpen());
    DialStore* previous = SetDialStore(&store);
    const CLocationData home = Location("Home", 1);
    // Writes through a store that did not open must vanish quietly: the count still reads 0, and
    // the file is compared byte for byte at the end to prove it was neither repaired nor replaced.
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
    // The record is still present, so the raw Read would succeed; it is the decoding that must
    // notice the missing half. GetLocation then returns false and leaves the caller's struct as it
    // was, name included.
    bytes.resize(bytes.size() / 2);
    store.Write(DialList::locations, 0, bytes);
    CLocationData out = Location("untouched", 8);
    EXPECT_FALSE(GetLocation(0, &out));
    EXPECT_EQ(out.name, "untouched");
    SetDialStore(previous);
}

TEST(DialStorePath, InTheUsersDataFolder)
{
    // getenv returns null for an unset variable, and building a std::string from null is
    // undefined, hence the test first.
    const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultDialStorePath(), "/data/zephline/dialing.db");
    // A relative XDG_DATA_HOME is ignored, and the path falls back to .local/share under HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(DefaultDialStorePath(), "/home/u/.local/share/zephline/dialing.db");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", saved.c_str(), 1);
}

}  // namespace
