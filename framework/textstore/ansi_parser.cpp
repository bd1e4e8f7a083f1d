/*
 * Runs one received line through an escape-sequence state machine, writing characters and their
 * colours under a cursor and turning the colour arrays into runs at the end. ParseChar takes a
 * byte at a time, records it in the sequence buffer and hands it to Control or ByState; a finished
 * CSI sequence goes on to ActOnSequence. Setup must come before each Parse, since Begin sizes the
 * row and the colour arrays from the limit stored there. Begin leaves the current colours and bold
 * alone.
 */
#include "framework/textstore/ansi_parser.h"

#include "framework/textstore/oem_code_page.h"

#include <algorithm>
#include <cstdlib>

namespace zl::fw {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kCan = 0x18;
constexpr char kSub = 0x1A;
constexpr char kDel = 0x7F;
// Parameters beyond any meaning are held here, so that a run of digits cannot overflow.
constexpr int kParameterCap = 100000;

bool IsUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

bool Between(char c, int low, int high)
{
    return c >= low && c <= high;
}

}  // namespace

void CAnsiParser::Reset()
{
    m_nFore = 7;
    m_nBack = 0;
    m_bBold = 0;
}

// Keeps the pointers without owning them, so their targets must outlive the next Parse. A null
// `runs` or `offsetColumns` turns that output off, while `row` is required.
void CAnsiParser::Setup(std::u32string* row, int size, CAttrLine* runs, bool hexEscapes,
                        std::vector<int>* offsetColumns)
{
    m_pRow = row;
    // A row holds at least one character, so the cursor's last position is never negative.
    m_nLimit = std::max(size, 2) - 1;
    m_pRuns = runs;
    m_bHexEscapes = hexEscapes;
    m_pOffsetColumns = offsetColumns;
}

void CAnsiParser::Begin()
{
    m_nColumn = 0;
    m_nLength = 0;
    // Blanks fill the full width up front, so cells a tab jumps over read as spaces. The colour
    // arrays have one entry more, for the position after a full row.
    m_pRow->assign(static_cast<std::size_t>(m_nLimit), U' ');
    m_fore.assign(static_cast<std::size_t>(m_nLimit) + 1, 7);
    m_back.assign(static_cast<std::size_t>(m_nLimit) + 1, 0);
    m_nSequence = 0;
    m_bCsi = false;
    m_nOffset = 0;
    m_utf8Missing = 0;
    if (m_pOffsetColumns != nullptr)
        m_pOffsetColumns->clear();
}

void CAnsiParser::End()
{
    m_pRow->resize(static_cast<std::size_t>(m_nLength));
    if (m_pRuns != nullptr) {
        m_pRuns->Reset();
        // No stored colour equals 0xFF (foreground is 0 to 15, background 0 to 7), so column 0
        // opens a run.
        int previousFore = 0xFF;
        int previousBack = 0xFF;
        // The position just after the text is included: "ab", then ESC[44m and ESC[K, leaves
        // background 4 at column 2, and a run starting there carries it past the text.
        for (int c = 0; c <= m_nLength; ++c) {
            const int fore = m_fore[static_cast<std::size_t>(c)];
            const int back = m_back[static_cast<std::size_t>(c)];
            if (fore != previousFore || back != previousBack) {
                m_pRuns->AddRun(c, fore, back);
                previousFore = fore;
                previousBack = back;
            }
        }
    }
    m_fore.clear();
    m_back.clear();
}

void CAnsiParser::PutChar(char32_t c)
{
    const auto column = static_cast<std::size_t>(m_nColumn);
    // The length does not shrink when the cursor moves back: "ab", backspace, "c" leaves "ac" with
    // length 2.
    m_nLength = std::max(m_nLength, m_nColumn + 1);
    m_fore[column] = CurrentFore();
    m_back[column] = m_nBack;
    (*m_pRow)[column] = c;
    // A full row keeps overwriting its last position.
    m_nColumn = std::min(m_nColumn + 1, m_nLimit - 1);
}

void CAnsiParser::AppendToSequence(char c)
{
    if (m_nSequence < kSequenceSize - 1)
        m_szSequence[static_cast<std::size_t>(m_nSequence++)] = c;
    else
        m_szSequence[kSequenceSize - 2] = c;
    m_szSequence[static_cast<std::size_t>(m_nSequence)] = '\0';
}

