#include "dialing/tapi/telephony.h"

namespace zl::dialing {

namespace {

// A line error: no telephony is installed.
constexpr long kLineNoDriver = 0x80000043;

class NoTelephony : public Telephony {
public:
    bool Initialize() override { return false; }
    void Shutdown() override {}
    long TranslateDialog(unsigned, QWidget*) override { return kLineNoDriver; }
    bool ModemsEnabled() override { return false; }
    bool Modems(std::vector<TelephonyModem>*) override { return false; }
    long DeviceOf(std::uint32_t) override { return -1; }
    void ConfigDialog(long, QWidget*) override {}
};

Telephony* g_telephony = nullptr;

}  // namespace

Telephony& CurrentTelephony()
{
    static NoTelephony none;
    return g_telephony != nullptr ? *g_telephony : none;
}

Telephony* SetTelephony(Telephony* telephony)
{
    Telephony* previous = g_telephony;
    g_telephony = telephony;
    return previous;
}

}  // namespace zl::dialing
