#include "dialing/tapi/vrel_tapi.h"

#include "dialing/tapi/telephony.h"

namespace zl::dialing {

bool CVrelTapi::lineInitialize()
{
    return CurrentTelephony().Initialize();
}

void CVrelTapi::lineShutdown()
{
    CurrentTelephony().Shutdown();
}

long CVrelTapi::lineTranslateDialog(unsigned device, QWidget* owner)
{
    return CurrentTelephony().TranslateDialog(device, owner);
}

}  // namespace zl::dialing
