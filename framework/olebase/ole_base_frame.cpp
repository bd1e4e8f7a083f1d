/*
 * Puts the program's tool bars on the container's window and ties the document's running to the
 * in-place window. OnCreateClient takes the document from the create context, hides its other
 * views and starts it; OnDestroy stops it, and PostNcDestroy shows the views again and lets go of
 * the pointer. m_pDoc stays null when the context brings no COleBaseDoc, so it is tested before
 * use.
 */
#include "framework/olebase/ole_base_frame.h"

#include "framework/app/ole_base_app.h"
#include "framework/bars/dc_tool_bar.h"
#include "framework/frames/application_bars.h"
#include "framework/frames/base_frame.h"
#include "framework/olebase/ole_base_doc.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"

#include <QMainWindow>
#include <QSizeGrip>

namespace zl::fw {

namespace {

// Null when the running application is not a COleBaseApp.
COleBaseApp* App()
{
    return dynamic_cast<COleBaseApp*>(zl::ui::AfxGetApp());
}

// File buttons make no sense inside a container.
constexpr unsigned kFileCommands[] = {zl::ui::ID_FILE_NEW, zl::ui::ID_FILE_OPEN,
                                      zl::ui::ID_FILE_SAVE, zl::ui::ID_FILE_SAVE_AS,
                                      zl::ui::ID_FILE_CLOSE};

}  // namespace

COleBaseFrame::COleBaseFrame(QWidget* parent) : COleIPFrameWnd(parent)
{
}

COleBaseFrame::~COleBaseFrame()
{
    // Docking hands a bar to the container's window as its Qt parent, which may destroy it first.
    // The QPointer is then null and the bar is not deleted twice.
    for (QPointer<QToolBar>& bar : m_extraBars)
        delete bar.data();
}

int COleBaseFrame::OnCreate(zl::ui::CCreateContext* context)
{
    if (COleIPFrameWnd::OnCreate(context) == -1)
        return -1;
    m_wndResizeBar = new QSizeGrip(this);
    setAcceptDrops(true);
    return 0;
}

bool COleBaseFrame::OnCreateControlBars(QMainWindow* containerFrame, QMainWindow*)
{
    if (containerFrame != nullptr)
        containerFrame->setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
    COleBaseApp* app = App();
    if (!CreateApplicationBars(app, m_toolBars, containerFrame, this)) {
        qCDebug(lcFrame, "Failed to create toolbars\n");
        return false;
    }
    if (app != nullptr)
        app->SetFrameInfo(this, containerFrame, &m_toolBars, nullptr);
    LoadApplicationBars(app, m_toolBars);
    // The file buttons go only after the bars have been loaded, so buttons that the load brings in
    // are removed too.
    for (int i = 0; i < m_toolBars.GetCount(); ++i) {
        DCToolBar* bar = m_toolBars.GetToolBar(i);
        for (unsigned id : kFileCommands) {
            // Looked up anew for each command, because every removal shifts the buttons behind it.
            // -1 means that this bar has no such button.
            const int index = bar->CommandToIndex(id);
            if (index != -1)
                bar->RemoveButton(index);
        }
    }
    for (QPointer<QToolBar>& bar : m_extraBars) {
        if (bar)
            containerFrame->addToolBar(Qt::TopToolBarArea, bar);
    }
    return true;
}

int COleBaseFrame::AddToolBar(QMainWindow* frame, const unsigned* ids, unsigned count,
                              const char* name, unsigned dockBarId)
{
    const int index = m_toolBars.AddToolBar(name, ids, count);
    if (index == -1 || frame == nullptr) {
        qCDebug(lcFrame, "Failed to create toolbar\n");
        return -1;
    }
    DCToolBar* bar = m_toolBars.GetToolBar(index);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    frame->addToolBar(DockArea(dockBarId), bar);
    return index;
}

// Call it before OnCreateControlBars, which does the docking, and with the bar already filled:
// only the actions present now are routed.
void COleBaseFrame::AddControlBar(QToolBar* bar)
{
    if (bar == nullptr)
        return;
    m_extraBars.emplace_back(bar);
    bar->setAllowedAreas(Qt::AllToolBarAreas);
    for (QAction* action : bar->actions())
        RouteAction(action);
}

bool COleBaseFrame::OnCreateClient(zl::ui::CCreateContext* context)
{
    m_pDoc = context != nullptr ? dynamic_cast<COleBaseDoc*>(context->m_pCurrentDoc) : nullptr;
    // Hidden before the base creates the client, unless the document asks to keep its views.
    if (m_pDoc != nullptr && !m_pDoc->m_bKeepViews)
        ShowDocumentViews(false);
    const bool created = COleIPFrameWnd::OnCreateClient(context);
    if (m_pDoc != nullptr)
        m_pDoc->StartDocument();
    return created;
}

void COleBaseFrame::OnDestroy()
{
    // The stop hook runs before the base's teardown and before the bars are destroyed.
    if (m_pDoc != nullptr)
        m_pDoc->StopDocument();
    COleIPFrameWnd::OnDestroy();
    m_toolBars.Destroy();
}

void COleBaseFrame::OnClose()
{
    // A frame closed while hidden does not save its bars.
    if (isVisible())
        m_toolBars.Save();
    COleIPFrameWnd::OnClose();
}

void COleBaseFrame::PostNcDestroy()
{
    // m_bKeepViews must not change while the frame lives: if it is turned on in between, the views
    // hidden earlier stay hidden.
    if (m_pDoc != nullptr && !m_pDoc->m_bKeepViews)
        ShowDocumentViews(true);
    m_pDoc = nullptr;
    COleIPFrameWnd::PostNcDestroy();
}

void COleBaseFrame::OnSize(int cx, int cy)
{
    COleIPFrameWnd::OnSize(cx, cy);
    // The handles sit in the corner of the in-place window.
    if (m_wndResizeBar != nullptr) {
        m_wndResizeBar->resize(m_wndResizeBar->sizeHint());
        // A 16 by 16 grip in a 400 by 300 window goes to (384, 284). Raising it keeps the client
        // view from covering it.
        m_wndResizeBar->move(cx - m_wndResizeBar->width(), cy - m_wndResizeBar->height());
        m_wndResizeBar->raise();
    }
}

// Needs m_pDoc to be set. Views inside this frame are skipped, or the in-place view would vanish
// with the others.
void COleBaseFrame::ShowDocumentViews(bool show)
{
    for (zl::ui::CView* view : m_pDoc->GetViews()) {
        QWidget* widget = view->Widget();
        if (widget != nullptr && !isAncestorOf(widget))
            widget->setVisible(show);
    }
}

}  // namespace zl::fw
