#pragma once

// Buttons. Check boxes, radio buttons and push buttons report BN_CLICKED when the user clicks
// them (or a program presses them with Click), never when a program only sets their state.

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace zl::ui {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text = {}, QWidget* parent = nullptr);
    // BS_DEFPUSHBUTTON or BS_PUSHBUTTON.
    [[nodiscard]] unsigned ButtonStyle() const;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& text = {}, QWidget* parent = nullptr);
    void SetCheck(int state);
    [[nodiscard]] int GetCheck() const;
};

// One button of a radio group; the group is the QButtonGroup it belongs to, in the order of
// its buttons' group ids.
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text = {}, QWidget* parent = nullptr);
    void SetCheck(int state);
    [[nodiscard]] int GetCheck() const;
};

class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(const QString& title = {}, QWidget* parent = nullptr);
};

// What Win32 calls the button's style (the low four style bits), for any widget; 0 for
// widgets that are no buttons.
[[nodiscard]] unsigned ButtonStyleOf(const QWidget* widget);

}  // namespace zl::ui
