#include "platform/event/message_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace zl {

namespace {

bool g_pumping = false;
bool g_quitPending = false;
int g_exitCode = 0;

// Sees Qt's own quit requests (QCoreApplication::quit) so that they are remembered too.
class QuitWatcher final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
            g_quitPending = true;
        return false;
    }
};

void watchQuit()
{
    static QuitWatcher* watcher = nullptr;
    if (watcher == nullptr && QCoreApplication::instance() != nullptr) {
        watcher = new QuitWatcher;
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

class PumpingScope {
public:
    PumpingScope() { g_pumping = true; }
    ~PumpingScope() { g_pumping = false; }
    PumpingScope(const PumpingScope&) = delete;
    PumpingScope& operator=(const PumpingScope&) = delete;
};

}  // namespace

PumpResult PumpMessages()
{
    if (g_pumping)
        return PumpResult::Refused;
    watchQuit();
    // Once a quit is pending nothing more is dispatched, so a loop that goes on pumping gets
    // QuitRequested until the main loop takes the quit.
    if (!g_quitPending) {
        const PumpingScope scope;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return g_quitPending ? PumpResult::QuitRequested : PumpResult::Done;
}

bool IsPumping()
{
    return g_pumping;
}

void PostQuitMessage(int exitCode)
{
    watchQuit();
    g_quitPending = true;
    g_exitCode = exitCode;
    // exit() only reaches event loops that already run; before exec() the two values set above
    // carry the request.
    QCoreApplication::exit(exitCode);
}

bool IsQuitPending()
{
    return g_quitPending;
}

int RunMessageLoop()
{
    watchQuit();
    int code = g_exitCode;
    if (!g_quitPending) {
        code = QCoreApplication::exec();
    } else if (QCoreApplication::instance() != nullptr) {
        // Qt keeps a quit asked for while no loop ran, and it would end every later loop (a
        // dialog's) at once: the main loop takes it, after what is queued.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [code] { QCoreApplication::exit(code); });
        QCoreApplication::exec();
    }
    g_quitPending = false;
    g_exitCode = 0;
    return code;
}

}  // namespace zl
