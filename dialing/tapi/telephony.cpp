#include "dialing/tapi/telephony.h"

#include "dialing/tapi/modem_manager_telephony.h"

#include <QCoreApplication>

#include <map>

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

std::map<int, std::function<void()>>& Listeners()
{
    static std::map<int, std::function<void()>> listeners;
    return listeners;
}

}  // namespace

Telephony& CurrentTelephony()
{
    if (g_telephony != nullptr)
        return *g_telephony;
    // The system's telephony needs the event loop; before the application exists there is none.
    if (QCoreApplication::instance() == nullptr) {
        static NoTelephony none;
        return none;
    }
    static ModemManagerTelephony system;
    return system;
}

void Telephony::Changed()
{
    // A listener may stop listening, or open a dialog in which the next change comes.
    const std::map<int, std::function<void()>> listeners = Listeners();
    for (const auto& [key, listener] : listeners) {
        if (Listeners().count(key) != 0)
            listener();
    }
}

void TelephonyListener::Start(std::function<void()> listener)
{
    static int lastKey = 0;
    Stop();
    m_key = ++lastKey;
    Listeners().emplace(m_key, std::move(listener));
}

void TelephonyListener::Stop()
{
    Listeners().erase(m_key);
    m_key = 0;
}

Telephony* SetTelephony(Telephony* telephony)
{
    Telephony* previous = g_telephony;
    g_telephony = telephony;
    return previous;
}

}  // namespace zl::dialing
