#pragma once

// Timers by id on the Qt event loop. A timer belongs to an owner (a window, or any object that
// keeps its own ids) or to no one: a timer without an owner gets an id of its own, as a
// windowless Windows timer does. A timer repeats with its period until it is killed; its
// procedure may kill or reset it, and any other timer, from inside.

#include <cstdint>
#include <functional>

namespace zl {

using TimerProc = std::function<void(std::uintptr_t id, std::uint32_t time)>;

// Starts timer `id` of `owner`, or restarts it with the new period and procedure when it runs.
// Without an owner `id` is ignored and a new id is given. Returns the timer's id, 0 on failure.
[[nodiscard]] std::uintptr_t SetTimer(const void* owner, std::uintptr_t id, std::uint32_t elapseMs,
                                      TimerProc proc);
// False when no such timer runs.
bool KillTimer(const void* owner, std::uintptr_t id);
// Kills every timer of `owner` (a window that is destroyed).
void KillTimers(const void* owner);

// Milliseconds since an arbitrary start, wrapping as Windows' tick count does.
[[nodiscard]] std::uint32_t GetTickCount();

}  // namespace zl
