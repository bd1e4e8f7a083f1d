// The bytes of an ASCII download, converted to local line ends in blocks: cut at any one
// point, or in the chunks the input chooses, the file is the same as from one block, no block
// writes outside its buffer, and a local file sent and received again is unchanged.

#include "engine/line_ends.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zl::engine::WireToLocalLineEnds;

// The local file from `blocks`, each in a buffer of its own size with one byte before it, as
// the receive buffer gives it.
std::string Received(const std::vector<std::string_view>& blocks)
{
    WireToLocalLineEnds ends;
    std::string file;
    for (std::string_view block : blocks) {
        const auto buffer = std::make_unique<char[]>(block.size() + 1);
        block.copy(buffer.get() + 1, block.size());
        const std::string_view converted = ends.Convert(buffer.get() + 1, block.size());
        zl::fuzz::Check(converted.size() <= block.size() + 1,
                        "a block grows by the held CR at most");
        file += converted;
    }
    return file += ends.Rest();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zl::fuzz::ChunkedInput input(data, size);
    const std::string_view wire = input.payload;
    const std::string whole = Received({wire});
    zl::fuzz::Check(whole.size() <= wire.size(), "the file is never longer than the wire");
    for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
        zl::fuzz::Check(Received({wire.substr(0, cut), wire.substr(cut)}) == whole,
                        "one cut gives the same file");
    }
    zl::fuzz::Check(Received(input.Chunks()) == whole, "chunks give the same file");

    std::string sent;
    zl::engine::AppendWireLineEnds(wire, sent);
    zl::fuzz::Check(Received({sent}) == wire, "a file sent and received is unchanged");
    return 0;
}
