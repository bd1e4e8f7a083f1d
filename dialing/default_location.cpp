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
    location->id = GetNextLocationId();
    StoreLocation(count, location);
    SetCurrentLocationId(location->id);
    SetLocationCount(count + 1);
    SetNextLocationId(location->id + 1);
}

}  // namespace zl::dialing
