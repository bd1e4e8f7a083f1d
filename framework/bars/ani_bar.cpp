/*
 * Shows one clip in a tool bar; the animation is a child of the bar, which deletes it.
 */
#include "framework/bars/ani_bar.h"

#include "platform/ui/controls/animation.h"

namespace zl::fw {

CAniBar::CAniBar(const QString& name, QWidget* parent, zl::ui::CFrameWnd* owner,
                 const ANIRESID& clip)
    : DCToolBar(name, parent, owner), m_clip(clip), m_animation(new zl::ui::Animation(this))
{
    m_animation->Open(clip.clipId);
    addWidget(m_animation);
}

CAniBar::~CAniBar() = default;

void CAniBar::SetAnimation(bool on)
{
    if (on) {
        // Switching on again leaves a running clip alone; switching off also returns it to
        // position 0.
        if (!m_animation->IsPlaying())
            m_animation->Play();
        return;
    }
    m_animation->Stop();
    m_animation->Seek(0);
}

bool CAniBar::IsAnimating() const
{
    return m_animation->IsPlaying();
}

}  // namespace zl::fw
