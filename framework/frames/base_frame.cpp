/*
 * Assembles the main frame's status bar and tool bars during OnCreate, then passes messages, tips
 * and new bars on to them. The status bar comes first because the application is given it together
 * with the bar array before the bars are loaded. Saving happens on close, and the array is torn
 * down on destroy. The optional holes form a separate path: a timer adds to m_rgnHoles,
 * ApplyRegion turns that region into the window mask, and a resize empties it.
 */
#include "framework/frames/base_frame.h"

#include "framework/app/ole_base_app.h"
#include "framework/bars/dc_tool_bar.h"
#include "framework/bars/ws_status_bar.h"
#include "framework/frames/application_bars.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/menu.h"

#include <QMenu>

#include <cstdlib>
#include <ctime>

namespace zl::fw {

namespace {

// Message text, progress, animation.
constexpr unsigned kIndicators[] = {0, 0, 0};

// Null when the running application is not a COleBaseApp; OnCreate then still builds the frame,
// without an application table or default bars.
COleBaseApp* App()
{
    return dynamic_cast<COleBaseApp*>(zl::ui::AfxGetApp());
}

}  // namespace

// The top id, 0 and unknown ids all fall to the default, the top area.
Qt::ToolBarArea DockArea(unsigned dockBarId)
{
    switch (dockBarId) {
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftToolBarArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightToolBarArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomToolBarArea;
    default: return Qt::TopToolBarArea;
    }
}

CBaseFrame::CBaseFrame(QWidget* parent) : CFrameWnd(parent), m_pIndicators(kIndicators)
{
    // Seeds Random(), so the holes differ from one run to the next.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    CRegistryKey general(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    m_bSwissCheese = general.ValueExists("SwissCheese") && general.GetDWORD("SwissCheese") != 0;
}

CBaseFrame::~CBaseFrame() = default;

int CBaseFrame::OnCreate(zl::ui::CCreateContext* context)
{
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;
    m_wndStatusBar = new CWSStatusBar(this);
    if (!m_wndStatusBar->SetIndicators(m_pIndicators, m_nIndicators)) {
        qCDebug(lcFrame, "Failed to create status bar\n");
        // The bar has not been handed to the window yet, so it is deleted here and the pointer
        // cleared for the null checks in the message methods.
        delete m_wndStatusBar;
        m_wndStatusBar = nullptr;
        return -1;
    }
    setStatusBar(m_wndStatusBar);
    // The last two panes become progress and animation: with 3 indicators, panes 1 and 2. With
    // only 1, the index -1 turns into a huge unsigned value and the status bar refuses it.
    m_wndStatusBar->SetProgIndex(static_cast<unsigned>(m_nIndicators - 2));
    m_wndStatusBar->SetAVIIndex(static_cast<unsigned>(m_nIndicators - 1));
    // State 3 is disconnected, so the animation starts out stopped at its first frame.
    m_wndStatusBar->SetStatusState(3, 0);
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);

    COleBaseApp* app = App();
    if (!CreateApplicationBars(app, m_toolBars, this, nullptr)) {
        qCDebug(lcFrame, "Failed to create toolbar array\n");
        return -1;
    }
    // Must precede LoadApplicationBars, which calls back into the application; by then it knows
    // the frame, the bars and the status bar.
    if (app != nullptr)
        app->SetFrameInfo(this, nullptr, &m_toolBars, m_wndStatusBar);
    LoadApplicationBars(app, m_toolBars);
    if (m_bSwissCheese)
        SetTimer(kHoleTimer, 5000);
    return 0;
}

void CBaseFrame::OnDestroy()
{
    CFrameWnd::OnDestroy();
    m_toolBars.Destroy();
    if (m_bSwissCheese)
        KillTimer(kHoleTimer);
}

void CBaseFrame::OnClose()
{
    // The layout is saved before the base class handles the close, while the bars still exist. A
    // frame that is not visible leaves the saved layout alone.
    if (isVisible())
        m_toolBars.Save();
    CFrameWnd::OnClose();
}

int CBaseFrame::AddToolBar(const unsigned* ids, unsigned count, const char* name,
                           unsigned dockBarId)
{
    return DockNewBar(m_toolBars.AddToolBar(name, ids, count), dockBarId, Qt::AllToolBarAreas);
}

