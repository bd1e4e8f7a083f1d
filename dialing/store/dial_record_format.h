#pragma once

// The records as the store keeps them: every field in order, in the archive's form. Reading
// fails on bytes that end early; the record is then left as it was.

#include "dialing/store/dial_records.h"

#include <cstdint>
#include <vector>

namespace zl::dialing {

[[nodiscard]] std::vector<std::uint8_t> PackRecord(const CLocationData& record);
[[nodiscard]] std::vector<std::uint8_t> PackRecord(const CCardData& record);
[[nodiscard]] std::vector<std::uint8_t> PackRecord(const CModemData& record);

[[nodiscard]] bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CLocationData* record);
[[nodiscard]] bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CCardData* record);
[[nodiscard]] bool UnpackRecord(const std::vector<std::uint8_t>& bytes, CModemData* record);

}  // namespace zl::dialing
