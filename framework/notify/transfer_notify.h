#pragma once

// The end of a file transfer as the user's General settings ask for it: the main window
// restored or flashed (the window manager's urgency hint), the event's sound, the transfer
// summary, and a downloaded document opened with its associated program.

#include <string_view>

namespace zl::fw {

// The flash timer: none at first; the application base stops it when it goes.
void InitFlashTimer();
void KillFlashTimer();
[[nodiscard]] bool IsFlashing();

// Shows a minimised main window normally and brings it to the front.
void RestoreMainWindow();
// Asks for the user's attention once a second until the main window is active.
void StartFlashing();

// After each transfer when "NotifyAfterEach" is set, else after the last of a batch: restore
// ("NotifyRestoreApp") or else flash ("NotifyFlashIcon"); then the sound ("NotifyPlaySound"),
// also for a single transfer when `alwaysSound` is set.
void Notify(std::string_view eventKey, bool alwaysSound, bool final);

// When "DisplayTransferHistory" is set: the file in the transfer summary of the main window's
// document, which is made on first use.
void ShowTransferHistory(std::string_view path);
// A transfer has ended: the notification, the summary, and a download opened with its
// program when "AutoLaunchDownload" asks for it (programs and scripts only after a question).
void OnTransferComplete(std::string_view path, bool download, bool final);
void OnTransferFailed(std::string_view path, bool final);

}  // namespace zl::fw
