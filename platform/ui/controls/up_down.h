#pragma once

// An up-down control with its buddy edit: a line edit with arrow buttons. The arrows and the
// arrow keys step the edit's number within the range; a value typed outside the range stays
// as typed (unlike QSpinBox, which clamps), and the data exchange reads the edit as it is.

#include "platform/ui/controls/edit.h"

#include <QAbstractSpinBox>

namespace zl::ui {

class UpDown : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // The buddy edit; it carries its own control id.
    [[nodiscard]] Edit* GetBuddy() const { return m_buddy; }

    void SetRange(int lower, int upper);
    [[nodiscard]] int GetLower() const { return m_lower; }
    [[nodiscard]] int GetUpper() const { return m_upper; }
    // Writes `pos` into the buddy, kept within the range.
    void SetPos(int pos);
    // The buddy's number kept within the range; the lower end when it holds no number.
    [[nodiscard]] int GetPos() const;

    void stepBy(int steps) override;
    [[nodiscard]] QValidator::State validate(QString& input, int& pos) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] StepEnabled stepEnabled() const override;

private:
    [[nodiscard]] int Clamp(long long value) const;

    Edit* m_buddy;
    int m_lower = 0;
    int m_upper = 100;
};

}  // namespace zl::ui
