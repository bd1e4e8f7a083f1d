#pragma once

// A small driver for character-by-character state machines: it walks a text (its
// terminating NUL included), keeps the state, a saved state, a done flag and a result, and
// collects tokens in a copy of the text, which is large enough for any token because every
// token character is one character of the text.

#include <memory>
#include <string_view>

namespace zl::fw {

class CCharParser {
public:
    CCharParser() = default;
    virtual ~CCharParser() = default;
    CCharParser(const CCharParser&) = delete;
    CCharParser& operator=(const CCharParser&) = delete;

    // Runs Begin, ParseChar for each character until done, then End; the result.
    bool Parse(std::string_view text);

protected:
    virtual void Begin() {}
    virtual void End() {}
    // Must set done (Finish) at the terminating NUL.
    virtual void ParseChar(char c) { (void)c; }
    virtual void OnToken(char* token) { (void)token; }

    void Finish();
    void Fail();
    void SetState(int state) { m_nState = state; }
    // saved = -1: save the current state.
    void PushState(int state, int saved = -1);
    void PopState() { m_nState = m_nSavedState; }
    // c = -1: the current character.
    void AddTokenChar(int c = -1);
    void EmitToken();

    [[nodiscard]] int State() const { return m_nState; }
    [[nodiscard]] char Current() const { return m_chCurrent; }

private:
    std::unique_ptr<char[]> m_pszBuffer;
    char* m_pszToken = nullptr;
    char* m_pszBufferEnd = nullptr;
    char m_chCurrent = 0;
    int m_nSavedState = 0;
    int m_nState = 0;
    bool m_bDone = false;
    bool m_bResult = true;
};

}  // namespace zl::fw
