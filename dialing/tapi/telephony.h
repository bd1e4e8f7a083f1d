#pragma once

// Telephony as the dialing pages need it: a line session, the system's own dialing dialog and
// whether its modems may be offered. The Linux default reports no telephony; tests put in
// their own.

class QWidget;

namespace zl::dialing {

class Telephony {
public:
    virtual ~Telephony() = default;

    // Opens a line session; false when there is no telephony.
    virtual bool Initialize() = 0;
    virtual void Shutdown() = 0;
    // The system's dialing-properties dialog for `device`; 0 on success, else an error code.
    virtual long TranslateDialog(unsigned device, QWidget* owner) = 0;
    [[nodiscard]] virtual bool ModemsEnabled() = 0;
};

// The telephony set, else the default one that reports none.
Telephony& CurrentTelephony();
// Makes `telephony` current (nullptr: the default again); returns the one set before.
Telephony* SetTelephony(Telephony* telephony);

}  // namespace zl::dialing
