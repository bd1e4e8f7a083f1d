/*
 * Shows either a text or a themed icon in a QLabel. The label holds one content at a time, so
 * SetWindowText replaces an icon and SetIcon replaces a text, after which GetWindowText returns an
 * empty string.
 */
#include "platform/ui/controls/static_text.h"

#include "platform/ui/controls/qt_text.h"

#include <QStyle>

namespace zl::ui {

StaticText::StaticText(const QString& text, QWidget* parent) : QLabel(text, parent)
{
}

void StaticText::SetWindowText(std::string_view text)
{
    setText(ToQString(text));
}

std::string StaticText::GetWindowText() const
{
    return text().toStdString();
}

void StaticText::SetIcon(SystemIcon icon)
{
    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxQuestion;
    switch (icon) {
    // None empties the label, removing a text as well as an icon.
    case SystemIcon::None: clear(); return;
    // Question keeps the pixmap chosen at the declaration.
    case SystemIcon::Question: break;
    case SystemIcon::Exclamation: pixmap = QStyle::SP_MessageBoxWarning; break;
    case SystemIcon::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    case SystemIcon::Error: pixmap = QStyle::SP_MessageBoxCritical; break;
    case SystemIcon::Application: pixmap = QStyle::SP_ComputerIcon; break;
    }
    // Size and icon both come from the widget's current style; a later style change does not
    // redraw the icon until SetIcon is called again.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(size, size));
}

}  // namespace zl::ui
