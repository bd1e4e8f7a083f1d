/*
 * Passes each line call to whichever telephony is current at that moment, so a change through
 * SetTelephony takes effect with the next call. The enumerator works on a copy instead: Init
 * fetches the list, Enum walks it and End empties it.
 */
#include "dialing/tapi/vrel_tapi.h"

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

long CVrelTapi::DeviceIDFromPermLineID(std::uint32_t permanentLineId)
{
    return CurrentTelephony().DeviceOf(permanentLineId);
}

void CVrelTapi::lineConfigDialog(long device, QWidget* owner)
{
    CurrentTelephony().ConfigDialog(device, owner);
}

bool CVrelTapiModemEnumerator::Init()
{
    m_modems.clear();
    m_next = 0;
    return CurrentTelephony().Modems(&m_modems);
}

bool CVrelTapiModemEnumerator::Enum(tapi_modem_info_tag* modem)
{
    // Without Init, or after End, the list is empty and this fails at once.
    if (m_next >= m_modems.size())
        return false;
    *modem = m_modems[m_next++];
    return true;
}

void CVrelTapiModemEnumerator::End()
{
    m_modems.clear();
    m_next = 0;
}

}  // namespace zl::dialing
