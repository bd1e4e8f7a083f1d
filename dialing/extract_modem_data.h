#pragma once

// Fills a modem record from the modem database's model: its names and the data, fax and voice
// settings the model has. Port, id, telephony fields and speaker settings are left alone; so is
// the whole record when the database cannot be opened.

#include "dialing/store/dial_records.h"

#include <cstdint>

namespace zl::dialing {

void ExtractModemData(std::uint16_t modelId, CModemData* record);

}  // namespace zl::dialing