void CAnsiParser::ParseChar(char c)
{
    // Noted before the byte acts, so a colour set at this byte's offset starts at the column where
    // the byte takes effect.
    if (m_pOffsetColumns != nullptr)
        m_pOffsetColumns->push_back(m_nColumn);
    ++m_nOffset;
    if (c == '\0') {
        Finish();
        return;
    }
    // A byte that comes in ground state starts a new sequence, which puts ESC at index 0, where
    // ActOnSequence expects it.
    if (State() == kGround) {
        m_bCsi = false;
        m_nSequence = 0;
    }
    AppendToSequence(c);
    // As a signed value a byte of 0x80 or more is negative, so UTF-8 bytes go to Control together
    // with the control characters.
    if (static_cast<signed char>(c) < 0x20)
        Control(static_cast<unsigned char>(c));
    else
        ByState(c);
    if (State() < 0)
        SetState(kGround);
    // Without m_bCsi, kComplete is a control string: the state stays, and text is swallowed until
    // ESC, CAN or SUB changes it.
    if (State() == kComplete && m_bCsi) {
        ActOnSequence();
        SetState(kGround);
    }
}

void CAnsiParser::Control(unsigned char c)
{
    if (c >= 0x80) {
        if (State() == kGround)
            AcceptUtf8(c);
        else
            m_utf8Missing = 0;
        return;
    }
    m_utf8Missing = 0;
    switch (c) {
    case 0x08:
        if (m_nColumn > 0)
            --m_nColumn;
        break;
    case 0x09: m_nColumn = std::min((m_nColumn / 8) * 8 + 8, m_nLimit - 1); break;
    case kCan: SetState(kGround); break;
    case kSub:
        PutChar(U'?');
        SetState(kGround);
        break;
    // Taken in any state, which is how a control string ends: ESC leaves it, and the "\" that
    // follows gives -2, which ParseChar turns into ground.
    case kEsc: SetState(kEscape); break;
    default: break;
    }
}

// Bytes of a UTF-8 character arrive one by one; the character is shown once it is whole and
// well formed (no overlong forms, no surrogates, nothing beyond U+10FFFF).
void CAnsiParser::AcceptUtf8(unsigned char byte)
{
    // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC. A narrowed
    // range applies to the second byte only, so it is widened again after use.
    if (m_utf8Missing > 0 && byte >= m_utf8Low && byte <= m_utf8High) {
        m_utf8Value = (m_utf8Value << 6) | (byte & 0x3F);
        m_utf8Low = 0x80;
        m_utf8High = 0xBF;
        if (--m_utf8Missing == 0)
            PutChar(m_utf8Value);
        return;
    }
    // A byte that does not continue the character drops it and is then tested as a first byte
    // itself, so a broken character does not swallow the next one.
    m_utf8Missing = 0;
    m_utf8Low = 0x80;
    m_utf8High = 0xBF;
    if (byte >= 0xC2 && byte <= 0xDF) {
        m_utf8Value = byte & 0x1F;
        m_utf8Missing = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        m_utf8Value = byte & 0x0F;
        m_utf8Missing = 2;
        if (byte == 0xE0)
            m_utf8Low = 0xA0;
        else if (byte == 0xED)
            m_utf8High = 0x9F;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        m_utf8Value = byte & 0x07;
        m_utf8Missing = 3;
        if (byte == 0xF0)
            m_utf8Low = 0x90;
        else if (byte == 0xF4)
            m_utf8High = 0x8F;
    }
}

