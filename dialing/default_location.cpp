#include "dialing/default_location.h"

#include "dialing/store/dial_functions.h"
#include "dialing/store/dial_store.h"

namespace zl::dialing {

void InitDefaultLocation(CLocationData* location)
{
    *location = CLocationData{};
    location->name = "Default";
    location->longDistanceAccess = "1";
    location->internationalAccess = "011";
}

CLocationData* getCurrentLocation(CLocationData* location)
{
    if (location == nullptr)
        return nullptr;
    if (CLocationData* current = GetCurrentLocation(location))
        return current;
    InitDefaultLocation(location);
    return location;
}

namespace {

// An open location page then knows that the list changed under it.
void CountChange()
{
    DialStore& store = CurrentDialStore();
    const int changes = Following(store.Number(DialNumber::locationChanges, 0));
    store.SetNumber(DialNumber::locationChanges, changes != 0 ? changes : 1);
}

}  // namespace

void storeLocation(CLocationData* location)
{
    if (location == nullptr)
        return;
    const DialStoreChange change;
    const int count = GetLocationCount();
    if (location->id != 0) {
        for (int i = 0; i < count; ++i) {
            CLocationData stored;
            if (GetLocation(i, &stored) && stored.id == location->id) {
                StoreLocation(i, location);
                CountChange();
                return;
            }
        }
        return;
    }
    // Nothing is stored when the count or the next id cannot grow.
    int next = GetNextLocationId();
    const int id = TakeId(next);
    if (id == 0 || Following(count) == 0)
        return;
    location->id = id;
    StoreLocation(count, location);
    SetCurrentLocationId(id);
    SetLocationCount(count + 1);
    SetNextLocationId(next);
    CountChange();
}

}  // namespace zl::dialing
