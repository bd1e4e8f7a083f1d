#pragma once

// The library's own icons, drawn for it: a modem of the library's own ("IDI_QUILLON", also the
// add-modem wizard's "IDI_MODEM") and a modem that the system's telephony knows ("IDI_TAPI"),
// faded while telephony cannot reach it.

class QIcon;

namespace zl::dialing {

[[nodiscard]] QIcon ModemIcon();
[[nodiscard]] QIcon TelephonyModemIcon(bool reachable);

}  // namespace zl::dialing
