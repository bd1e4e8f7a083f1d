#pragma once

// The current location for hosts, read and stored without showing anything, and the location
// that stands in when the store has none.

#include "dialing/store/dial_records.h"

namespace zl::dialing {

// Fills `location` with the stand-in: "Default", id 0, long-distance access "1",
// international access "011", everything else empty or 0.
void InitDefaultLocation(CLocationData* location);

// The store's current location in `location`, else the stand-in; returns `location`.
CLocationData* getCurrentLocation(CLocationData* location);

// A location with an id overwrites the stored one with that id (nothing when none has it). A
// location with id 0 gets the next id, written into `location`, and is appended as the
// current location.
void storeLocation(CLocationData* location);

}  // namespace zl::dialing
