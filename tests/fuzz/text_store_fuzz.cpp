// Arbitrary bytes from a server through the colour text store as the session log feeds it: in
// chunks, with colour runs set between them, through the escape parser, wrapping and the
// search. The lines are the same as from the text in one piece, every display line fits the
// wrap column and lies within its line. The first byte picks the chunk size and the wrap
// column.

#include "framework/textstore/text_store.h"
#include "tests/fuzz/fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using zl::fw::CTextStore;

void CheckDisplayLines(const CTextStore& store)
{
    for (int i = 0; i < store.GetDisplayLineCount(); ++i) {
        const zl::fw::DisplayLine& shown = store.Display(i);
        const auto lineLength = static_cast<std::int32_t>(store.GetLineText(shown.line).size());
        zl::fuzz::Check(shown.line >= 0 && shown.line < store.GetLineCount() && shown.start >= 0 &&
                            shown.length >= 0 && shown.start + shown.length <= lineLength,
                        "a display line lies within its line");
        zl::fuzz::Check(
            shown.indent + shown.length <= std::max(store.WrapAt(), CTextStore::kMinWrap),
            "a display line fits the wrap column");
        zl::fuzz::Check(shown.indent + shown.length <= store.Widest(), "the widest is the widest");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CTextStore store;
    CTextStore whole;
    for (CTextStore* each : {&store, &whole}) {
        each->SetWrapAt(data[0] % 90);
        each->m_bHexEscapes = (data[0] & 0x80) != 0;
    }
    const std::size_t chunk = 1 + data[0] % 17;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t at = 0; at < text.size(); at += chunk) {
        store.SetColor(static_cast<int>(at % 21) - 1, -1, 0);
        store.AddText(text.substr(at, chunk));
    }
    store.AddText("\r\n");
    whole.AddText(text);
    whole.AddText("\r\n");

    zl::fuzz::Check(store.GetLineCount() == whole.GetLineCount(), "chunks give the same lines");
    for (int i = 0; i < store.GetLineCount(); ++i)
        zl::fuzz::Check(store.GetLineText(i) == whole.GetLineText(i), "chunks give the same lines");
    CheckDisplayLines(store);

    for (int i = 0; i < store.GetDisplayLineCount(); ++i) {
        (void)store.Segments(i, 0);
        (void)store.WordAt(i % 7, i);
    }
    (void)store.BlockText(0, 0, store.Widest(), store.GetDisplayLineCount() - 1);
    (void)store.Find(text.substr(0, 3), {}, std::nullopt);
    store.SetWrapAt(data[0] % 23);
    store.Rewrap();
    CheckDisplayLines(store);
    return 0;
}