void CAnsiParser::ByState(char c)
{
    m_utf8Missing = 0;
    switch (State()) {
    case kGround:
        if (c == '=' && m_bHexEscapes)
            SetState(kHexFirst);
        else
            PutChar(static_cast<unsigned char>(c));
        return;
    case kEscape:
        if (c == kDel)
            return;
        if (c == 'P')
            SetState(kControlParameters);
        else if (c == '[')
            SetState(kCsiSeen);
        else if (c == ']' || c == '^' || c == '_')
            SetState(kComplete);
        else if (Between(c, 0x40, 0x5F))
            SetState(-2);
        else if (Between(c, 0x20, 0x2F))
            SetState(kEscapeIntermediate);
        else
            SetState(-1);
        return;
    case kEscapeIntermediate:
        if (Between(c, 0x20, 0x2F))
            SetState(kEscapeIntermediate);
        else if (Between(c, 0x30, 0x7E))
            SetState(-1);
        return;
    case kCsiSeen:
        // The byte after "[" may already be the final one, as in ESC[m, so it falls through to be
        // handled as a parameter byte too.
        m_bCsi = true;
        SetState(kControlParameters);
        [[fallthrough]];
    case kControlParameters:
    case kControlIntermediate:
        if (State() == kControlParameters && Between(c, 0x30, 0x3F))
            SetState(kControlParameters);
        else if (Between(c, 0x20, 0x2F))
            SetState(kControlIntermediate);
        else if (Between(c, 0x40, 0x7E))
            SetState(kComplete);
        return;
    case kComplete: return;
    case kStringTerminator: SetState(c == '\\' ? -3 : kComplete); return;
    case kHexFirst:
        AddTokenChar(c);
        if (IsUpperHexDigit(c)) {
            SetState(kHexSecond);
        } else {
            // Ground state has to be set before the token goes out, because OnToken chooses by
            // state: here it shows "=" and the characters as they came, so "=G" stays "=G".
            SetState(kGround);
            EmitToken();
        }
        return;
    case kHexSecond:
        AddTokenChar(c);
        if (!IsUpperHexDigit(c))
            SetState(kGround);
        EmitToken();
        SetState(kGround);
        return;
    default: return;
    }
}

void CAnsiParser::OnToken(char* token)
{
    if (State() == kGround) {
        PutChar(U'=');
        for (const char* p = token; *p != '\0'; ++p)
            PutChar(static_cast<unsigned char>(*p));
    } else if (State() == kHexSecond) {
        const long code = std::strtol(token, nullptr, 16);
        PutChar(OemToUnicode(static_cast<unsigned char>(code & 0xFF)));
    }
}

// Parameters are read from position 2 of the sequence, after ESC and "[".
void CAnsiParser::ActOnSequence()
{
    if (m_nSequence <= 2 || m_szSequence[0] != kEsc || m_szSequence[1] != '[')
        return;
    const char final = m_szSequence[static_cast<std::size_t>(m_nSequence - 1)];
    if (final != 'K' && final != 'm')
        return;
    // ESC[1;31m runs the loop twice: 1 sets bold, 31 sets foreground 1, and "m" ends it, so later
    // cells get colour 1 + 8 = 9. Without digits the value is 0, so ESC[m resets.
    int pos = 2;
    for (;;) {
        int value = 0;
        while (pos < m_nSequence &&
               Between(m_szSequence[static_cast<std::size_t>(pos)], '0', '9')) {
            value = std::min(value * 10 + (m_szSequence[static_cast<std::size_t>(pos)] - '0'),
                             kParameterCap);
            ++pos;
        }
        if (final == 'K')
            EraseInLine(value);
        else
            SelectGraphicRendition(value);
        if (pos >= m_nSequence || m_szSequence[static_cast<std::size_t>(pos)] != ';')
            return;
        ++pos;
    }
}

void CAnsiParser::EraseInLine(int mode)
{
    int from = 0;
    int to = 0;
    switch (mode) {
    case 0:
        from = m_nColumn;
        to = m_nLimit;
        break;
    case 1:
        from = 0;
        to = m_nColumn;
        break;
    case 2:
        from = 0;
        to = m_nLimit;
        break;
    default: return;
    }
    for (int c = from; c < to; ++c) {
        m_fore[static_cast<std::size_t>(c)] = CurrentFore();
        m_back[static_cast<std::size_t>(c)] = m_nBack;
    }
}

// Bold is kept apart from the colour and added by CurrentFore, so 1 and 31 work in either order.
// Values not listed here change nothing.
void CAnsiParser::SelectGraphicRendition(int value)
{
    if (value == 0) {
        Reset();
    } else if (value == 1) {
        m_bBold = 1;
    } else if (value >= 30 && value <= 37) {
        m_nFore = static_cast<std::uint8_t>(value - 30);
    } else if (value >= 40 && value <= 47) {
        m_nBack = static_cast<std::uint8_t>(value - 40);
    }
}

}  // namespace zl::fw
