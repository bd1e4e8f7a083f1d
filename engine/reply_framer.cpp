/*
 * Cuts a byte stream into lines and sorts the lines into replies. Append adds bytes to one buffer;
 * Next finds a line end with FindEnd and hands the line to Take, which moves m_start past it and
 * updates the reply state. m_scanned counts from m_start, so it stays right when Append erases
 * consumed bytes, and must return to 0 when m_start moves on to the next line.
 */
#include "engine/reply_framer.h"

#include <cstring>

namespace zl::engine {

void ReplyFramer::Append(const char* data, std::size_t length)
{
    if (m_dropping) {
        const void* end = std::memchr(data, '\n', length);
        if (end == nullptr)
            return;
        m_dropping = false;
        const std::size_t dropped = static_cast<std::size_t>(static_cast<const char*>(end) - data) +
                                    1;
        data += dropped;
        length -= dropped;
    }
    // Consumed bytes are erased only once they fill half the buffer, so that many short lines do
    // not each shift the rest.
    if (m_start > 0 && m_start * 2 >= m_buffer.size()) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(data, length);
}

std::size_t ReplyFramer::FindEnd()
{
    const std::size_t from = m_start + m_scanned;
    if (from >= m_buffer.size())
        return std::string::npos;
    const void* end = std::memchr(m_buffer.data() + from, '\n', m_buffer.size() - from);
    if (end == nullptr) {
        m_scanned = m_buffer.size() - m_start;
        return std::string::npos;
    }
    return static_cast<std::size_t>(static_cast<const char*>(end) - m_buffer.data());
}

bool ReplyFramer::HasLine()
{
    // The length test matches Next, which hands out a cut line without waiting for its LF.
    return FindEnd() != std::string::npos || m_buffer.size() - m_start >= kMaxLine;
}

void ReplyFramer::EndOfStream()
{
    m_dropping = false;
    // Text that already ends in CR gets only the LF.
    if (m_start < m_buffer.size() && m_buffer.back() != '\n')
        m_buffer += (m_buffer.back() == '\r' ? "\n" : "\r\n");
}

void ReplyFramer::Reset()
{
    m_buffer.clear();
    m_start = 0;
    m_scanned = 0;
    m_dropping = false;
    m_openCode = 0;
    m_replyLines = 0;
    m_replyBytes = 0;
}

int ReplyFramer::ParseCode(const std::string& line)
{
    if (line.size() < 3)
        return 0;
    int code = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        if (line[i] < '0' || line[i] > '9')
            return 0;
        code = code * 10 + (line[i] - '0');
    }
    return code >= 100 ? code : 0;
}

std::optional<ReplyLine> ReplyFramer::Next()
{
    const std::size_t end = FindEnd();
    if (end != std::string::npos && end - m_start < kMaxLine)
        return Take(end + 1);
    if (m_buffer.size() - m_start < kMaxLine)
        return std::nullopt;
    // Too long: the first kMaxLine bytes make the line; the rest, to its LF, is dropped.
    const bool endHere = end != std::string::npos;
    const std::size_t restEnd = endHere ? end + 1 : m_buffer.size();
    // With the LF at offset 5000, the 905 bytes from offset 4096 on become CR LF and the line has
    // 4098 bytes; with no LF yet, Append drops what follows.
    m_buffer.replace(m_start + kMaxLine, restEnd - m_start - kMaxLine, "\r\n");
    m_dropping = !endHere;
    ReplyLine line = Take(m_start + kMaxLine + 2);
    line.cut = true;
    return line;
}

ReplyLine ReplyFramer::Take(std::size_t end)
{
    ReplyLine line;
    line.text.assign(m_buffer, m_start, end - m_start);
    m_start = end;
    m_scanned = 0;
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    line.code = ParseCode(line.text);
    const bool continued = line.text.size() > 3 && line.text[3] == '-';
    if (m_openCode != 0) {
        line.reply = m_openCode;
        // After "230-Hi", the line "120 files" still belongs to reply 230 and ends nothing; "230
        // Done" ends it, and so does a bare "230".
        line.last = (line.code == m_openCode && !continued);
        if (line.last)
            m_openCode = 0;
    } else if (line.code != 0) {
        line.reply = line.code;
        line.last = !continued;
        if (continued)
            m_openCode = line.code;
    }
    if (line.last) {
        m_replyLines = 0;
        m_replyBytes = 0;
    } else {
        ++m_replyLines;
        m_replyBytes += line.text.size();
        line.overrun = m_replyLines > kMaxReplyLines || m_replyBytes > kMaxReplyBytes;
    }
    return line;
}

}  // namespace zl::engine
