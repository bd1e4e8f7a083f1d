/*
 * Walks a text one character at a time through ParseChar until it is marked done, then calls End
 * and releases the token buffer. Finish and Fail both stop the loop, but Finish also emits the
 * collected token, while Fail makes the result false.
 */
#include "framework/textstore/char_parser.h"

#include <cstring>

namespace zl::fw {

bool CCharParser::Parse(std::string_view text)
{
    m_pszBuffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(m_pszBuffer.get(), text.data(), text.size());
    m_pszBuffer[text.size()] = '\0';
    m_pszToken = m_pszBuffer.get();
    m_pszBufferEnd = m_pszBuffer.get() + text.size();
    Begin();
    // Set after Begin, so a state chosen in Begin does not last.
    m_nState = 0;
    m_bDone = false;
    m_bResult = true;
    for (std::size_t i = 0; !m_bDone && i <= text.size(); ++i) {
        m_chCurrent = i < text.size() ? text[i] : '\0';
        ParseChar(m_chCurrent);
    }
    End();
    m_pszBuffer.reset();
    m_pszToken = m_pszBufferEnd = nullptr;
    return m_bResult;
}

void CCharParser::Finish()
{
    m_bDone = true;
    // The state is -1 before the token goes out, and OnToken sees that value.
    m_nState = -1;
    EmitToken();
}

void CCharParser::Fail()
{
    m_bResult = false;
    m_bDone = true;
    m_nState = -1;
}

void CCharParser::PushState(int state, int saved)
{
    m_nSavedState = saved == -1 ? m_nState : saved;
    m_nState = state;
}

void CCharParser::AddTokenChar(int c)
{
    // The last byte stays for the terminator.
    if (m_pszToken == nullptr || m_pszToken >= m_pszBufferEnd)
        return;
    *m_pszToken++ = c == -1 ? m_chCurrent : static_cast<char>(c);
}

void CCharParser::EmitToken()
{
    if (m_pszToken == nullptr)
        return;
    *m_pszToken = '\0';
    OnToken(m_pszBuffer.get());
    m_pszToken = m_pszBuffer.get();
}

}  // namespace zl::fw
