/*
 * Translates QSlider's signals into OnHScroll calls on the owning window. Stepping actions send
 * their code followed at once by TB_ENDTRACK; a drag sends TB_THUMBTRACK as it moves and its
 * closing codes on release. Setting the value from code triggers neither signal, so it is not
 * reported.
 */
#include "platform/ui/controls/track_bar.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

namespace zl::ui {

namespace {

unsigned ScrollCode(int action)
{
    switch (action) {
    // "Down" means a growing value and "up" a shrinking one.
    case QAbstractSlider::SliderSingleStepAdd: return TB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub: return TB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd: return TB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub: return TB_PAGEUP;
    case QAbstractSlider::SliderToMinimum: return TB_TOP;
    case QAbstractSlider::SliderToMaximum: return TB_BOTTOM;
    // SliderMove, a drag, ends up here.
    default: return TB_THUMBTRACK;
    }
}

void Scroll(TrackBar* bar, unsigned code)
{
    // Qt emits actionTriggered after moving sliderPosition but before updating value(), so the new
    // position must be read from sliderPosition. Without an owner the report is dropped.
    if (Window* owner = Window::OwnerOf(bar))
        owner->OnHScroll(code, bar->sliderPosition(), bar);
}

}  // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    setTickPosition(QSlider::TicksBelow);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
        if (action == QAbstractSlider::SliderNoAction)
            return;
        Scroll(this, ScrollCode(action));
        // For a page step of 10 from 20, the owner gets TB_PAGEDOWN and then TB_ENDTRACK, both
        // with 30.
        if (action != QAbstractSlider::SliderMove)
            Scroll(this, TB_ENDTRACK);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        Scroll(this, TB_THUMBPOSITION);
        Scroll(this, TB_ENDTRACK);
    });
}

void TrackBar::SetRange(int lower, int upper)
{
    setRange(lower, upper);
}

void TrackBar::SetPos(int pos)
{
    setValue(pos);
}

int TrackBar::GetPos() const
{
    // Inside an OnHScroll handler for a step this can still be the old value; use the position
    // passed to the handler.
    return value();
}

void TrackBar::SetTicFreq(int frequency)
{
    setTickInterval(frequency);
}

void TrackBar::SetPageSize(int size)
{
    setPageStep(size);
}

void TrackBar::SetLineSize(int size)
{
    setSingleStep(size);
}

}  // namespace zl::ui
