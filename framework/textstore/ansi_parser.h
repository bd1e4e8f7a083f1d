#pragma once

// Turns one line as it arrived (with ANSI/VT escape sequences, tabs, backspaces and other
// control characters) into the row of characters to show and that row's colour runs.
// Erase in line (ESC [ ... K) and select graphic rendition (ESC [ ... m: the eight colours,
// bold, reset) are understood; every other sequence and control string is dropped. With
// hexadecimal escapes on, "=" and two upper-case hexadecimal digits show that OEM character.
//
// The row is in characters, so a UTF-8 character takes one column and is never split; bytes
// that are not part of a well-formed UTF-8 character are dropped like the control characters.
// The colours and bold carry over from one line to the next; every line starts in ground
// state with an empty sequence.

#include "framework/textstore/attr_line.h"
#include "framework/textstore/char_parser.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zl::fw {

class CAnsiParser : public CCharParser {
public:
    // Room for the sequence being collected; a longer one keeps its first characters and its
    // newest one, so its final character still decides what it was.
    static constexpr int kSequenceSize = 100;

    CAnsiParser() { Reset(); }

    // Foreground 7, background 0, not bold.
    void Reset();
    // Before every Parse: the row receives the shown characters (at most size - 1), `runs`
    // the colour runs. `offsetColumns`, when given, receives for each byte of the text (and
    // its end) the column at which the cursor stood when that byte came.
    void Setup(std::u32string* row, int size, CAttrLine* runs, bool hexEscapes,
               std::vector<int>* offsetColumns = nullptr);

protected:
    void Begin() override;
    void End() override;
    void ParseChar(char c) override;
    void OnToken(char* token) override;

private:
    enum ParseState : int {
        kGround = 0,
        kEscape = 1,
        kEscapeIntermediate = 2,
        kControlParameters = 3,
        kControlIntermediate = 4,
        kComplete = 5,  // also inside a control string (ESC ], ESC ^, ESC _, ESC P ...)
        kStringTerminator = 6,
        kCsiSeen = 7,
        kHexFirst = 8,
        kHexSecond = 9,
    };

    void PutChar(char32_t c);
    void Control(unsigned char c);
    void ByState(char c);
    void AppendToSequence(char c);
    void AcceptUtf8(unsigned char byte);
    void ActOnSequence();
    void EraseInLine(int mode);
    void SelectGraphicRendition(int value);
    [[nodiscard]] std::uint8_t CurrentFore() const
    {
        return static_cast<std::uint8_t>(m_nFore + 8 * m_bBold);
    }

    int m_nColumn = 0;
    int m_nLength = 0;
    int m_nLimit = 0;
    std::u32string* m_pRow = nullptr;
    bool m_bCsi = false;
    bool m_bHexEscapes = false;
    std::vector<std::uint8_t> m_fore;
    std::vector<std::uint8_t> m_back;
    std::uint8_t m_nFore = 7;
    std::uint8_t m_nBack = 0;
    std::uint8_t m_bBold = 0;
    CAttrLine* m_pRuns = nullptr;
    std::array<char, kSequenceSize> m_szSequence{};
    int m_nSequence = 0;
    std::vector<int>* m_pOffsetColumns = nullptr;
    std::size_t m_nOffset = 0;
    // A UTF-8 character being assembled in ground state.
    char32_t m_utf8Value = 0;
    int m_utf8Missing = 0;
    unsigned char m_utf8Low = 0x80;
    unsigned char m_utf8High = 0xBF;
};

}  // namespace zl::fw
