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
}

}  // namespace zl::dialing
