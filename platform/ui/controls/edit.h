#pragma once

// Edit controls. Like Win32's, they report a change of their text (EN_CHANGE) whoever made
// it, the program included; callers that set text themselves guard with flags of their own.

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>
#include <string_view>

namespace zl::ui {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    void SetWindowText(std::string_view text);
    [[nodiscard]] std::string GetWindowText() const;
    // Longest text the user can type; a longer text the program sets is kept whole. 0 removes
    // the limit.
    void LimitText(int maxChars);
    // '*' (or any other character) hides the text, 0 shows it.
    void SetPasswordChar(char ch);
    [[nodiscard]] char GetPasswordChar() const;
    void SetReadOnly(bool readOnly = true);
    // Selects characters start..end-1; (0, -1) selects all.
    void SetSel(int start, int end);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    char m_passwordChar = 0;
};

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    void SetWindowText(std::string_view text);
    [[nodiscard]] std::string GetWindowText() const;
    void LimitText(int maxChars);
    void SetReadOnly(bool readOnly = true);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // False when the user's change was refused and undone.
    bool EnforceLimit();

    int m_limit = 0;
    QString m_accepted;
};

}  // namespace zl::ui