int CBaseFrame::AddAniBar(const ANIRESID* clip, const char* name, unsigned dockBarId)
{
    return DockNewBar(m_toolBars.AddAniBar(clip, name), dockBarId, Qt::AllToolBarAreas);
}

int CBaseFrame::AddComboBar(const char* label, const char* hint, unsigned dockBarId)
{
    return DockNewBar(m_toolBars.AddComboBar(label, hint), dockBarId,
                      Qt::TopToolBarArea | Qt::BottomToolBarArea);
}

int CBaseFrame::DockNewBar(int index, unsigned dockBarId, Qt::ToolBarAreas areas)
{
    if (index == -1) {
        qCDebug(lcFrame, "Failed to create toolbar\n");
        return -1;
    }
    DCToolBar* bar = m_toolBars.GetToolBar(index);
    bar->setAllowedAreas(areas);
    const Qt::ToolBarArea area = DockArea(dockBarId);
    // A bar asked to dock where it is not allowed goes to the top: a combo bar sent to
    // AFX_IDW_DOCKBAR_LEFT ends up there.
    addToolBar(areas.testFlag(area) ? area : Qt::TopToolBarArea, bar);
    return index;
}

void CBaseFrame::SetMessageText(std::string_view text)
{
    if (m_wndStatusBar != nullptr)
        m_wndStatusBar->SetMessageText(text);
}

std::string CBaseFrame::GetMessageText() const
{
    return m_wndStatusBar != nullptr ? m_wndStatusBar->GetMessageText() : std::string();
}

QMenu* CBaseFrame::createPopupMenu()
{
    QMenu* menu = CFrameWnd::createPopupMenu();
    // QMainWindow gives no menu when it has no bars or docks to list; the Toolbars toggle is still
    // offered then.
    if (menu == nullptr)
        menu = new QMenu(this);
    menu->addSeparator();
    QAction* toggle = zl::ui::AddMenuItem(menu, zl::ui::ID_VIEW_TOOLBAR, "&Toolbars");
    zl::ui::ActionCmdUI ui(toggle);
    // Brings the toggle's state up to date through the same routing that handles the command
    // itself.
    RouteUpdate(ui);
    connect(toggle, &QAction::triggered, this, [this] { RouteCommand(zl::ui::ID_VIEW_TOOLBAR); });
    return menu;
}

bool CBaseFrame::OnToolTipText(unsigned id, std::string& text)
{
    if (m_toolBars.GetToolTipText(id, text))
        return true;
    return CFrameWnd::OnToolTipText(id, text);
}

int CBaseFrame::Random()
{
    // The C library's RAND_MAX may be far larger than 32767. The mask keeps the result within the
    // range that AddRandomHole divides by.
    return std::rand() & 0x7FFF;
}

bool CBaseFrame::AddRandomHole()
{
    // The diameter runs from 30 to 100: a random value of 0 gives 30, 16384 gives 65 and 32767
    // gives 100.
    const int d = Random() * 70 / 32767 + 30;
    const int x = width() * Random() / 32767;
    const int y = height() * Random() / 32767;
    const QRect square(x - d / 2, y - d / 2, d, d);
    // The new hole's bounding square is tested against the earlier circles, so a hole may be
    // refused although the circles themselves would not touch.
    if (m_rgnHoles.intersects(square))
        return false;
    m_rgnHoles += QRegion(square, QRegion::Ellipse);
    return true;
}

void CBaseFrame::ApplyRegion()
{
    if (IsDestroyed())
        return;
    const QRegion whole(0, 0, width(), height());
    // With no holes the mask is removed altogether, giving the window back its normal shape.
    if (m_rgnHoles.isEmpty())
        clearMask();
    else
        setMask(whole - m_rgnHoles);
}

void CBaseFrame::OnTimer(unsigned id)
{
    // The order of the tests matters: a hole is tried only for the hole timer, and the mask is
    // rebuilt only when one was added.
    if (id == kHoleTimer && m_bSwissCheese && AddRandomHole())
        ApplyRegion();
    CFrameWnd::OnTimer(id);
}

void CBaseFrame::OnSize(int cx, int cy)
{
    CFrameWnd::OnSize(cx, cy);
    if (!m_bSwissCheese)
        return;
    // The holes were placed for the old size, so they are dropped and the mask is cleared.
    m_rgnHoles = QRegion();
    ApplyRegion();
}

}  // namespace zl::fw
