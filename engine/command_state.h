#pragma once

namespace zl::engine {

enum class CommandState : int {
    New = 0,  // queued, not started
    Running = 1,
    Failed = 2,
    Done = 3,
};

// How adding a group treats the groups already queued.
enum class GroupTag : int {
    Independent = 0,  // removes nothing
    Navigation = 1,   // removes every earlier listing or change-of-folder group, running or not
    Everything = 2,   // removes every queued group
};

}  // namespace zl::engine
