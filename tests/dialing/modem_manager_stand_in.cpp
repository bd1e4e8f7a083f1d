// A stand-in for ModemManager on the system bus that DBUS_SYSTEM_BUS_ADDRESS names: it owns
// ModemManager's name and answers GetManagedObjects with the modems given on its command line,
// each as "manufacturer|model|device identifier|port". It prints "ready" once it owns the name.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>

#include <cstdio>

namespace {

using Properties = QMap<QString, QVariant>;
using Interfaces = QMap<QString, Properties>;
using Objects = QMap<QDBusObjectPath, Interfaces>;

// A virtual object sees the raw messages for its path, so one method call can be answered without
// an adaptor class for the whole interface.
class StandIn : public QDBusVirtualObject {
public:
    explicit StandIn(Objects objects) : m_objects(std::move(objects)) {}

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        // Returning false tells QtDBus that the message was not handled here.
        if (message.member() != QLatin1String("GetManagedObjects"))
            return false;
        bus.send(message.createReply(QVariant::fromValue(m_objects)));
        return true;
    }

private:
    Objects m_objects;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // QtDBus can put these nested maps into a reply only after their types are registered.
    qDBusRegisterMetaType<Properties>();
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<Objects>();
    Objects objects;
    int n = 0;
    for (const QString& modem : QCoreApplication::arguments().mid(1)) {
        const QStringList parts = modem.split('|');
        // Empty fields still count as parts, so "Acme||x|y" is accepted, while a missing or extra
        // bar ends the program with 2.
        if (parts.size() != 4)
            return 2;
        Properties p{{"Manufacturer", parts[0]},
                     {"Model", parts[1]},
                     {"DeviceIdentifier", parts[2]},
                     {"PrimaryPort", parts[3]},
                     {"Device", QString()}};
        // Modems are numbered from 0 in the order of the arguments, which gives each its own
        // object path.
        objects.insert(
            QDBusObjectPath(QStringLiteral("/org/freedesktop/ModemManager1/Modem/%1").arg(n++)),
            {{QStringLiteral("org.freedesktop.ModemManager1.Modem"), p}});
    }
    QDBusConnection bus = QDBusConnection::systemBus();
    StandIn standIn(objects);
    // The object comes before the name: a client that reacts to the name appearing can then
    // already get its modems.
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/ModemManager1"), &standIn) ||
        !bus.registerService(QStringLiteral("org.freedesktop.ModemManager1")))
        return 1;
    std::printf("ready\n");
    // Output to a pipe is buffered, and without the flush a parent waiting for this line would not
    // see it.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
