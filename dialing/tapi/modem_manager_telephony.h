#pragma once

// Telephony on Linux: the modems that ModemManager knows, over the system bus. The list is
// asked for without waiting, again whenever the service starts, and kept up to date from its
// signals; until the service has answered, and when it does not run, there is no telephony.
// Each answer is told to the TelephonyListeners.

#include "dialing/tapi/telephony.h"

#include <QDBusConnection>
#include <QObject>

#include <map>
#include <optional>
#include <string>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace zl::dialing {

class ModemManagerTelephony : public QObject, public Telephony {
    Q_OBJECT
public:
    explicit ModemManagerTelephony(const QDBusConnection& bus = QDBusConnection::systemBus());

    bool Initialize() override;
    void Shutdown() override {}
    long TranslateDialog(unsigned device, QWidget* owner) override;
    bool ModemsEnabled() override;
    bool Modems(std::vector<TelephonyModem>* modems) override;
    long DeviceOf(std::uint32_t permanentLineId) override;
    // Shows PropertiesText in a message box (modem_manager_config_dialog.cpp, with the windows).
    void ConfigDialog(long device, QWidget* owner) override;
    // What the configuration dialog tells of the modem; nothing when there is no such device.
    [[nodiscard]] std::optional<std::string> PropertiesText(long device) const;

    // A stable, non-zero line id for ModemManager's device identifier.
    [[nodiscard]] static std::uint32_t LineIdOf(const std::string& deviceIdentifier);
    // "USB\VID_xxxx&PID_yyyy" from the device's sysfs folder, "" when it is no USB device.
    [[nodiscard]] static std::string HardwareIdOf(const std::string& sysfsPath);

private:
    struct Known {
        TelephonyModem modem;
        std::string port;
    };

    void Refresh();
    void OnObjects(QDBusPendingCallWatcher* watcher);
    Q_SLOT void OnChanged(const QDBusMessage& message);

    QDBusConnection m_bus;
    bool m_answered = false;
    std::map<std::string, Known> m_modems;  // by object path
};

}  // namespace zl::dialing
