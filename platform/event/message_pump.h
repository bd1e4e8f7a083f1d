#pragma once

// The message pump for long loops on the user-interface thread, and the quit request that
// must survive it: a quit asked for while a loop pumps (or before the main loop runs) is
// remembered and ends the main loop when control gets back to it.

namespace zl {

enum class PumpResult {
    Done,           // the waiting events were dispatched
    QuitRequested,  // a quit is pending; it stays pending for the main loop
    Refused,        // a pump is already running further up the stack: nothing was dispatched
};

// Dispatches the events that are waiting and returns; never waits for new ones.
[[nodiscard]] PumpResult PumpMessages();
[[nodiscard]] bool IsPumping();

// Asks the application's main loop to end with `exitCode`.
void PostQuitMessage(int exitCode);
[[nodiscard]] bool IsQuitPending();

// Runs the main loop until a quit; returns at once when one is already pending.
int RunMessageLoop();

}  // namespace zl
