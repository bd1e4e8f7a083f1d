/*
 * Two timers on the main window poll SiteShown, then act once and quit the message loop. The
 * picture waits for a steady state and has a time limit; the ready report fires on the first
 * success and waits without limit.
 */
#include "browser/app/demo_shot.h"

#include "browser/app/ftp_doc.h"
#include "browser/app/main_frame.h"
#include "browser/panes/flist.h"
#include "platform/event/message_pump.h"
#include "platform/ui/docview/win_app.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace zl::browser {

namespace {

constexpr int kPollMs = 200;
constexpr int kReadyPollMs = 2;
constexpr int kSettleMs = 600;
constexpr int kTimeoutMs = 20000;

// An empty file list never counts as shown, and neither does a session with groups still queued.
bool SiteShown()
{
    auto* frame = dynamic_cast<CMainFrame*>(ui::AfxGetMainWnd());
    if (frame == nullptr || !frame->isVisible())
        return false;
    auto* doc = dynamic_cast<CFtpDoc*>(frame->GetActiveDocument());
    const FList* list = frame->m_wndView.GetFileList();
    return doc != nullptr && list != nullptr && list->GetItemCount() > 0 &&
           doc->Session().IsConnected() && doc->Session().GetGroupCount() == 0;
}

}  // namespace

void StartDemoShot(const std::string& path)
{
    auto* timer = new QTimer(ui::AfxGetMainWnd());
    auto clock = std::make_shared<QElapsedTimer>();
    auto shownFor = std::make_shared<int>(0);
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, shownFor, path] {
        *shownFor = SiteShown() ? *shownFor + kPollMs : 0;
        // Three good polls in a row (3 x 200 = 600 ms) are needed; one bad poll starts the count
        // again from 0. After a time-out the picture is still taken, but the exit code is 1.
        const bool timedOut = clock->elapsed() > kTimeoutMs;
        if (*shownFor < kSettleMs && !timedOut)
            return;
        timer->stop();
        QWidget* main = ui::AfxGetMainWnd();
        const bool saved = main != nullptr &&
                           main->grab().save(QString::fromStdString(path), "PNG");
        PostQuitMessage(saved && !timedOut ? 0 : 1);
    });
    timer->start(kPollMs);
}

void StartReadyReport()
{
    auto* timer = new QTimer(ui::AfxGetMainWnd());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        if (!SiteShown())
            return;
        timer->stop();
        // Ready means painted: a paint still queued is done first.
        if (QWidget* main = ui::AfxGetMainWnd())
            main->repaint();
        std::fputs("ready\n", stdout);
        // Output to a pipe is buffered, so the flush lets a waiting reader see the line at once.
        std::fflush(stdout);
        PostQuitMessage(0);
    });
    timer->start(kReadyPollMs);
}

}  // namespace zl::browser
