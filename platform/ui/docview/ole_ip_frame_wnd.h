#pragma once

// The frame a container gets when it activates a server document in place. The frame lives
// in the container's site window; its bars go on the container's frames, which it is handed
// once it is created.

#include "platform/ui/docview/frame_wnd.h"

namespace zl::ui {

class OleContainer;

class COleIPFrameWnd : public CFrameWnd {
    Q_OBJECT
public:
    explicit COleIPFrameWnd(QWidget* parent = nullptr);
    ~COleIPFrameWnd() override;

    // Puts the frame's bars on the container's frames; false when they could not be made
    // (the frame then works without them). The base has no bars.
    virtual bool OnCreateControlBars(QMainWindow* containerFrame, QMainWindow* containerDocFrame);

    // The container the frame is active in; messages go to its status line.
    void SetContainer(OleContainer* container) { m_pContainer = container; }
    [[nodiscard]] OleContainer* GetContainer() const { return m_pContainer; }
    void SetMessageText(std::string_view text) override;
    // The container's menus stand while the document is active in place: no bar of its own.
    void OnUpdateFrameMenu() override {}

private:
    OleContainer* m_pContainer = nullptr;
};

}  // namespace zl::ui
