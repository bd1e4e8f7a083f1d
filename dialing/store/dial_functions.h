#pragma once

// The dialing store's functions on the current store (CurrentDialStore): counts, current and
// next ids, and records by index 0..count-1. Storing at index count appends; the count is set
// apart. Deleting leaves a hole and answers false once no record is left at the index. Next ids
// start at 1, as id 0 means none. A count is never more than the records the store holds, and
// a record that cannot be read is kept aside in the store, out of the lists.

#include "dialing/store/dial_records.h"

#include <climits>
#include <string>

namespace zl::dialing {

// `value` + 1, or 0 when `value` is negative or no int can hold the sum.
[[nodiscard]] constexpr int Following(int value)
{
    return value >= 0 && value < INT_MAX ? value + 1 : 0;
}
// The id `next` holds, which then moves on; 0 when no id is left.
[[nodiscard]] int TakeId(int& next);

int GetLocationCount();
void SetLocationCount(int count);
int GetCurrentLocationId();
void SetCurrentLocationId(int id);
int GetNextLocationId();
void SetNextLocationId(int id);
bool GetLocation(int index, CLocationData* record);
void StoreLocation(int index, const CLocationData* record);
// `record` filled with the location whose id is the current id, nullptr when there is none.
CLocationData* GetCurrentLocation(CLocationData* record);
bool DeleteLocation(int index);

int GetCardCount();
void SetCardCount(int count);
int GetNextCardId();
void SetNextCardId(int id);
bool GetCard(int index, CCardData* record);
void StoreCard(int index, const CCardData* record);
bool DeleteCard(int index);

int GetModemCount();
void SetModemCount(int count);
int GetNextModemId();
void SetNextModemId(int id);
bool GetModem(int index, CModemData* record);
void StoreModem(int index, const CModemData* record);
bool DeleteModem(int index);

// Makes sure the store can be used before the modem list reads it.
void PrepareDialStore();
// Whether telephony's own modems may be offered.
bool TapiModemsEnabled();

// How many unreadable records were kept aside since the last call.
[[nodiscard]] int TakeRecordsSetAside();
// What went wrong with the user's dialing settings in this program: the store could not be
// used or a change could not be saved; "" when nothing did.
[[nodiscard]] std::string DialStoreTrouble();
void NoteFailedSave(const std::string& why);

}  // namespace zl::dialing
