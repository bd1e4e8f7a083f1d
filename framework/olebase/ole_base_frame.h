#pragma once

// The framework's base of the in-place frame: while a container has the document active in
// place, the program's tool bars (without the file buttons) sit on the container's frame, the
// in-place window has resize handles and accepts drops, the document's own views are hidden,
// and the document is started and stopped with the frame.

#include "framework/bars/tool_bar_array.h"
#include "platform/ui/docview/ole_ip_frame_wnd.h"

#include <QPointer>
#include <QToolBar>

#include <vector>

class QSizeGrip;

namespace zl::fw {

class COleBaseDoc;

class COleBaseFrame : public zl::ui::COleIPFrameWnd {
    Q_OBJECT
public:
    explicit COleBaseFrame(QWidget* parent = nullptr);
    ~COleBaseFrame() override;

    // A bar of the array docked on `frame` (the container's); its index, or -1 (traced).
    int AddToolBar(QMainWindow* frame, const unsigned* ids, unsigned count, const char* name,
                   unsigned dockBarId);
    // A further bar for the container's frame; the frame owns it from here on.
    void AddControlBar(QToolBar* bar);

    bool OnCreateControlBars(QMainWindow* containerFrame, QMainWindow* containerDocFrame) override;

    CToolBarArray m_toolBars;
    COleBaseDoc* m_pDoc = nullptr;
    QSizeGrip* m_wndResizeBar = nullptr;
    std::vector<QPointer<QToolBar>> m_extraBars;

protected:
    int OnCreate(zl::ui::CCreateContext* context) override;
    bool OnCreateClient(zl::ui::CCreateContext* context) override;
    void OnDestroy() override;
    void OnClose() override;
    void PostNcDestroy() override;
    void OnSize(int cx, int cy) override;

private:
    // Shows or hides the document's views outside this frame.
    void ShowDocumentViews(bool show);
};

}  // namespace zl::fw
