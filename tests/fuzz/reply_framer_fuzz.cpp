// The control connection's bytes, in the splits the input chooses, through the reply framer
// and the ledger: whole and split, the same replies, each settling the command it is owed to.

#include "engine/reply_framer.h"
#include "engine/reply_ledger.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zl::engine {
}  // namespace zl::engine
using namespace zl::engine;

namespace {

struct Framed {
    int code;
    bool last;
    std::string text;
    std::uint64_t creditor;  // the command a final line settled, 0 for others

    bool operator==(const Framed&) const = default;
};

std::vector<Framed> Frame(const std::vector<std::string_view>& reads)
{
    ReplyFramer framer;
    ReplyLedger ledger;
    std::uint64_t nextCommand = 1;
    ledger.Owe(nextCommand++);  // the greeting
    std::vector<Framed> lines;
    auto take = [&] {
        while (std::optional<ReplyLine> line = framer.Next()) {
            zl::fuzz::Check(!line->text.empty() && line->text.back() == '\n',
                            "a line ends with its line feed");
            zl::fuzz::Check(line->code == ReplyFramer::ParseCode(line->text),
                            "the code is the line's");
            zl::fuzz::Check(line->code == 0 || (line->code >= 100 && line->code <= 999),
                            "a code is 100 to 999");
            const std::uint64_t creditor = ledger.Take(*line);
            zl::fuzz::Check(creditor != 0, "every line is owed to the waiting command");
            if (line->IsFinal())
                ledger.Owe(nextCommand++);
            zl::fuzz::Check(ledger.Outstanding() == 1, "one command waits at a time");
            lines.push_back({line->code, line->last, std::move(line->text), creditor});
        }
        zl::fuzz::Check(!framer.HasLine(), "no line is left behind");
    };
    for (std::string_view read : reads) {
        framer.Append(read.data(), read.size());
        take();
    }
    framer.EndOfStream();
    take();
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zl::fuzz::ChunkedInput input(data, size);
    const std::vector<Framed> whole = Frame({input.payload});
    zl::fuzz::Check(Frame(input.Chunks()) == whole, "split and whole replies are the same");
    return 0;
}
