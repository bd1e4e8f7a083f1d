#pragma once

// What Win32 asks of any window: its text and its class name.

#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

// A control's text (an edit's text, a combo box's edit field or selection, a button's or a
// static's label, a window's caption).
[[nodiscard]] std::string GetWindowText(const QWidget* widget);
void SetWindowText(QWidget* widget, std::string_view text);

// Win32's class name of the control: "Edit", "ComboBox", "ListBox", "Button", "Static",
// "msctls_updown32", "msctls_trackbar32", "msctls_progress32", "SysAnimate32"; "" for others.
[[nodiscard]] std::string GetClassName(const QWidget* widget);

}  // namespace zl::ui
