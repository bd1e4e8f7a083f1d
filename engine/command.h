#pragma once

// Command: one piece of work that the session queues. It sends its FTP command on the control
// connection, reads the replies, reacts to socket events and finally reports itself done or
// failed with Finish, exactly once.
//
// Rules every command can rely on:
// - OnReply sees only the lines owed to this command while it runs (what it sent, or the
//   greeting of a connection it opened); a reply owed to a command that was cancelled or has
//   finished is logged and consumed, never handed on.
// - Once finished, a command only logs what still arrives: it sends nothing, and its own
//   handlers are not called again.
// - While a CallbackGuard is alive (pumping, a modal prompt, a call into the window), Finish
//   stores its result, which is applied as soon as the last guard ends; after such a call a
//   command checks IsRunning() again before it goes on.
// - A command is never deleted under one of its own handlers.
// - No step waits for ever: while a reply or a connection is owed, the session's time-out runs
//   (GetTimeout), and OnTimeout is called when it passes.
// - A reply line is continued (IsContinuation) until the line that ends its reply: only that
//   one is acted on; the others are logged with LogContinuation.

#include "engine/command_state.h"
#include "engine/dispatch_scope.h"
#include "engine/reply_line.h"
#include "engine/request.h"
#include "engine/session_status.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zl::engine {

class CommBase;
class CommSocket;
class SiteSettings;

class Command {
public:
    Command(CommBase& owner, Request request);
    virtual ~Command();
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Reads what the control connection holds and hands each line on (see the rules above);
    // after a bounded amount it lets other events run and goes on later.
    virtual void ReadReply();
    virtual void OnReply(const ReplyLine& reply);
    [[nodiscard]] virtual SiteSettings* GetSettings();
    // Saves the session status; a subclass calls it first, then sets Running and begins.
    virtual void Start();
    virtual void OnAccept(CommSocket* socket, int error);
    // The end of the control connection: the session drops it (a reset is logged with its
    // code), a connected session reports a close without error as one by the server, and a
    // running command fails.
    virtual void OnClose(CommSocket* socket, int error);
    virtual void OnConnect(CommSocket* socket, int error);
    virtual void OnReceive(CommSocket* socket, int error);
    virtual void OnSend(CommSocket* socket, int error);
    // A running command finishes as failed. True when the command is gone or going.
    virtual bool Cancel();
    [[nodiscard]] virtual bool IsHolding();
    // Whether the command's failure drops the rest of its group: true, unless the group's
    // commands are independent of each other.
    [[nodiscard]] virtual bool FailureEndsGroup() const { return true; }
    virtual void Resume();
    virtual void OnTimer(std::uint32_t time);

    // Builds a command line and hands it to the control connection once it is whole. A text
    // ending in CR LF given when no line is begun is a whole line ("PWD\r\n"); otherwise texts
    // are pieces (the verb with its blank, then the arguments) and SendCRLF ends the line.
    // The line goes out only when nothing but its final CR LF is a CR, LF or NUL, so that no
    // argument can end it early. A piece that is not logged (a password) shows as one '*' per
    // character; the line is logged once, whole, in the command kind when its first piece asks.
    // False without a control connection, once the command has finished, for a refused line
    // and after a send error (logged with its code); a send that would block is finished later.
    [[nodiscard]] bool SendCommand(std::string_view text, bool log = true, bool setKind = true);
    [[nodiscard]] bool SendCRLF();
    // The code in the reply-code kind, then the text from the fifth character in reply text.
    void LogReply(std::string_view line);
    void LogError(std::string_view line);
    // A line that does not end its reply: reply text, in red when the reply is a refusal
    // (4xx, 5xx); a line with the reply's own code shows it as LogReply does.
    void LogContinuation(const ReplyLine& line);
    // Seconds the command waits for the server at any one step: the site's network time-out,
    // 120 without settings.
    [[nodiscard]] int GetTimeout();
    // No reply came within GetTimeout: the command fails, the control connection is closed.
    virtual void OnTimeout();
    // The server cannot be talked to any more (no answer in time, a reply without end): the
    // control connection is closed and the command fails.
    virtual void Abandon();
    // result is Failed or Done. Only the first effective call counts.
    void Finish(CommandState result);
    // Dispatches the waiting events. True when a quit is pending. Refused (false, nothing
    // done) while a guard of this command is alive or another pump runs.
    [[nodiscard]] bool PumpMessages();

    [[nodiscard]] Request GetRequest() const { return m_request; }
    void SkipStatusSave() { m_saveStatus = false; }
    void DropSavedStatus() { m_savedStatus.reset(); }

    [[nodiscard]] CommandState GetState() const { return m_state; }
    [[nodiscard]] bool IsRunning() const { return m_state == CommandState::Running; }
    [[nodiscard]] bool IsFinished() const
    {
        return m_state == CommandState::Failed || m_state == CommandState::Done;
    }
    [[nodiscard]] int GetGroupId() const { return m_groupId; }
    [[nodiscard]] GroupTag GetGroupTag() const { return m_groupTag; }
    [[nodiscard]] std::uint64_t GetSerial() const { return m_serial; }
    [[nodiscard]] CommBase& GetOwner() const { return m_owner; }

    // The command timer: one for the whole program, held by one command at a time.
    [[nodiscard]] static bool SetTimer(Command* command, std::uint32_t milliseconds);
    static bool KillTimer();
    [[nodiscard]] static bool HoldsTimer(const Command* command);

    class CallbackGuard {
    public:
        explicit CallbackGuard(Command& command);
        ~CallbackGuard();
        CallbackGuard(const CallbackGuard&) = delete;
        CallbackGuard& operator=(const CallbackGuard&) = delete;

    private:
        Command& m_command;
        DispatchScope m_scope;
    };

protected:
    // Running when a subclass starts; Failed from a constructor that cannot build the command.
    void SetState(CommandState state) { m_state = state; }
    // A guard of this command is alive: a Finish now is only stored.
    [[nodiscard]] bool IsInCallback() const { return m_callbackDepth > 0; }
    // Applies a result that Finish stored while a guard was alive. A command with its own
    // way out (reports, files to close) goes through it here.
    virtual void FinishDeferred(CommandState result) { Finish(result); }

private:
    friend class CommBase;

    void TakeLine(const ReplyLine& line);
    [[nodiscard]] bool SendWholeLine();
    void ConsumeStray(const ReplyLine& line);
    static void CommandTimerProc(std::uintptr_t id, std::uint32_t time);

    CommBase& m_owner;
    const Request m_request;
    const std::uint64_t m_serial;
    std::optional<SessionStatus> m_savedStatus;
    bool m_saveStatus = true;
    int m_callbackDepth = 0;
    std::optional<CommandState> m_deferredResult;
    CommandState m_state = CommandState::New;
    int m_groupId = -1;
    GroupTag m_groupTag = GroupTag::Independent;
    // The command line being built, and how it is shown in the log.
    std::string m_line;
    std::string m_shownLine;
    bool m_lineSetsKind = false;
};

}  // namespace zl::engine
