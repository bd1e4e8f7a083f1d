/*
 * Gives typed access to the current dialing store: numbers pass straight through, and records are
 * packed to bytes on writing and unpacked on reading. CurrentDialStore is asked for on every call,
 * so no store is held here. Counts, ids and records are independent values: storing or deleting a
 * record changes no count, and the caller has to set it.
 */
#include "dialing/store/dial_functions.h"

#include "dialing/store/dial_record_format.h"
#include "dialing/store/dial_store.h"
#include "dialing/tapi/telephony.h"

namespace zl::dialing {

namespace {

constexpr int kFirstId = 1;

int Get(DialNumber number, int fallback = 0)
{
    return CurrentDialStore().Number(number, fallback);
}

void Set(DialNumber number, int value)
{
    CurrentDialStore().SetNumber(number, value);
}

// The steps run left to right and stop at the first failure: null record, nothing at the index, or
// bytes that do not unpack. In each case the answer is false and the record keeps its old
// contents.
template <typename Record>
bool Read(DialList list, int index, Record* record)
{
    std::vector<std::uint8_t> bytes;
    return record != nullptr && CurrentDialStore().Read(list, index, &bytes) &&
           UnpackRecord(bytes, record);
}

// A null record is ignored, and no result is reported.
template <typename Record>
void Write(DialList list, int index, const Record* record)
{
    if (record != nullptr)
        CurrentDialStore().Write(list, index, PackRecord(*record));
}

}  // namespace

int GetLocationCount() { return Get(DialNumber::locationCount); }
void SetLocationCount(int count) { Set(DialNumber::locationCount, count); }
int GetCurrentLocationId() { return Get(DialNumber::currentLocationId); }
void SetCurrentLocationId(int id) { Set(DialNumber::currentLocationId, id); }
// Falls back to 1 and not 0, since GetCurrentLocation takes id 0 as "none".
int GetNextLocationId() { return Get(DialNumber::nextLocationId, kFirstId); }
void SetNextLocationId(int id) { Set(DialNumber::nextLocationId, id); }

bool GetLocation(int index, CLocationData* record)
{
    return Read(DialList::locations, index, record);
}

void StoreLocation(int index, const CLocationData* record)
{
    Write(DialList::locations, index, record);
}

// Searches by id, since the current location is kept as an id and not an index. With current id 7
// and ids 3 and 7 at indexes 0 and 1, the second pass fills `record` and returns it.
CLocationData* GetCurrentLocation(CLocationData* record)
{
    const int current = GetCurrentLocationId();
    if (record == nullptr || current == 0)
        return nullptr;
    const int count = GetLocationCount();
    for (int i = 0; i < count; ++i) {
        CLocationData location;
        // Unreadable indexes are passed over. Reading into a local leaves the caller's record
        // alone until the id matches.
        if (GetLocation(i, &location) && location.id == current) {
            *record = location;
            return record;
        }
    }
    return nullptr;
}

// Leaves the count and the current id as they were; if the current location is the one deleted,
// GetCurrentLocation finds no match and returns nullptr.
bool DeleteLocation(int index)
{
    return CurrentDialStore().Erase(DialList::locations, index);
}

int GetCardCount() { return Get(DialNumber::cardCount); }
void SetCardCount(int count) { Set(DialNumber::cardCount, count); }
int GetNextCardId() { return Get(DialNumber::nextCardId, kFirstId); }
void SetNextCardId(int id) { Set(DialNumber::nextCardId, id); }
bool GetCard(int index, CCardData* record) { return Read(DialList::cards, index, record); }
void StoreCard(int index, const CCardData* record) { Write(DialList::cards, index, record); }
bool DeleteCard(int index) { return CurrentDialStore().Erase(DialList::cards, index); }

int GetModemCount() { return Get(DialNumber::modemCount); }
// Has to be set along with StoreModem and DeleteModem, as the modem page does when saving; readers
// loop up to this number.
void SetModemCount(int count) { Set(DialNumber::modemCount, count); }
int GetNextModemId() { return Get(DialNumber::nextModemId, kFirstId); }
void SetNextModemId(int id) { Set(DialNumber::nextModemId, id); }
bool GetModem(int index, CModemData* record) { return Read(DialList::modems, index, record); }
void StoreModem(int index, const CModemData* record) { Write(DialList::modems, index, record); }
bool DeleteModem(int index) { return CurrentDialStore().Erase(DialList::modems, index); }

void PrepareDialStore()
{
    // Opening the user's store makes its file and tables.
    CurrentDialStore();
}

bool TapiModemsEnabled()
{
    return CurrentTelephony().ModemsEnabled();
}

}  // namespace zl::dialing
