/*
 * Converts line ends block by block, carrying only a trailing CR from one wire block to the next.
 */
#include "engine/line_ends.h"

namespace zl::engine {

std::string_view WireToLocalLineEnds::Convert(char* data, std::size_t length)
{
    if (length == 0)
        return {};
    char* begin = data;
    // After a block "ab\r", a next block "x" comes out as "\rx", while "\ny" stays as it is
    // because its CR belonged to the line end.
    if (m_heldCR && data[0] != '\n')
        *--begin = '\r';
    m_heldCR = false;
    // The write position never passes the read position, so converting in place overwrites no
    // unread byte.
    char* out = data;
    for (std::size_t i = 0; i < length; ++i) {
        const char c = data[i];
        if (c == '\r') {
            if (i + 1 == length) {
                m_heldCR = true;
                break;
            }
            if (data[i + 1] == '\n')
                continue;
        }
        *out++ = c;
    }
    return {begin, static_cast<std::size_t>(out - begin)};
}

std::string_view WireToLocalLineEnds::Rest() const
{
    return m_heldCR ? std::string_view("\r") : std::string_view();
}

// Each LF is replaced without regard to the byte before it, so blocks may be split anywhere;
// "a\nb" becomes "a\r\nb", added to what out already holds.
void AppendWireLineEnds(std::string_view data, std::string& out)
{
    std::size_t start = 0;
    for (std::size_t lf = data.find('\n'); lf != std::string_view::npos;
         lf = data.find('\n', start)) {
        out.append(data.substr(start, lf - start));
        out.append("\r\n");
        start = lf + 1;
    }
    out.append(data.substr(start));
}

}  // namespace zl::engine
