#pragma once

// Telephony as a test scripts it, current while it lives: whether it is up, its installed
// modems (device = index), and what the pages asked of it. It may answer late, after a page
// opened.

#include "dialing/tapi/telephony.h"

#include <utility>
#include <vector>

namespace zl::test {

class FakeTelephony : public dialing::Telephony {
public:
    FakeTelephony() : m_previous(dialing::SetTelephony(this)) {}
    ~FakeTelephony() override { dialing::SetTelephony(m_previous); }
    FakeTelephony(const FakeTelephony&) = delete;
    FakeTelephony& operator=(const FakeTelephony&) = delete;

    // The comma operator counts the call first and then returns available, so failed attempts are
    // counted as well.
    bool Initialize() override { return ++initialized, available; }
    void Shutdown() override { ++shutdowns; }
    long TranslateDialog(unsigned device, QWidget* owner) override
    {
        dialogs.emplace_back(device, owner);
        return 0;
    }
    bool ModemsEnabled() override { return available; }
    bool Modems(std::vector<dialing::TelephonyModem>* list) override
    {
        *list = modems;
        // The list is filled even when the result is false.
        return available;
    }
    long DeviceOf(std::uint32_t permanentLineId) override
    {
        // The position in modems doubles as the device number; the first match wins and -1 means
        // no such line.
        for (std::size_t i = 0; i < modems.size(); ++i) {
            if (modems[i].permanentLineId == permanentLineId)
                return static_cast<long>(i);
        }
        return -1;
    }
    void ConfigDialog(long device, QWidget*) override { configured.push_back(device); }

    // The service answers now, with the modems set.
    void Answer()
    {
        available = true;
        Changed();
    }

    bool available = false;
    std::vector<dialing::TelephonyModem> modems;
    int initialized = 0;
    int shutdowns = 0;
    std::vector<std::pair<unsigned, QWidget*>> dialogs;
    std::vector<long> configured;

private:
    dialing::Telephony* m_previous;
};

}  // namespace zl::test
