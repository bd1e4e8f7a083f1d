#pragma once

// Marks a call into a session's commands (a socket event, a timer call, a start, a call into
// the window). Commands that leave the queue meanwhile are deleted only when the outermost
// call has returned, so that no command is deleted under its own handler.

namespace zl::engine {

class CommBase;

class DispatchScope {
public:
    explicit DispatchScope(CommBase& session);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    CommBase& m_session;
};

}  // namespace zl::engine
