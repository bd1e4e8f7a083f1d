#include "dialing/tapi/modem_manager_telephony.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

// Apart from the rest of the class, so that the dialing store and telephony link no widgets.

namespace zl::dialing {

void ModemManagerTelephony::ConfigDialog(long device, QWidget* owner)
{
    if (const std::optional<std::string> text = PropertiesText(device))
        ui::MessageBox(owner, *text, "Modem Properties", ui::MB_OK | ui::MB_ICONINFORMATION);
}

}  // namespace zl::dialing
