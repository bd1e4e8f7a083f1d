#pragma once

// Telephony as the dialing pages need it: a line session, the system's own dialing and modem
// configuration dialogs, and the modems it has installed. The default reports no telephony;
// tests put in their own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QIcon;
class QWidget;

namespace zl::dialing {

// An installed modem as telephony knows it.
struct TelephonyModem {
    std::string name;
    std::string hardwareId;             // e.g. "USB\VID_0572&PID_1329"
    std::uint32_t permanentLineId = 0;  // stable while the modem stays installed
};

class Telephony {
public:
    virtual ~Telephony() = default;

    // Opens a line session; false when there is no telephony.
    virtual bool Initialize() = 0;
    virtual void Shutdown() = 0;
    // The system's dialing-properties dialog for `device`; 0 on success, else an error code.
    virtual long TranslateDialog(unsigned device, QWidget* owner) = 0;
    [[nodiscard]] virtual bool ModemsEnabled() = 0;
    // The installed modems; false when they cannot be listed.
    virtual bool Modems(std::vector<TelephonyModem>* modems) = 0;
    // The device of an installed modem, -1 when none has the id now.
    [[nodiscard]] virtual long DeviceOf(std::uint32_t permanentLineId) = 0;
    // The modem's configuration dialog.
    virtual void ConfigDialog(long device, QWidget* owner) = 0;

protected:
    // The answers above may have changed: a service that answered after a page opened, a
    // modem plugged in or out. Every TelephonyListener hears it.
    static void Changed();
};

// Hears telephony's changes for as long as the object lives or until Stop.
class TelephonyListener {
public:
    TelephonyListener() = default;
    ~TelephonyListener() { Stop(); }
    TelephonyListener(const TelephonyListener&) = delete;
    TelephonyListener& operator=(const TelephonyListener&) = delete;

    void Start(std::function<void()> listener);
    void Stop();

private:
    int m_key = 0;
};

// The telephony set, else the default (no telephony).
Telephony& CurrentTelephony();
// Makes `telephony` current (nullptr: the default again); returns the one set before.
Telephony* SetTelephony(Telephony* telephony);

}  // namespace zl::dialing
