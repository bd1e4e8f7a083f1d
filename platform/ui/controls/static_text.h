#pragma once

// Static controls: a text, or an icon from the desktop's theme.

#include <QLabel>

#include <string>
#include <string_view>

namespace zl::ui {

enum class SystemIcon { None, Question, Exclamation, Information, Error, Application };

class StaticText : public QLabel {
    Q_OBJECT
public:
    explicit StaticText(const QString& text = {}, QWidget* parent = nullptr);

    void SetWindowText(std::string_view text);
    [[nodiscard]] std::string GetWindowText() const;
    // Shows one of the system's icons (the size of a message box's icon) in place of text.
    void SetIcon(SystemIcon icon);
};

}  // namespace zl::ui
