// Arbitrary bytes to a roll window's buffer as a program would append them: in chunks, with
// colour markers made by MakeColorMarker between them, over more lines than the buffer holds;
// then selects, runs and copies across what is left. The buffer never holds more lines than
// asked, the copy is the selection, and without markers the chunks give the lines of the
// text in one piece. The first byte picks the chunk size, the capacity and the selection.

#include "browser/roll/color_marker.h"
#include "browser/roll/roll_buffer.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zl::browser::RollBuffer;

std::vector<std::string> Texts(const RollBuffer& buffer)
{
    std::vector<std::string> texts;
    for (int i = 0; i < buffer.GetLineCount(); ++i)
        texts.push_back(buffer.Line(i).GetText());
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    using namespace zl::browser;
    const int capacity = 1 + data[0] % 7;
    const std::size_t chunk = 1 + data[0] % 13;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    RollBuffer plain;
    RollBuffer whole;
    for (RollBuffer* each : {&plain, &whole})
        (void)each->SetMaxLines(capacity);
    for (std::size_t at = 0; at < text.size(); at += chunk)
        (void)plain.AddText(text.substr(at, chunk));
    // An empty text would start a line of its own after an ended one; the chunks are never empty.
    if (!text.empty())
        (void)whole.AddText(text);
    zl::fuzz::Check(Texts(plain) == Texts(whole), "chunks give the same lines");

    RollBuffer buffer;
    (void)buffer.SetMaxLines(capacity);
    for (std::size_t at = 0; at < text.size(); at += chunk) {
        (void)buffer.AddText(text.substr(at, chunk));
        zl::fuzz::Check(buffer.GetLineCount() <= buffer.MaxLines(), "the buffer keeps its size");
        if (at % 3 == 0) {
            char marker[7];
            const auto colour = static_cast<COLORREF>(at * 0x010203U) & 0x00FFFFFFU;
            if (MakeColorMarker(marker, sizeof marker, colour) == 0)
                (void)buffer.AddText(marker);
        }
        if (at % 5 == 0)
            buffer.BeginBlock(buffer.GetLineCount() - 1, data[0] % 9);
    }
    const int lines = buffer.GetLineCount();
    buffer.ExtendBlock(0, data[0] % 23);
    for (int i = 0; i < lines; ++i) {
        (void)buffer.Line(i).Runs(buffer.LineSelection(i), 40);
        (void)buffer.Line(i).WordAt(i * 3);
        (void)buffer.Line(i).GetText();
    }
    const int needed = buffer.GetSelectedText(nullptr, 0);
    std::string copy(static_cast<std::size_t>(needed), '\0');
    zl::fuzz::Check(buffer.GetSelectedText(copy.data(), needed) == 0,
                    "the size asked for is enough");
    copy.pop_back();
    zl::fuzz::Check(copy == buffer.SelectedText().value_or(""), "the copy is the selection");
    (void)buffer.SelectWord(lines - 1, data[0] % 11);
    return 0;
}
