#pragma once

// Win32's text limit of an edit control: it stops the user from making the text longer than
// the limit, but a longer text that the program sets is kept whole. The user may still edit
// such a text as long as it does not grow.

class QLineEdit;

namespace zl::ui {

// Limits what the user types into `edit` to `maxChars` characters (0 or less: no limit of
// our own beyond the line edit's 32767).
void LimitTyping(QLineEdit* edit, int maxChars);

}  // namespace zl::ui
