#pragma once

// The framework's base of the main frame: a status bar with a message, a progress and an
// animation pane, and the program's tool-bar array, whose layout is saved when the frame
// closes and restored when it is made (else the application's default bars). The bars' tips
// come from the array. With the suite's General value "SwissCheese" set, a round hole is cut
// into the window every five seconds, until its size changes.

#include "framework/bars/tool_bar_array.h"
#include "platform/ui/docview/frame_wnd.h"

#include <QRegion>

#include <string>

namespace zl::fw {

class CAniBar;
class CComboBar;
class CWSStatusBar;
struct ANIRESID;

// Where a tool bar docks, as the frame's dock-bar ids; 0 is the top.
inline constexpr unsigned AFX_IDW_DOCKBAR_TOP = 0xE81B;
inline constexpr unsigned AFX_IDW_DOCKBAR_LEFT = 0xE81C;
inline constexpr unsigned AFX_IDW_DOCKBAR_RIGHT = 0xE81D;
inline constexpr unsigned AFX_IDW_DOCKBAR_BOTTOM = 0xE81E;

[[nodiscard]] Qt::ToolBarArea DockArea(unsigned dockBarId);

class CBaseFrame : public zl::ui::CFrameWnd {
    Q_OBJECT
public:
    static constexpr unsigned kHoleTimer = 0x6969;

    explicit CBaseFrame(QWidget* parent = nullptr);
    ~CBaseFrame() override;

    // A bar of the array, docked at `dockBarId`; its index, or -1 (traced) when the array
    // cannot make it.
    int AddToolBar(const unsigned* ids, unsigned count, const char* name, unsigned dockBarId);
    // The same for the animated bar and the combo bar; the combo bar docks only at the top or
    // the bottom.
    int AddAniBar(const ANIRESID* clip, const char* name, unsigned dockBarId);
    int AddComboBar(const char* label, const char* hint, unsigned dockBarId);
    [[nodiscard]] CAniBar* GetAniBar() const { return m_toolBars.GetAniBar(); }
    [[nodiscard]] CComboBar* GetComboBar() const { return m_toolBars.GetComboBar(); }

    void SetMessageText(std::string_view text) override;
    [[nodiscard]] std::string GetMessageText() const override;
    bool OnToolTipText(unsigned id, std::string& text) override;
    // The bars' context menu: a box for each bar, and the menu bar's Toolbars toggle, which
    // brings every bar back.
    QMenu* createPopupMenu() override;

    // One hole, when it fits beside the earlier ones; false when it does not.
    bool AddRandomHole();
    // The window's shape: its rectangle without the holes.
    void ApplyRegion();
    [[nodiscard]] const QRegion& Holes() const { return m_rgnHoles; }

    CWSStatusBar* m_wndStatusBar = nullptr;
    const unsigned* m_pIndicators;
    int m_nIndicators = 3;
    QRegion m_rgnHoles;
    bool m_bSwissCheese = false;
    CToolBarArray m_toolBars;

protected:
    int OnCreate(zl::ui::CCreateContext* context) override;
    void OnDestroy() override;
    void OnClose() override;
    void OnSize(int cx, int cy) override;
    void OnTimer(unsigned id) override;
    // 0 to 32767, as the C library's rand on the system the holes were made for.
    virtual int Random();

private:
    // Docks bar `index` of the array (-1: traced as a failure) at `dockBarId`.
    int DockNewBar(int index, unsigned dockBarId, Qt::ToolBarAreas areas);
};

}  // namespace zl::fw
