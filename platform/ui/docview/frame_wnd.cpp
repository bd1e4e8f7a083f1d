#include "platform/ui/docview/frame_wnd.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QStatusBar>
#include <QTimerEvent>

namespace zl::ui {

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent)
{
    // Tool-bar buttons follow the route's update handlers whenever the program goes idle.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        m_idle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { UpdateCommandActions(); });
    }
    RegisterFrameCommands();
    if (qApp != nullptr) {
        m_focus = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FollowFocus(now); });
    }
}

CFrameWnd::~CFrameWnd()
{
    disconnect(m_idle);
    disconnect(m_focus);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveFrame(this);
}

bool CFrameWnd::LoadFrame(CCreateContext* context)
{
    if (context != nullptr && context->m_pCurrentDoc != nullptr) {
        m_pDocument = context->m_pCurrentDoc;
        m_pDocument->AddFrame(this);
    }
    if (OnCreate(context) == -1) {
        if (m_pDocument != nullptr)
            m_pDocument->RemoveFrame(this);
        m_pDocument = nullptr;
        return false;
    }
    OnUpdateFrameMenu();
    OnUpdateFrameTitle();
    return true;
}

int CFrameWnd::OnCreate(CCreateContext* context)
{
    if (!OnCreateClient(context))
        return -1;
    RecalcLayout();
    return 0;
}

bool CFrameWnd::OnCreateClient(CCreateContext* context)
{
    if (context == nullptr || !context->m_newView)
        return true;
    CView* view = context->m_newView(this);
    if (view == nullptr)
        return false;
    setCentralWidget(view->Widget());
    if (context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(view);
    SetActiveView(view);
    return true;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    // The views of this frame only: the document's other frames had theirs.
    if (document != nullptr) {
        for (CView* view : std::vector<CView*>(document->GetViews())) {
            if (isAncestorOf(view->Widget()))
                view->OnInitialUpdate();
        }
    }
    OnUpdateFrameTitle();
    if (makeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int show)
{
    if (show == SW_HIDE) {
        hide();
        return;
    }
    this->show();
}

void CFrameWnd::DestroyWindow()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    for (const auto& [id, timer] : m_timers)
        killTimer(timer);
    m_timers.clear();
    OnDestroy();
    if (m_pDocument != nullptr)
        m_pDocument->RemoveFrame(this);
    m_pDocument = nullptr;
    m_pActiveView = nullptr;
    hide();
    PostNcDestroy();
}

void CFrameWnd::OnDestroy()
{
}

void CFrameWnd::PostNcDestroy()
{
    deleteLater();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    if (CView* view = GetActiveView(); view != nullptr && view->GetDocument() != nullptr)
        return view->GetDocument();
    return m_pDocument;
}

CView* CFrameWnd::GetActiveView() const
{
    return m_activeViewWidget ? m_pActiveView : nullptr;
}

void CFrameWnd::SetActiveView(CView* view)
{
    m_pActiveView = view;
    m_activeViewWidget = view != nullptr ? view->Widget() : nullptr;
}

void CFrameWnd::RecalcLayout()
{
    if (QLayout* frameLayout = layout()) {
        frameLayout->invalidate();
        frameLayout->activate();
    }
}

void CFrameWnd::SetMessageText(std::string_view text)
{
    if (auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
        bar->showMessage(ToQString(text));
}

void CFrameWnd::OnUpdateFrameTitle()
{
    std::string appTitle;
    CDocument* document = GetActiveDocument();
    if (document == nullptr || document->GetDocTemplate() == nullptr ||
        !document->GetDocTemplate()->GetDocString(appTitle, CSingleDocTemplate::windowTitle) ||
        appTitle.empty()) {
        appTitle = AfxGetApp() != nullptr ? AfxGetApp()->AppName() : std::string();
    }
    const std::string title = document != nullptr ? document->GetTitle() : std::string();
    setWindowTitle(ToQString(title.empty() ? appTitle : title + " - " + appTitle));
}

bool CFrameWnd::OnToolTipText(unsigned id, std::string& text)
{
    for (QAction* action : findChildren<QAction*>()) {
        if (CommandIdOf(action) == id && !action->text().isEmpty()) {
            text = action->text().remove(QLatin1Char('&')).toStdString();
            return true;
        }
    }
    return false;
}

std::vector<CommandTarget*> CFrameWnd::CommandRoute() const
{
    std::vector<CommandTarget*> route;
    if (CommandTarget* pane = GetFocusTarget())
        route.push_back(pane);
    if (CView* view = GetActiveView())
        route.push_back(view);
    if (CDocument* document = GetActiveDocument())
        route.push_back(document);
    route.push_back(const_cast<CFrameWnd*>(this));
    if (WinApp* app = AfxGetApp())
        route.push_back(app);
    return route;
}

bool CFrameWnd::RouteCommand(unsigned id)
{
    CommandRouter router;
    router.SetRoute(CommandRoute());
    return router.Execute(id);
}

void CFrameWnd::RouteUpdate(CmdUI& ui)
{
    CommandRouter router;
    router.SetRoute(CommandRoute());
    router.Update(ui);
}

void CFrameWnd::UpdateCommandActions()
{
    if (m_bDestroyed)
        return;
    std::erase_if(m_routedActions, [](const QPointer<QAction>& action) { return !action; });
    std::vector<QAction*> actions;
    for (const QPointer<QAction>& action : m_routedActions)
        actions.push_back(action.data());
    CommandRouter router;
    router.SetRoute(CommandRoute());
    router.UpdateActions(actions);
}

void CFrameWnd::RouteAction(QAction* action)
{
    m_routedActions.emplace_back(action);
    connect(action, &QAction::triggered, this,
            [this, action] { RouteCommand(CommandIdOf(action)); });
}

bool CFrameWnd::SetTimer(unsigned id, unsigned milliseconds)
{
    KillTimer(id);
    const int timer = startTimer(static_cast<int>(milliseconds));
    if (timer == 0)
        return false;
    m_timers[id] = timer;
    return true;
}

bool CFrameWnd::KillTimer(unsigned id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    killTimer(it->second);
    m_timers.erase(it);
    return true;
}

void CFrameWnd::OnClose()
{
    CDocument* document = GetActiveDocument();
    if (document != nullptr && !document->CanCloseFrame(this))
        return;
    if (document != nullptr) {
        const std::vector<CFrameWnd*> frames = document->GetFrames();
        if (frames.size() == 1 && frames.front() == this) {
            document->OnCloseDocument();
            return;
        }
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(int, int)
{
}

void CFrameWnd::OnTimer(unsigned)
{
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    // Whether and how the frame goes is OnClose's decision.
    event->ignore();
    OnClose();
}

void CFrameWnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    OnSize(width(), height());
}

void CFrameWnd::timerEvent(QTimerEvent* event)
{
    for (const auto& [id, timer] : m_timers) {
        if (timer == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QMainWindow::timerEvent(event);
}

}  // namespace zl::ui
