/*
 * Maps timers known by owner and id onto the integer timers of one QObject. SetTimer, KillTimer
 * and KillTimers forward to that host, which keeps two maps: one from owner and id to the running
 * timer, one from Qt's id back to the key. Each change touches both maps, and timerEvent relies on
 * that to find the procedure when Qt reports an expiry.
 */
#include "platform/event/timer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimerEvent>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace zl {

namespace {

using TimerKey = std::pair<const void*, std::uintptr_t>;

struct TimerEntry {
    int qtId = 0;
    std::shared_ptr<TimerProc> proc;
};

// One object owns the Qt timers of all ids; it is never destroyed, so a late timer event
// has a live receiver.
class TimerHost final : public QObject {
public:
    std::uintptr_t Set(const void* owner, std::uintptr_t id, std::uint32_t elapseMs, TimerProc proc)
    {
        if (!proc)
            return 0;
        // Ids for timers without an owner count up from 1, so 0 stays free to mean failure.
        if (owner == nullptr)
            id = ++m_nextFreeId;
        const TimerKey key{owner, id};
        // Restarting is a kill followed by a start; if the start fails, the earlier timer is
        // already gone.
        Kill(key);
        // Qt takes a signed interval, so a period such as 0xFFFFFFFF is cut to 0x7FFFFFFF instead
        // of turning negative.
        const int qtId = startTimer(static_cast<int>(std::min<std::uint32_t>(elapseMs, 0x7FFFFFFF)),
                                    Qt::PreciseTimer);
        if (qtId == 0)
            return 0;
        m_timers[key] = {qtId, std::make_shared<TimerProc>(std::move(proc))};
        m_keys[qtId] = key;
        return id;
    }

    bool Kill(const TimerKey& key)
    {
        const auto found = m_timers.find(key);
        if (found == m_timers.end())
            return false;
        killTimer(found->second.qtId);
        m_keys.erase(found->second.qtId);
        m_timers.erase(found);
        return true;
    }

    void KillAll(const void* owner)
    {
        // Keys sort by owner first, so an owner's timers lie side by side, starting at the lowest
        // possible id.
        for (auto it = m_timers.lower_bound({owner, 0});
             it != m_timers.end() && it->first.first == owner;) {
            killTimer(it->second.qtId);
            m_keys.erase(it->second.qtId);
            it = m_timers.erase(it);
        }
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        const auto key = m_keys.find(event->timerId());
        if (key == m_keys.end())
            return;
        // Copied, because the procedure may erase the map entry that holds the key.
        const TimerKey timer = key->second;
        // A copy keeps the procedure alive while it kills or replaces its own timer.
        const std::shared_ptr<TimerProc> proc = m_timers.at(timer).proc;
        (*proc)(timer.second, GetTickCount());
    }

private:
    std::map<TimerKey, TimerEntry> m_timers;
    std::map<int, TimerKey> m_keys;
    std::uintptr_t m_nextFreeId = 0;
};

TimerHost& host()
{
    // The host belongs to the thread of the first call, and Qt starts and kills its timers only
    // from that thread.
    static TimerHost* const instance = new TimerHost;
    return *instance;
}

}  // namespace

std::uintptr_t SetTimer(const void* owner, std::uintptr_t id, std::uint32_t elapseMs,
                        TimerProc proc)
{
    if (owner != nullptr && id == 0)
        return 0;
    return host().Set(owner, id, elapseMs, std::move(proc));
}

bool KillTimer(const void* owner, std::uintptr_t id)
{
    return host().Kill({owner, id});
}

void KillTimers(const void* owner)
{
    host().KillAll(owner);
}

std::uint32_t GetTickCount()
{
    static const QElapsedTimer start = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // The cast wraps after 2^32 ms, about 49.7 days. Unsigned differences survive it: from
    // 4294967290 to 5 is 11 ms.
    return static_cast<std::uint32_t>(start.elapsed());
}

}  // namespace zl
