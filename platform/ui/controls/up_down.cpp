/*
 * Steps a number that exists only as the text of the buddy edit. GetPos parses and clamps that
 * text on each call, and SetPos and stepBy write a clamped number back, so typed text is left
 * alone until one of them runs.
 */
#include "platform/ui/controls/up_down.h"

#include <QFontMetrics>

#include <algorithm>

namespace zl::ui {

UpDown::UpDown(QWidget* parent) : QAbstractSpinBox(parent), m_buddy(new Edit)
{
    // The spin box becomes the parent of the edit and so deletes it.
    setLineEdit(m_buddy);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
}

void UpDown::SetRange(int lower, int upper)
{
    // Ordering the ends accepts a reversed range and keeps std::clamp valid, which needs lower <=
    // upper. The text is not rewritten.
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
}

int UpDown::Clamp(long long value) const
{
    return static_cast<int>(std::clamp<long long>(value, m_lower, m_upper));
}

void UpDown::SetPos(int pos)
{
    m_buddy->setText(QString::number(Clamp(pos)));
}

int UpDown::GetPos() const
{
    bool ok = false;
    const long long value = m_buddy->text().trimmed().toLongLong(&ok);
    return ok ? Clamp(value) : m_lower;
}

void UpDown::stepBy(int steps)
{
    // Widening first prevents int overflow near the limits. With 150 typed in 0..100, GetPos gives
    // 100, so a step down writes 99.
    m_buddy->setText(QString::number(Clamp(static_cast<long long>(GetPos()) + steps)));
    m_buddy->selectAll();
}

QValidator::State UpDown::validate(QString&, int&) const
{
    // Accepting everything is what lets out-of-range text stay.
    return QValidator::Acceptable;
}

QSize UpDown::sizeHint() const
{
    QSize size = QAbstractSpinBox::sizeHint();
    const int digits = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000000"));
    size.setWidth(std::max(size.width(), digits));
    return size;
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    // Both arrows stay enabled at the ends of the range, where a step just writes the end value
    // again.
    return StepUpEnabled | StepDownEnabled;
}

}  // namespace zl::ui
