#pragma once

// Message boxes go through a service: on Linux a QMessageBox with the MB_ buttons and icon
// (and the beep that goes with the icon); in tests a fake that answers from a script.

#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows `text` with MB_ flags `type` and answers IDOK, IDCANCEL, IDYES, IDNO, ...
    virtual int Show(QWidget* parent, const std::string& text, const std::string& caption,
                     unsigned type) = 0;
    // MessageBeep: the sound of icon type `type` (MB_ICON...; 0 the default sound).
    virtual void Beep(unsigned type) = 0;
};

// The service in use; the Linux one unless another was installed.
[[nodiscard]] MessageBoxService& MessageBoxes();
// Installs `service` (nullptr: the Linux one again) and returns the one it replaces, or
// nullptr when that was the Linux one.
MessageBoxService* SetMessageBoxService(MessageBoxService* service);

// An empty caption is the application's name; a null parent is the main window.
int MessageBox(QWidget* parent, std::string_view text, std::string_view caption = {},
               unsigned type = 0);
// Owned by the active window, captioned with the application's name.
int AfxMessageBox(std::string_view text, unsigned type = 0);
void MessageBeep(unsigned type);

}  // namespace zl::ui
