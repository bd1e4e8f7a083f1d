/*
 * Gives Qt's one-line and multi-line edits Win32-style text calls and notifications. Changes and
 * focus moves are sent on through SendCommand, the focus ones after the base class has handled the
 * event. EN_CHANGE follows textChanged, so text set by the program reports it too.
 */
#include "platform/ui/edit.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/win_codes.h"
#include "platform/ui/window.h"

#include <QTextCursor>

namespace zl::ui {

namespace {
constexpr int kDefaultLimit = 32767;
}

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { SendCommand(this, EN_CHANGE); });
}

void Edit::SetWindowText(std::string_view text)
{
    setText(ToQString(text));
}

std::string Edit::GetWindowText() const
{
    return text().toStdString();
}

void Edit::LimitText(int maxChars)
{
    setMaxLength(maxChars > 0 ? maxChars : kDefaultLimit);
}

void Edit::SetPasswordChar(char ch)
{
    m_passwordChar = ch;
    // The character only switches masking on or off; Qt draws the mask its style chooses.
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
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        EnforceLimit();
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
    // Text already too long stays until the next change; 0 or less means no limit.
    m_limit = maxChars;
}

void MultiLineEdit::SetReadOnly(bool readOnly)
{
    setReadOnly(readOnly);
}

void MultiLineEdit::EnforceLimit()
{
    if (m_limit <= 0 || toPlainText().size() <= m_limit)
        return;
    // Cutting the text changes it again; unblocked, that would re-enter this handler and send a
    // second EN_CHANGE. With a limit of 5, "abcdefg" loses "fg".
    const QSignalBlocker blocker(this);
    QTextCursor cursor(document());
    cursor.setPosition(m_limit);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    moveCursor(QTextCursor::End);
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
