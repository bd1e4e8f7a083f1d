// The archive's readers one after the other, in the order the input's own bytes choose: each
// value either reads or throws ArchiveError at the end, and what was read stores and reads
// back the same.

#include "platform/archive/archive.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

using Value = std::variant<std::uint8_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                           std::uint64_t, std::string, bool>;

// Reads values until the archive ends; the byte before each value names its type.
std::vector<Value> ReadAll(zl::CArchive& ar)
{
    std::vector<Value> values;
    try {
        while (true) {
            std::uint8_t type;
            ar >> type;
            values.emplace_back(type);
            auto read = [&]<typename T>(T value) {
                ar >> value;
                values.emplace_back(value);
            };
            switch (type % 8) {
            case 0: read(std::uint8_t()); break;
            case 1: read(std::uint16_t()); break;
            case 2: read(std::int32_t()); break;
            case 3: read(std::uint32_t()); break;
            case 4: read(std::int64_t()); break;
            case 5: read(std::uint64_t()); break;
            case 6: read(std::string()); break;
            default: values.emplace_back(ar.ReadFlag()); break;
            }
        }
    } catch (const zl::ArchiveError&) {
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zl::CArchive in(zl::CArchive::load, std::vector<std::uint8_t>(data, data + size));
    std::vector<Value> values = ReadAll(in);
    // A value cut short is not stored: what stays is whole (type bytes with their values).
    if (values.size() % 2 == 1)
        values.pop_back();
    zl::CArchive out(zl::CArchive::store);
    for (const Value& value : values) {
        if (const bool* flag = std::get_if<bool>(&value))
            out.WriteFlag(*flag);
        else
            std::visit(
                [&](const auto& v) {
                    if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, bool>)
                        out << v;
                },
                value);
    }
    zl::CArchive back(zl::CArchive::load, out.Bytes());
    std::vector<Value> again = ReadAll(back);
    zl::fuzz::Check(again == values, "stored values read back the same");
    return 0;
}
