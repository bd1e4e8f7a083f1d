#include "platform/sound/sound_service.h"

#include "platform/app/service_slot.h"

#include <canberra.h>

namespace zl {

namespace {

// libcanberra plays through the desktop's sound server on a thread of its own, so nothing here
// waits for a sound; all sounds of the program share one id so that Stop ends them.
class CanberraSoundService : public SoundService {
public:
    ~CanberraSoundService() override
    {
        if (m_context)
            ca_context_destroy(m_context);
    }

    bool Play(const std::string& file, ThemeSound fallback) override
    {
        if (!Context())
            return false;
        const int result = file.empty()
                               ? ca_context_play(
                                     m_context, kSoundId, CA_PROP_EVENT_ID,
                                     fallback == ThemeSound::Complete ? "complete" : "dialog-error",
                                     nullptr)
                               : ca_context_play(m_context, kSoundId, CA_PROP_MEDIA_FILENAME,
                                                 file.c_str(), nullptr);
        return result == CA_SUCCESS;
    }

    void Stop() override
    {
        if (m_context)
            ca_context_cancel(m_context, kSoundId);
    }

private:
    static constexpr std::uint32_t kSoundId = 1;

    ca_context* Context()
    {
        if (!m_context && !m_failed && ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            m_failed = true;
        }
        return m_context;
    }

    ca_context* m_context = nullptr;
    bool m_failed = false;
};

ServiceSlot<SoundService>& Slot()
{
    return LastingSlot<SoundService, CanberraSoundService>();
}

}  // namespace

SoundService& soundService()
{
    return Slot().Get();
}

SoundService* setSoundService(SoundService* service)
{
    return Slot().Set(service);
}

}  // namespace zl
