/*
 * Reads and writes the text of a widget and names its Win32 class by testing the widget's Qt type
 * step by step. The first matching type decides, and window captions are the fallback for text.
 * Text leaves as UTF-8 in a std::string.
 */
#include "platform/ui/controls/window_text.h"

#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/track_bar.h"
#include "platform/ui/controls/up_down.h"

namespace zl::ui {

std::string GetWindowText(const QWidget* widget)
{
    // A null widget has an empty text, so callers can pass on the result of a failed lookup.
    if (widget == nullptr)
        return {};
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text().toStdString();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return edit->toPlainText().toStdString();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText().toStdString();
    // Covers push buttons, check boxes and radio buttons alike, since Qt derives them all from
    // QAbstractButton.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().toStdString();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title().toStdString();
    // An up-down control has no text of its own to show, so the text of its buddy edit stands for
    // it.
    if (const auto* upDown = qobject_cast<const UpDown*>(widget))
        return upDown->GetBuddy()->text().toStdString();
    return widget->windowTitle().toStdString();
}

void SetWindowText(QWidget* widget, std::string_view text)
{
    if (widget == nullptr)
        return;
    // Converted once for the Qt setters below; ComboBox has a setter of its own that takes the
    // unconverted text.
    const QString value = ToQString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget))
        multi->setPlainText(value);
    else if (auto* combo = qobject_cast<ComboBox*>(widget))
        combo->SetWindowText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(value);
    else
        widget->setWindowTitle(value);
}

// No null test is needed: qobject_cast turns null into null, so a null widget falls through every
// test to the empty name.
std::string GetClassName(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(widget) != nullptr)
        return "Edit";
    if (qobject_cast<const QComboBox*>(widget) != nullptr)
        return "ComboBox";
    if (qobject_cast<const QListWidget*>(widget) != nullptr)
        return "ListBox";
    // Win32 has no class of its own for group boxes; they are buttons with a special style.
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
        qobject_cast<const QGroupBox*>(widget) != nullptr)
        return "Button";
    if (qobject_cast<const QLabel*>(widget) != nullptr)
        return "Static";
    if (qobject_cast<const UpDown*>(widget) != nullptr)
        return "msctls_updown32";
    if (qobject_cast<const TrackBar*>(widget) != nullptr)
        return "msctls_trackbar32";
    if (qobject_cast<const ProgressBar*>(widget) != nullptr)
        return "msctls_progress32";
    if (qobject_cast<const Animation*>(widget) != nullptr)
        return "SysAnimate32";
    return {};
}

}  // namespace zl::ui
