#include "engine/reply_framer.h"

namespace zl::engine {

void ReplyFramer::Append(const char* data, std::size_t length)
{
    if (m_start > 0 && m_start * 2 >= m_buffer.size()) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
    m_buffer.append(data, length);
}

bool ReplyFramer::HasLine() const
{
    return m_buffer.find('\n', m_start) != std::string::npos;
}

void ReplyFramer::EndOfStream()
{
    if (m_start < m_buffer.size() && m_buffer.back() != '\n')
        m_buffer += (m_buffer.back() == '\r' ? "\n" : "\r\n");
}

void ReplyFramer::Reset()
{
    m_buffer.clear();
    m_start = 0;
    m_openCode = 0;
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
    const std::size_t end = m_buffer.find('\n', m_start);
    if (end == std::string::npos)
        return std::nullopt;
    ReplyLine line;
    line.text.assign(m_buffer, m_start, end + 1 - m_start);
    m_start = end + 1;
    if (m_start == m_buffer.size()) {
        m_buffer.clear();
        m_start = 0;
    }
    line.code = ParseCode(line.text);
    const bool continued = line.text.size() > 3 && line.text[3] == '-';
    if (m_openCode != 0) {
        line.last = (line.code == m_openCode && !continued);
        if (line.last)
            m_openCode = 0;
    } else if (line.code != 0) {
        line.last = !continued;
        if (continued)
            m_openCode = line.code;
    }
    return line;
}

}  // namespace zl::engine
