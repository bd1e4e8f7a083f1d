/*
 * Expands a template in one pass from left to right, alternating literal stretches with whatever
 * each percent sign stands for. Each piece goes through the same bounded append, and the first one
 * that does not fit ends the expansion with the text gathered so far.
 */
#include "framework/resource/format_res_string.h"

#include "framework/resource/res_string.h"

#include <cctype>
#include <vector>

namespace zl::fw {

namespace {

constexpr std::size_t kMaxResult = 1023;

// Appends as much of `text` as fits, never cutting a multi-byte character.
bool AppendBounded(std::string& out, std::string_view text)
{
    if (out.size() + text.size() <= kMaxResult) {
        out += text;
        return true;
    }
    // `out` never exceeds the limit, so this cannot wrap. text[room] is the first byte left out;
    // while it is a UTF-8 continuation byte, the cut moves back. With 1022 bytes in `out` and a
    // two-byte character to add, room goes from 1 to 0 and nothing is appended.
    std::size_t room = kMaxResult - out.size();
    while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80)
        --room;
    out += text.substr(0, room);
    return false;
}

}  // namespace

std::string FormatInserts(std::string_view format, std::initializer_list<std::string_view> inserts)
{
    const std::vector<std::string_view> args(inserts);
    std::string out;
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        if (!AppendBounded(
                out, format.substr(at, percent == std::string_view::npos ? percent : percent - at)))
            return out;
        if (percent == std::string_view::npos)
            break;
        at = percent + 1;
        std::size_t end = at;
        // At most two digits are read, so "%123" is insert 12 followed by "3", and stoul cannot
        // overflow.
        while (end < format.size() && end - at < 2 &&
               std::isdigit(static_cast<unsigned char>(format[end])))
            ++end;
        if (end > at) {
            const std::size_t number = std::stoul(std::string(format.substr(at, end - at)));
            // A number without an insert, %0 included, is copied as written: "%3" with two inserts
            // stays "%3".
            const bool known = number >= 1 && number <= args.size();
            if (!AppendBounded(out,
                               known ? args[number - 1] : format.substr(percent, end - percent)))
                return out;
            at = end;
        } else if (at < format.size() && format[at] == '%') {
            if (!AppendBounded(out, "%"))
                return out;
            ++at;
        } else if (!AppendBounded(out, "%")) {
            return out;
        }
    }
    return out;
}

std::string FormatResString(zl::HINSTANCE module, unsigned id,
                            std::initializer_list<std::string_view> inserts)
{
    return FormatInserts(LoadResString(module, id), inserts);
}

}  // namespace zl::fw
