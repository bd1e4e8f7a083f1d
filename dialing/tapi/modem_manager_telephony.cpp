#include "dialing/tapi/modem_manager_telephony.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QFile>

namespace zl::dialing {

namespace {

constexpr const char* kService = "org.freedesktop.ModemManager1";
constexpr const char* kPath = "/org/freedesktop/ModemManager1";
constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
constexpr const char* kModemInterface = "org.freedesktop.ModemManager1.Modem";
// A line error: the operation is not available.
constexpr long kLineUnavailable = 0x80000048;

using Properties = QMap<QString, QVariant>;
using Interfaces = QMap<QString, Properties>;
using Objects = QMap<QDBusObjectPath, Interfaces>;

// Sysfs attributes are short and end in a newline, so 16 bytes are enough and the text is trimmed.
// A file that cannot be opened gives an empty string.
QString ReadSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.read(16)).trimmed();
}

}  // namespace

ModemManagerTelephony::ModemManagerTelephony(const QDBusConnection& bus) : m_bus(bus)
{
    qDBusRegisterMetaType<Properties>();
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<Objects>();
    if (!m_bus.isConnected())
        return;
    for (const char* signal : {"InterfacesAdded", "InterfacesRemoved"})
        m_bus.connect(kService, kPath, kObjectManager, signal, this, SLOT(OnChanged(QDBusMessage)));
    // A service started (or restarted) after us is asked as soon as it is there.
    auto* watcher = new QDBusServiceWatcher(kService, m_bus,
                                            QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] { Refresh(); });
    Refresh();
}

void ModemManagerTelephony::Refresh()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kObjectManager,
                                                             "GetManagedObjects");
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) { OnObjects(finished); });
}

void ModemManagerTelephony::OnChanged(const QDBusMessage&)
{
    Refresh();
}

void ModemManagerTelephony::OnObjects(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<Objects> reply = *watcher;
    if (reply.isError()) {
        const bool was = m_answered || !m_modems.empty();
        m_answered = false;
        m_modems.clear();
        if (was)
            Changed();
        return;
    }
    m_answered = true;
    m_modems.clear();
    const Objects objects = reply.value();
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        if (!it.value().contains(kModemInterface))
            continue;
        const Properties& p = it.value().value(kModemInterface);
        Known known;
        const QString manufacturer = p.value("Manufacturer").toString();
        const QString model = p.value("Model").toString();
        known.modem.name =
            (manufacturer.isEmpty() ? model : manufacturer + ' ' + model).trimmed().toStdString();
        known.modem.hardwareId = HardwareIdOf(p.value("Device").toString().toStdString());
        known.modem.permanentLineId = LineIdOf(
            p.value("DeviceIdentifier").toString().toStdString());
        known.port = p.value("PrimaryPort").toString().toStdString();
        m_modems[it.key().path().toStdString()] = std::move(known);
    }
    Changed();
}

std::uint32_t ModemManagerTelephony::LineIdOf(const std::string& deviceIdentifier)
{
    // FNV-1a; 0 is kept for "none".
    std::uint32_t hash = 2166136261u;
    // The product wraps at 32 bits, as the hash intends. An empty identifier skips the loop and
    // gives 2166136261, so modems without an identifier share one id. A change to the constants
    // would change the id of every modem and break any match with ids kept from before.
    for (const unsigned char ch : deviceIdentifier) {
        hash ^= ch;
        hash *= 16777619u;
    }
    return hash != 0 ? hash : 1;
}

std::string ModemManagerTelephony::HardwareIdOf(const std::string& sysfsPath)
{
    const QString folder = QString::fromStdString(sysfsPath);
    if (!folder.startsWith("/sys/"))
        return {};
    // Upper case gives the ids one spelling: files holding 0abc and 12de become
    // USB\VID_0ABC&PID_12DE.
    const QString vendor = ReadSmallFile(folder + "/idVendor").toUpper();
    const QString product = ReadSmallFile(folder + "/idProduct").toUpper();
    if (vendor.isEmpty() || product.isEmpty())
        return {};
    return ("USB\\VID_" + vendor + "&PID_" + product).toStdString();
}

// Opens nothing: it tells whether the latest reply was good, so a call made before the first reply
// returns false.
bool ModemManagerTelephony::Initialize()
{
    return m_answered;
}

long ModemManagerTelephony::TranslateDialog(unsigned, QWidget*)
{
    // ModemManager has no dialing-properties dialog of its own.
    return kLineUnavailable;
}

bool ModemManagerTelephony::ModemsEnabled()
{
    return m_answered;
}

bool ModemManagerTelephony::Modems(std::vector<TelephonyModem>* modems)
{
    if (!m_answered)
        return false;
    modems->clear();
    for (const auto& [path, known] : m_modems)
        modems->push_back(known.modem);
    return true;
}

// Counts along the map: of two modems the second is device 1, and becomes device 0 once the first
// is removed. The number is therefore good only until the list changes; keep the line id instead.
long ModemManagerTelephony::DeviceOf(std::uint32_t permanentLineId)
{
    long device = 0;
    for (const auto& [path, known] : m_modems) {
        if (known.modem.permanentLineId == permanentLineId)
            return device;
        ++device;
    }
    return -1;
}

std::optional<std::string> ModemManagerTelephony::PropertiesText(long device) const
{
    if (device < 0 || device >= static_cast<long>(m_modems.size()))
        return std::nullopt;
    const Known& known = std::next(m_modems.begin(), device)->second;
    return known.modem.name + "\n\nPort: " + known.port +
           "\nHardware id: " + known.modem.hardwareId + "\n\nThis modem is set up by ModemManager.";
}

}  // namespace zl::dialing
