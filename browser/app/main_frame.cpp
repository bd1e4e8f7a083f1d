/*
 * Restores the main window's rectangle, fills the window with the site panes and saves the
 * rectangle again at the end. The constructor asks SavedRect for the geometry and falls back to
 * 800 by 600, OnCreateClient builds the panes, and OnDestroy writes the profile entry. Reader and
 * writer share one layout, left, top, width and height as four 32-bit integers, so both must
 * change together.
 */
#include "browser/app/main_frame.h"

#include "browser/app/site_panes.h"
#include "browser/panes/dlist.h"
#include "platform/app/profile_binary.h"
#include "platform/ui/docview/win_app.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <array>
#include <cstring>

namespace zl::browser {

namespace {

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kAppWinEntry = "AppWin";
constexpr std::uint32_t kAppWinSize = 16;

}  // namespace

CMainFrame::CMainFrame()
{
    if (const std::optional<QRect> rect = SavedRect())
        setGeometry(*rect);
    else
        resize(800, 600);
}

CMainFrame::~CMainFrame() = default;

std::optional<QRect> CMainFrame::SavedRect()
{
    std::array<std::uint8_t, kAppWinSize> bytes{};
    std::uint32_t size = kAppWinSize;
    // A value of another size is someone else's: it is not read as a rectangle.
    if (!GetProfileBinaryStatic(kSettingsSection, kAppWinEntry, bytes.data(), &size) ||
        size != kAppWinSize)
        return std::nullopt;
    std::array<std::int32_t, 4> words{};
    std::memcpy(words.data(), bytes.data(), kAppWinSize);
    QRect rect(words[0], words[1], words[2], words[3]);
    if (rect.width() <= 0 || rect.height() <= 0)
        return std::nullopt;
    // A rectangle saved on a screen that is gone comes back onto the nearest present one.
    QScreen* screen = QGuiApplication::screenAt(rect.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        // The size is cut down first, because std::clamp needs its lower bound not above its upper
        // one. With an area from 0 to 1919 and a width of 800, the largest left is 1919 - 800 + 1
        // = 1120, so a saved left of 1500 becomes 1120.
        rect.setSize(rect.size().boundedTo(area.size()));
        rect.moveLeft(std::clamp(rect.left(), area.left(), area.right() - rect.width() + 1));
        rect.moveTop(std::clamp(rect.top(), area.top(), area.bottom() - rect.height() + 1));
    }
    return rect;
}

void CMainFrame::ActivateFrame(int show)
{
    const ui::WinApp* app = ui::AfxGetApp();
    CBaseFrame::ActivateFrame(show == -1 && app != nullptr ? app->m_nCmdShow : show);
    // The keys start with the site's panes (Ctrl+A selects files), not the session log.
    if (!m_bFocusPlaced && isVisible()) {
        // Set only once the window is visible: a hidden start leaves the focus to a later
        // activation, and further ones do not move it.
        m_bFocusPlaced = true;
        if (QWidget* tree = m_wndView.GetTree())
            tree->setFocus();
    }
}

int CMainFrame::OnCreate(ui::CCreateContext* context)
{
    return CBaseFrame::OnCreate(context) == -1 ? -1 : 0;
}

bool CMainFrame::OnCreateClient(ui::CCreateContext*)
{
    if (!BuildSitePanes(this, m_wndSplitter, m_wndView, 200))
        return false;
    setCentralWidget(&m_wndSplitter);
    return true;
}

void CMainFrame::OnDestroy()
{
    m_wndView.OnDestroy();
    // Runs before the base class's OnDestroy, as the splitter still has to measure its first row.
    m_wndSplitter.OnDestroy();
    // Saving the maximized geometry would make the next start open a normal window of that size.
    const QRect normal = isMaximized() || isMinimized() || isFullScreen() ? normalGeometry()
                                                                          : geometry();
    if (normal.isValid()) {
        const std::array<std::int32_t, 4> words = {normal.left(), normal.top(), normal.width(),
                                                   normal.height()};
        std::array<std::uint8_t, kAppWinSize> bytes{};
        std::memcpy(bytes.data(), words.data(), kAppWinSize);
        WriteProfileBinaryStatic(kSettingsSection, kAppWinEntry, bytes.data(), kAppWinSize);
    }
    CBaseFrame::OnDestroy();
}

}  // namespace zl::browser
