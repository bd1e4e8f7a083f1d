// A dialing store's record as a damaged or foreign store holds it, read as each kind of
// record (location, calling card, modem): reading fails and leaves the record as it was, or
// gives a record that packs and reads back the same.

#include "dialing/store/dial_record_format.h"
#include "dialing/store/dial_records.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <vector>

namespace {

template <typename Record>
void CheckRecord(const std::vector<std::uint8_t>& bytes)
{
    using namespace zl::dialing;
    Record record;
    record.name = "left as it was";
    if (!UnpackRecord(bytes, &record)) {
        Record untouched;
        untouched.name = "left as it was";
        zl::fuzz::Check(record == untouched, "a failed read leaves the record as it was");
        return;
    }
    Record again;
    zl::fuzz::Check(UnpackRecord(PackRecord(record), &again), "a packed record reads again");
    zl::fuzz::Check(again == record, "a packed record reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> bytes(data, data + size);
    CheckRecord<zl::dialing::CLocationData>(bytes);
    CheckRecord<zl::dialing::CCardData>(bytes);
    CheckRecord<zl::dialing::CModemData>(bytes);
    return 0;
}
