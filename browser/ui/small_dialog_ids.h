#pragma once

// Templates, control ids and strings of the FTP Wizard page and the site document's small
// dialogs (folder name, SITE command, Find).

class QWidget;

namespace zl::browser::small_dialog_ids {

// Templates.
inline constexpr unsigned kSystemCommandDlg = 132;
inline constexpr unsigned kFindDlg = 139;
inline constexpr unsigned kFtpWizardPage = 147;
inline constexpr unsigned kDirNameDlg = 166;

inline constexpr unsigned kWizardBitmap = 157;

// Controls.
inline constexpr int kIcon = 1050;
inline constexpr int kUrl = 1041;
inline constexpr int kDirPrompt = 1056;
inline constexpr int kDirName = 1004;
inline constexpr int kCommand = 1000;
inline constexpr int kFindText = 1023;
inline constexpr int kFindFolders = 1021;
inline constexpr int kFindFiles = 1022;
inline constexpr int kFindWholeString = 1020;

// Strings.
inline constexpr unsigned IDS_CHANGE_DIR_PROMPT = 1029;
inline constexpr unsigned IDS_CREATE_DIR_PROMPT = 1030;

// The templates' builders.
void BuildSystemCommandDlg(QWidget* dialog);
void BuildFindDlg(QWidget* dialog);
void BuildFtpWizardPage(QWidget* page);
void BuildDirNameDlg(QWidget* dialog);

}  // namespace zl::browser::small_dialog_ids
