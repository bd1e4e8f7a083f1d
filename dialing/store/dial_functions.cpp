/*
 * Gives the rest of the program plain functions over the current dialing store. Locations, cards
 * and modems share the same small helpers, so the three lists follow the same rules, and records
 * are packed to bytes on the way in and unpacked on the way out. The store is looked up on every
 * call and no record is cached. Storing or deleting a record does not touch the counts or ids, so
 * a caller that changes a list must set those too. Two variables here gather trouble to be
 * reported later: the records set aside and the last failed save.
 */
#include "dialing/store/dial_functions.h"

#include "dialing/store/dial_record_format.h"
#include "dialing/store/dial_store.h"
#include "dialing/tapi/telephony.h"

#include <algorithm>
#include <utility>

namespace zl::dialing {

namespace {

constexpr int kFirstId = 1;

int g_setAside = 0;
// Stays until NoteFailedSave replaces it; noting an empty text clears it.
std::string g_failedSave;

int Get(DialNumber number, int fallback = 0)
{
    return CurrentDialStore().Number(number, fallback);
}

void Set(DialNumber number, int value)
{
    CurrentDialStore().SetNumber(number, value);
}

int Count(DialNumber number, DialList list)
{
    // A damaged count must not make every reader walk billions of indexes.
    const int count = Get(number);
    // Cuts the stored count to the range 0..RecordEnd: with a RecordEnd of 5, a count of 3 stays
    // 3, 2000000000 becomes 5 and -1 becomes 0.
    return count > 0 ? std::min(count, CurrentDialStore().RecordEnd(list)) : 0;
}

// False means a null `record`, nothing readable at the index, or bytes that do not unpack. In all
// three cases `*record` keeps its old content, since UnpackRecord assigns only a completely read
// record.
template <typename Record>
bool Read(DialList list, int index, Record* record)
{
    std::vector<std::uint8_t> bytes;
    if (record == nullptr || !CurrentDialStore().Read(list, index, &bytes))
        return false;
    if (UnpackRecord(bytes, record))
        return true;
    // Kept out of harm's way: the next save of the list writes over its index.
    if (CurrentDialStore().SetAside(list, bytes))
        ++g_setAside;
    return false;
}

template <typename Record>
void Write(DialList list, int index, const Record* record)
{
    if (record != nullptr)
        CurrentDialStore().Write(list, index, PackRecord(*record));
}

}  // namespace

// With `next` at 7 this returns 7 and leaves 8. At 0, below 0 or at INT_MAX it returns 0 and
// leaves `next` alone, so INT_MAX itself is never handed out.
int TakeId(int& next)
{
    const int following = Following(next);
    if (next < kFirstId || following == 0)
        return 0;
    const int id = next;
    next = following;
    return id;
}

int GetLocationCount()
{
    return Count(DialNumber::locationCount, DialList::locations);
}
void SetLocationCount(int count)
{
    Set(DialNumber::locationCount, count);
}
int GetCurrentLocationId()
{
    return Get(DialNumber::currentLocationId);
}
void SetCurrentLocationId(int id)
{
    Set(DialNumber::currentLocationId, id);
}
int GetNextLocationId()
{
    // The fallback lets a store without this number start at the first valid id instead of 0.
    return Get(DialNumber::nextLocationId, kFirstId);
}
void SetNextLocationId(int id)
{
    Set(DialNumber::nextLocationId, id);
}

bool GetLocation(int index, CLocationData* record)
{
    return Read(DialList::locations, index, record);
}

void StoreLocation(int index, const CLocationData* record)
{
    Write(DialList::locations, index, record);
}

CLocationData* GetCurrentLocation(CLocationData* record)
{
    const int current = GetCurrentLocationId();
    if (record == nullptr || current == 0)
        return nullptr;
    const int count = GetLocationCount();
    // The current location is known by id, not by index, so the list is searched. An index that
    // gives no record, such as a hole, is passed over.
    for (int i = 0; i < count; ++i) {
        CLocationData location;
        // Read into a local first, so the caller's record changes only on a match.
        if (GetLocation(i, &location) && location.id == current) {
            *record = location;
            return record;
        }
    }
    return nullptr;
}

bool DeleteLocation(int index)
{
    return CurrentDialStore().Erase(DialList::locations, index);
}

int GetCardCount()
{
    return Count(DialNumber::cardCount, DialList::cards);
}
void SetCardCount(int count)
{
    Set(DialNumber::cardCount, count);
}
int GetNextCardId()
{
    return Get(DialNumber::nextCardId, kFirstId);
}
void SetNextCardId(int id)
{
    Set(DialNumber::nextCardId, id);
}
bool GetCard(int index, CCardData* record)
{
    return Read(DialList::cards, index, record);
}
void StoreCard(int index, const CCardData* record)
{
    Write(DialList::cards, index, record);
}
bool DeleteCard(int index)
{
    return CurrentDialStore().Erase(DialList::cards, index);
}

int GetModemCount()
{
    return Count(DialNumber::modemCount, DialList::modems);
}
void SetModemCount(int count)
{
    Set(DialNumber::modemCount, count);
}
int GetNextModemId()
{
    return Get(DialNumber::nextModemId, kFirstId);
}
void SetNextModemId(int id)
{
    Set(DialNumber::nextModemId, id);
}
bool GetModem(int index, CModemData* record)
{
    return Read(DialList::modems, index, record);
}
void StoreModem(int index, const CModemData* record)
{
    Write(DialList::modems, index, record);
}
bool DeleteModem(int index)
{
    return CurrentDialStore().Erase(DialList::modems, index);
}

void PrepareDialStore()
{
    // Opening the user's store makes its file and tables.
    CurrentDialStore();
}

bool TapiModemsEnabled()
{
    return CurrentTelephony().ModemsEnabled();
}

int TakeRecordsSetAside()
{
    // Reads and resets in one step, so the same count is not reported twice.
    return std::exchange(g_setAside, 0);
}

std::string DialStoreTrouble()
{
    const std::string problem = CurrentDialStore().Problem();
    // The store's own problem hides a noted failed save, which shows only while Problem() is
    // empty.
    return !problem.empty() ? problem : g_failedSave;
}

void NoteFailedSave(const std::string& why)
{
    g_failedSave = why;
}

}  // namespace zl::dialing
