#pragma once

// Templates and control ids of the log-on prompts.

class QWidget;

namespace zl::engine {

namespace prompt_ids {

inline constexpr unsigned kPasswordDlg = 159;
inline constexpr unsigned kLoginDlg = 160;

inline constexpr int kAnonymous = 1000;
inline constexpr int kUserName = 1002;
inline constexpr int kPassword = 1003;
inline constexpr int kRemember = 1035;
inline constexpr int kPasswordPrompt = 1049;
inline constexpr int kIcon = 1050;
inline constexpr int kLoginPrompt = 1051;

// The templates' builders.
void BuildPasswordDlg(QWidget* dialog);
void BuildLoginDlg(QWidget* dialog);

}  // namespace prompt_ids

}  // namespace zl::engine
