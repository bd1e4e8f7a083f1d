#pragma once

// A horizontal track bar. It reports the user's moves to its window as WM_HSCROLL does
// (OnHScroll with a TB_ code and the position), never a position set by a program.

#include <QSlider>

namespace zl::ui {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    void SetRange(int lower, int upper);
    void SetPos(int pos);
    [[nodiscard]] int GetPos() const;
    void SetTicFreq(int frequency);
    void SetPageSize(int size);
    void SetLineSize(int size);
};

}  // namespace zl::ui
