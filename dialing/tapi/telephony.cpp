#include "dialing/tapi/telephony.h"

#include "dialing/tapi/modem_manager_telephony.h"

#include <QCoreApplication>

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

int Telephony::Listen(std::function<void()> listener)
{
    const int key = m_nextKey++;
    m_listeners.emplace(key, std::move(listener));
    return key;
}

void Telephony::Unlisten(int key)
{
    m_listeners.erase(key);
}

void Telephony::Changed()
{
    // A listener may stop listening, or open a dialog in which the next answer comes.
    const std::map<int, std::function<void()>> listeners = m_listeners;
    for (const auto& [key, listener] : listeners) {
        if (m_listeners.count(key) != 0)
            listener();
    }
}

void TelephonyListener::Start(std::function<void()> listener)
{
    Stop();
    m_telephony = &CurrentTelephony();
    m_key = m_telephony->Listen(std::move(listener));
}

void TelephonyListener::Stop()
{
    if (m_telephony != nullptr)
        m_telephony->Unlisten(m_key);
    m_telephony = nullptr;
}

Telephony* SetTelephony(Telephony* telephony)
{
    Telephony* previous = g_telephony;
    g_telephony = telephony;
    return previous;
}

}  // namespace zl::dialing
