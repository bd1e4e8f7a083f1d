/*
 * Shares one platform timer among all sessions: SetTimer claims it for a command, the static
 * callback passes ticks to the owner's session, and KillTimer gives it up.
 */
#include "engine/command.h"

#include "engine/commbase.h"

#include "platform/event/timer.h"

namespace zl::engine {

// One windowless timer for all sessions, and the command that holds it.
namespace {
std::uintptr_t g_timerId = 0;
Command* g_timerOwner = nullptr;
}  // namespace

bool Command::SetTimer(Command* command, std::uint32_t milliseconds)
{
    // Refused while any command holds the timer, the asking one included. An id without an owner,
    // left by a failed kill, is cleared away below.
    if (g_timerId != 0 && g_timerOwner != nullptr)
        return false;
    if (g_timerId != 0) {
        zl::KillTimer(nullptr, g_timerId);
        g_timerId = 0;
    }
    g_timerId = zl::SetTimer(nullptr, 0, milliseconds, &Command::CommandTimerProc);
    if (g_timerId != 0)
        g_timerOwner = command;
    return g_timerId != 0;
}

bool Command::KillTimer()
{
    // The owner goes first: even if the kill fails, a late tick finds no command to call.
    g_timerOwner = nullptr;
    if (g_timerId != 0 && zl::KillTimer(nullptr, g_timerId)) {
        g_timerId = 0;
        return true;
    }
    return false;
}

bool Command::HoldsTimer(const Command* command)
{
    return g_timerId != 0 && command != nullptr && g_timerOwner == command;
}

void Command::CommandTimerProc(std::uintptr_t, std::uint32_t time)
{
    if (g_timerOwner != nullptr)
        g_timerOwner->m_owner.DeliverTimer(*g_timerOwner, time);
}

}  // namespace zl::engine
