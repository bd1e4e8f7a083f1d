#pragma once

// The animated bar of the tool-bar array: a bar with one animation that runs while the
// session works.

#include "framework/bars/dc_tool_bar.h"

namespace zl::ui {
class Animation;
}

namespace zl::fw {

// The animation a bar shows: a clip of the program.
struct ANIRESID {
    unsigned clipId = 0;
};

class CAniBar : public DCToolBar {
    Q_OBJECT
public:
    CAniBar(const QString& name, QWidget* parent, zl::ui::CFrameWnd* owner, const ANIRESID& clip);
    ~CAniBar() override;

    [[nodiscard]] const ANIRESID& Clip() const { return m_clip; }
    void SetAnimation(bool on);
    [[nodiscard]] bool IsAnimating() const;

private:
    ANIRESID m_clip;
    zl::ui::Animation* m_animation;
};

}  // namespace zl::fw
