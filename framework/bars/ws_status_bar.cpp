/*
 * Builds the row of panes and swaps plain labels for a progress bar or an animation on request.
 * SetIndicators must come first, since the other setters replace or update panes it made. m_panes
 * holds the panes by index, while m_message, m_progress and m_animation point into the same set,
 * so whatever deletes a pane must also reset the matching pointer. The status setters skip their
 * work on a pane that has not been set up.
 */
#include "framework/bars/ws_status_bar.h"

#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/qt_text.h"

#include <QLabel>
#include <QProgressBar>

namespace zl::fw {

namespace {

constexpr unsigned kClip = 1;

bool IsWorking(int state)
{
    return state == 1 || state == 4 || state == 5 || state == 7;
}

}  // namespace

CWSStatusBar::CWSStatusBar(QWidget* parent) : QStatusBar(parent)
{
}

CWSStatusBar::~CWSStatusBar() = default;

bool CWSStatusBar::SetIndicators(const unsigned* ids, int count)
{
    if (ids == nullptr || count <= 0)
        return false;
    // removeWidget only takes a pane out of the bar, so it is deleted here as well. The special
    // pointers are reset below because they would dangle.
    for (QWidget* pane : m_panes) {
        removeWidget(pane);
        delete pane;
    }
    m_panes.clear();
    m_progress = nullptr;
    m_animation = nullptr;
    m_message = new QLabel(this);
    m_message->setMinimumWidth(80);
    addWidget(m_message, 1);
    m_panes.push_back(m_message);
    for (int i = 1; i < count; ++i) {
        auto* pane = new QLabel(this);
        pane->setMinimumWidth(40);
        addPermanentWidget(pane);
        m_panes.push_back(pane);
    }
    return true;
}

QWidget* CWSStatusBar::Pane(int index) const
{
    return index >= 0 && index < PaneCount() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}

// Takes ownership of the widget: it either goes into the slot or is deleted at once when the pane
// index is 0 or out of range. Callers must repeat that range test before they keep a pointer to
// it.
void CWSStatusBar::ReplacePane(unsigned pane, QWidget* widget)
{
    // The message pane stays what it is.
    if (pane == 0 || pane >= m_panes.size()) {
        delete widget;
        return;
    }
    QWidget*& slot = m_panes[pane];
    if (slot == m_progress)
        m_progress = nullptr;
    if (slot == m_animation)
        m_animation = nullptr;
    removeWidget(slot);
    delete slot;
    slot = widget;
    // The insert position counts all items of the bar with the message at 0, so it equals the pane
    // index.
    insertPermanentWidget(static_cast<int>(pane), widget);
}

void CWSStatusBar::SetProgIndex(unsigned pane)
{
    auto* progress = new QProgressBar(this);
    progress->setFixedWidth(120);
    progress->setTextVisible(false);
    // Shown only while something has a range to fill: an empty range would be Qt's busy bar.
    progress->setRange(0, 1);
    progress->setVisible(false);
    ReplacePane(pane, progress);
    // Set after ReplacePane, which clears m_progress when the replaced slot held the earlier
    // progress bar.
    if (pane != 0 && pane < m_panes.size())
        m_progress = progress;
}

void CWSStatusBar::SetAVIIndex(unsigned pane)
{
    auto* animation = new zl::ui::Animation(this);
    animation->Open(kClip);
    ReplacePane(pane, animation);
    if (pane != 0 && pane < m_panes.size())
        m_animation = animation;
}

void CWSStatusBar::SetMessageText(std::string_view text)
{
    if (m_message != nullptr)
        m_message->setText(zl::ui::ToQString(text));
}

std::string CWSStatusBar::GetMessageText() const
{
    return m_message != nullptr ? m_message->text().toStdString() : std::string();
}

void CWSStatusBar::SetStatusState(int state, int)
{
    m_nState = state;
    if (m_animation == nullptr)
        return;
    if (IsWorking(state)) {
        // Going from one working state to another, such as 1 to 7, leaves a running clip alone.
        if (!m_animation->IsPlaying())
            m_animation->Play();
    } else {
        m_animation->Stop();
        m_animation->Seek(0);
    }
}

void CWSStatusBar::SetStatusText(std::string_view text)
{
    if (m_animation != nullptr)
        m_animation->setToolTip(zl::ui::ToQString(text));
}

void CWSStatusBar::SetStatusRange(int low, int high)
{
    if (m_progress == nullptr)
        return;
    // An empty range means that nothing runs: the bar goes.
    m_progress->setRange(low, high > low ? high : low + 1);
    // For low 0 and high 0 the range becomes 0 to 1 and the bar is hidden; for 0 and 100 it shows,
    // empty.
    m_progress->setValue(low);
    m_progress->setVisible(high > low);
}

void CWSStatusBar::SetStatusPos(int pos)
{
    // QProgressBar ignores values outside its range, so 120 in a range of 0 to 100 is set as 100
    // and fills the bar.
    if (m_progress != nullptr)
        m_progress->setValue(std::clamp(pos, m_progress->minimum(), m_progress->maximum()));
}

}  // namespace zl::fw
