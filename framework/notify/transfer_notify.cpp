/*
 * Acts on the end of a transfer according to flags read from the General registry key.
 * OnTransferComplete and OnTransferFailed call Notify first and ShowTransferHistory next; a
 * completed download may then be launched. The timer id in g_nFlashTimer is the record of whether
 * flashing is on: StartFlashing keeps a timer that already runs, and FlashTimerProc ends it once
 * the main window is active or gone.
 */
#include "framework/notify/transfer_notify.h"

#include "framework/notify/download_launch.h"
#include "framework/notify/summary_wnd.h"
#include "framework/odlist/file_type_cache.h"
#include "framework/olebase/ole_base_doc.h"
#include "framework/registry/registry_key.h"
#include "framework/sound/sound_events.h"
#include "platform/event/timer.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/win_app.h"

#include <QApplication>
#include <QWidget>

namespace zl::fw {

namespace {

constexpr std::uint32_t kFlashPeriodMs = 1000;

std::uintptr_t g_nFlashTimer = 0;
bool g_bFlashOn = false;

bool GeneralFlag(const char* name)
{
    // The flag is read anew each time, so a changed setting counts from the next transfer on.
    return CRegistryKey(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General).GetDWORD(name) != 0;
}

void FlashTimerProc(std::uintptr_t, std::uint32_t)
{
    QWidget* main = zl::ui::AfxGetMainWnd();
    if (main == nullptr || main->isActiveWindow()) {
        KillFlashTimer();
        return;
    }
    // The window manager's urgency hint is the desktop's flashing caption; it clears itself
    // once the window is activated, so turning it "off" needs no call.
    if (g_bFlashOn)
        QApplication::alert(main);
    // StartFlashing sets the flag, so the first tick alerts and the next does not: alerts come
    // after about 1 s, 3 s and 5 s.
    g_bFlashOn = !g_bFlashOn;
}

}  // namespace

void InitFlashTimer()
{
    // Forgets the id without stopping a timer, so it has to run before the first StartFlashing.
    g_nFlashTimer = 0;
}

void KillFlashTimer()
{
    if (g_nFlashTimer != 0)
        zl::KillTimer(nullptr, g_nFlashTimer);
    g_nFlashTimer = 0;
}

bool IsFlashing()
{
    return g_nFlashTimer != 0;
}

void RestoreMainWindow()
{
    QWidget* main = zl::ui::AfxGetMainWnd();
    if (main == nullptr)
        return;
    if (main->isMinimized())
        main->showNormal();
    main->raise();
    main->activateWindow();
}

void StartFlashing()
{
    g_bFlashOn = true;
    if (g_nFlashTimer == 0)
        g_nFlashTimer = zl::SetTimer(nullptr, 0, kFlashPeriodMs, &FlashTimerProc);
}

void Notify(std::string_view eventKey, bool alwaysSound, bool final)
{
    // Restoring wins over flashing when both flags are set. A failure in mid-batch with
    // NotifyAfterEach off skips both but may still sound.
    const bool afterEach = GeneralFlag("NotifyAfterEach") || final;
    if (afterEach) {
        if (GeneralFlag("NotifyRestoreApp"))
            RestoreMainWindow();
        else if (GeneralFlag("NotifyFlashIcon"))
            StartFlashing();
    }
    if ((alwaysSound || afterEach) && GeneralFlag("NotifyPlaySound"))
        PlayEventSound(eventKey);
}

void ShowTransferHistory(std::string_view path)
{
    if (!GeneralFlag("DisplayTransferHistory"))
        return;
    const auto* frame = qobject_cast<zl::ui::CFrameWnd*>(zl::ui::AfxGetMainWnd());
    auto* document = frame != nullptr ? dynamic_cast<COleBaseDoc*>(frame->GetActiveDocument())
                                      : nullptr;
    if (document == nullptr)
        return;
    if (document->m_pSummaryWnd == nullptr) {
        document->m_pSummaryWnd = new CSummaryWnd;
        document->m_pSummaryWnd->Create();
    }
    // An empty path still opens the window, just without a new row.
    if (!path.empty())
        document->m_pSummaryWnd->AddFile(path);
}

void OnTransferComplete(std::string_view path, bool download, bool final)
{
    Notify(download ? "DownloadComplete" : "UploadComplete", false, final);
    ShowTransferHistory(path);
    // The temporary cache lives until LaunchDownload returns.
    if (GeneralFlag("AutoLaunchDownload") && download && !path.empty())
        LaunchDownload(CFileTypeCache(), path);
}

void OnTransferFailed(std::string_view path, bool final)
{
    Notify("TransferFailed", true, final);
    ShowTransferHistory(path);
}

}  // namespace zl::fw
