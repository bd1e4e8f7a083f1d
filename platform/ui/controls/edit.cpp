/*
 * Wraps Qt's single-line and multi-line editors in Win32-style calls that take and return UTF-8,
 * and reports text and focus changes to the owner through SendCommand. The two classes hold the
 * user to a text limit differently. Edit has a validator refuse a change before it happens, while
 * MultiLineEdit lets the change happen and then restores the last accepted text.
 */
#include "platform/ui/controls/edit.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/typing_limit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

#include <QTextCursor>

#include <algorithm>

namespace zl::ui {

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { SendCommand(this, EN_CHANGE); });
}

void Edit::SetWindowText(std::string_view text)
{
    // setText also clears the line edit's modified flag, by which the typing limit recognises
    // program text and lets it through at full length.
    setText(ToQString(text));
}

std::string Edit::GetWindowText() const
{
    return text().toStdString();
}

void Edit::LimitText(int maxChars)
{
    LimitTyping(this, maxChars);
}

void Edit::SetPasswordChar(char ch)
{
    m_passwordChar = ch;
    // Only zero or non-zero matters for display, since Qt's style picks the mask character; `ch`
    // itself is kept just for GetPasswordChar.
    setEchoMode(ch != 0 ? QLineEdit::Password : QLineEdit::Normal);
}

char Edit::GetPasswordChar() const
{
    return m_passwordChar;
}

void Edit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
}

void Edit::SetSel(int start, int end)
{
    // Any negative `end` selects everything, whatever `start` is. Otherwise Qt wants a length:
    // SetSel(2, 5) selects three characters from position 2.
    if (end < 0)
        selectAll();
    else
        setSelection(start, end - start);
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    SendCommand(this, EN_SETFOCUS);
}

void Edit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SendCommand(this, EN_KILLFOCUS);
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves to the next control instead of entering a tab character.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // A refused change leaves the text as it was, so the owner hears nothing of it.
        if (EnforceLimit())
            SendCommand(this, EN_CHANGE);
    });
}

void MultiLineEdit::SetWindowText(std::string_view text)
{
    setPlainText(ToQString(text));
}

std::string MultiLineEdit::GetWindowText() const
{
    return toPlainText().toStdString();
}

void MultiLineEdit::LimitText(int maxChars)
{
    // Only stored here: text already present is not cut, and the next change is the first to be
    // checked. 0 or less turns the check off.
    m_limit = maxChars;
}

void MultiLineEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
}

bool MultiLineEdit::EnforceLimit()
{
    // As in Edit: the program's text is kept whole (setting it starts the document's undo
    // history afresh); the user's change is undone when it grows the text beyond the limit.
    const QString text = toPlainText();
    if (m_limit > 0 && document()->isUndoAvailable() && text.size() > m_limit &&
        text.size() > m_accepted.size()) {
        // Steps the cursor back by the growth. With limit 3, typing x into "abc" after the b gives
        // "abxc" with the cursor at 3; the growth is 1, so it returns to 2.
        const int cursor = std::max(
            0, textCursor().position() - static_cast<int>(text.size() - m_accepted.size()));
        // Without the blocker, setPlainText would emit textChanged and re-enter this method.
        const QSignalBlocker blocker(this);
        setPlainText(m_accepted);
        QTextCursor at(document());
        at.setPosition(std::min(cursor, static_cast<int>(m_accepted.size())));
        setTextCursor(at);
        return false;
    }
    // Reached by program text over the limit too, which then becomes the length the user may not
    // exceed.
    m_accepted = text;
    return true;
}

void MultiLineEdit::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    SendCommand(this, EN_SETFOCUS);
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    SendCommand(this, EN_KILLFOCUS);
}

}  // namespace zl::ui
