#include "platform/event/message_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace zl {

namespace {

bool g_pumping = false;
bool g_quitPending = false;
int g_exitCode = 0;

struct QuitListener {
    QPointer<QObject> context;
    std::function<void()> onQuit;
};

std::vector<QuitListener>& Listeners()
{
    static std::vector<QuitListener> listeners;
    return listeners;
}

void TellListeners()
{
    // A listener may add another or end its context while it runs.
    std::vector<QuitListener> listeners = std::move(Listeners());
    Listeners().clear();
    for (QuitListener& listener : listeners) {
        if (listener.context)
            listener.onQuit();
    }
}

// Sees Qt's own quit requests (QCoreApplication::quit) so that they are remembered too.
class QuitWatcher final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
            g_quitPending = true;
            TellListeners();
        }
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
    QCoreApplication::exit(exitCode);
    TellListeners();
}

void WhenQuitRequested(QObject* context, std::function<void()> onQuit)
{
    watchQuit();
    std::erase_if(Listeners(), [](const QuitListener& listener) { return !listener.context; });
    Listeners().push_back({context, std::move(onQuit)});
}

bool IsQuitPending()
{
    return g_quitPending;
}

int RunMessageLoop()
{
    watchQuit();
    int code = g_exitCode;
    if (!g_quitPending)
        code = QCoreApplication::exec();
    g_quitPending = false;
    g_exitCode = 0;
    return code;
}

}  // namespace zl
