#include "platform/broadcast/window_broadcast.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QString>

namespace zl {

namespace {

// Whether the session has a bus to connect to. Without one, libdbus would try to start a bus
// of its own ("autolaunch"), which can take seconds; nothing is sent instead.
bool SessionBusRuns()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

class SessionBusBroadcaster : public MessageBroadcaster {
public:
    void Broadcast(const std::string& name) override
    {
        if (!SessionBusRuns())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(kBroadcastPath),
                                                         QString::fromLatin1(kBroadcastInterface),
                                                         QString::fromLatin1(kBroadcastMember));
        signal << QString::fromStdString(name);
        // A signal is queued on the connection and sent from its own thread: nothing waits.
        bus.send(signal);
    }
};

SessionBusBroadcaster sessionBroadcaster;
MessageBroadcaster* current = &sessionBroadcaster;

}  // namespace

MessageBroadcaster& messageBroadcaster()
{
    return *current;
}

MessageBroadcaster* setMessageBroadcaster(MessageBroadcaster* broadcaster)
{
    MessageBroadcaster* previous = current;
    current = broadcaster ? broadcaster : &sessionBroadcaster;
    return previous;
}

}  // namespace zl
