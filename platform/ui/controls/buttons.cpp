/*
 * Wraps Qt's buttons so that they speak Win32 codes for clicks, check states and styles. Reports
 * hang on Qt's clicked signal, which setChecked does not emit, so SetCheck causes no BN_CLICKED.
 */
#include "platform/ui/controls/buttons.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

#include <QButtonGroup>

namespace zl::ui {

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    connect(this, &QPushButton::clicked, this, [this] { SendCommand(this, BN_CLICKED); });
}

unsigned PushButton::ButtonStyle() const
{
    return isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

CheckBox::CheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::clicked, this, [this] { SendCommand(this, BN_CLICKED); });
}

void CheckBox::SetCheck(int state)
{
    // Two states only: any value but BST_CHECKED clears the box.
    setChecked(state == BST_CHECKED);
}

int CheckBox::GetCheck() const
{
    return isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::clicked, this, [this] { SendCommand(this, BN_CLICKED); });
}

void RadioButton::SetCheck(int state)
{
    // A group keeps one button checked; unchecking the checked one needs exclusivity off.
    QButtonGroup* buttons = group();
    // A button in no group has a null group here, and then the exclusivity steps are skipped.
    const bool exclusive = buttons != nullptr && buttons->exclusive();
    if (exclusive && state != BST_CHECKED)
        buttons->setExclusive(false);
    setChecked(state == BST_CHECKED);
    // Restored under the same condition, so a group that was not exclusive stays so. The group may
    // now have no button checked.
    if (exclusive && state != BST_CHECKED)
        buttons->setExclusive(true);
}

int RadioButton::GetCheck() const
{
    return isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

GroupBox::GroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent)
{
}

unsigned ButtonStyleOf(const QWidget* widget)
{
    // The casts name Qt's base classes, so plain Qt buttons are recognised too; a null widget
    // fails every cast and gives 0.
    if (const auto* push = qobject_cast<const QPushButton*>(widget))
        return push->isDefault() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (qobject_cast<const QCheckBox*>(widget) != nullptr)
        return BS_AUTOCHECKBOX;
    if (qobject_cast<const QRadioButton*>(widget) != nullptr)
        return BS_AUTORADIOBUTTON;
    if (qobject_cast<const QGroupBox*>(widget) != nullptr)
        return BS_GROUPBOX;
    return 0;
}

}  // namespace zl::ui
