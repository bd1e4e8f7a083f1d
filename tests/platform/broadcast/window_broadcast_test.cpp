#include "platform/broadcast/window_broadcast.h"

#include "tests/support/private_bus.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace zl {
namespace {

// The messages heard on the bus.
class Listener : public QObject {
    Q_OBJECT
public:
    // The string-based connect below finds this by its signature, which Qt normalizes to
    // Heard(QString).
    Q_SLOT void Heard(const QString& name) { names << name; }
    QStringList names;
};

TEST(WindowBroadcast, IsASignalOnTheSessionBusAndNothingWithoutOne)
{
    test::qtApp();
    // Without a bus nothing is sent, and nothing tries to start one.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("XDG_RUNTIME_DIR", "/nonexistent");
    messageBroadcaster().Broadcast("ZephlineWayfileSiteSaved");

    zl::test::PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8());
    QDBusConnection listening = QDBusConnection::connectToBus(bus.address, "listener");
    ASSERT_TRUE(listening.isConnected());
    Listener listener;
    ASSERT_TRUE(listening.connect({}, kBroadcastPath, kBroadcastInterface, kBroadcastMember,
                                  &listener, SLOT(Heard(QString))));

    messageBroadcaster().Broadcast("ZephlineWayfileSiteSaved");
    const QDeadlineTimer deadline(10000);
    while (listener.names.isEmpty() && !deadline.hasExpired())
        QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(listener.names, QStringList{"ZephlineWayfileSiteSaved"});
    QDBusConnection::disconnectFromBus("listener");
}

}  // namespace
}  // namespace zl

#include "window_broadcast_test.moc"
