/*
 * Adapts QProgressBar to Win32-style calls, with a step that wraps round.
 */
#pragma once

// A progress bar with Win32's range and position calls.

#include <QProgressBar>

namespace zl::ui {

class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr) : QProgressBar(parent)
    {
        setTextVisible(false);
        setRange(0, 100);
        // A new QProgressBar stands below its minimum, at -1, until a value is set.
        setValue(0);
    }

    void SetRange(int lower, int upper) { setRange(lower, upper); }
    void SetPos(int pos) { setValue(pos); }
    [[nodiscard]] int GetPos() const { return value(); }
    void SetStep(int step) { m_step = step; }
    // In 0..100 with step 10, 90 goes to 100, but 95 would pass the end and returns to 0.
    void StepIt() { setValue(value() + m_step > maximum() ? minimum() : value() + m_step); }

private:
    int m_step = 10;
};

}  // namespace zl::ui
