#pragma once

// The line calls of the dialing pages, on the current telephony, and the enumerator of the
// modems it has installed.

#include "dialing/tapi/telephony.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class QWidget;

namespace zl::dialing {

class CVrelTapi {
public:
    // Opens a line session (no callback); false when there is no telephony.
    bool lineInitialize();
    void lineShutdown();
    // The system's dialing dialog for `device`, owned by `owner`, with no address; 0 on success.
    long lineTranslateDialog(unsigned device, QWidget* owner);
    // -1 when no installed modem has the permanent line id.
    [[nodiscard]] long DeviceIDFromPermLineID(std::uint32_t permanentLineId);
    // The data modem's configuration dialog.
    void lineConfigDialog(long device, QWidget* owner);
};

using tapi_modem_info_tag = TelephonyModem;

class CVrelTapiModemEnumerator {
public:
    // False when telephony cannot list its modems.
    bool Init();
    // The next installed modem; false after the last.
    bool Enum(tapi_modem_info_tag* modem);
    void End();

private:
    std::vector<TelephonyModem> m_modems;
    std::size_t m_next = 0;
};

}  // namespace zl::dialing
