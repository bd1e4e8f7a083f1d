// Feeds arbitrary bytes from a server to the colour text store as the session log does: in
// chunks, with colour runs set between them, through the escape parser, wrapping and the
// search. The first byte picks the chunk size and the wrap column.

#include "framework/textview/text_store.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    zl::fw::CTextStore store;
    store.SetWrapAt(data[0] % 90);
    store.m_bHexEscapes = (data[0] & 0x80) != 0;
    const std::size_t chunk = 1 + data[0] % 17;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    for (std::size_t at = 0; at < text.size(); at += chunk) {
        store.SetColor(static_cast<int>(at % 21) - 1, -1, 0);
        store.AddText(text.substr(at, chunk));
    }
    store.AddText("\r\n");
    for (int i = 0; i < store.GetDisplayLineCount(); ++i) {
        (void)store.Segments(i, 0);
        (void)store.WordAt(i % 7, i);
    }
    (void)store.BlockText(0, 0, store.Widest(), store.GetDisplayLineCount() - 1);
    (void)store.Find(text.substr(0, 3), {}, std::nullopt);
    return 0;
}
