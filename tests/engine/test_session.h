#pragma once

// Sinks that record what a session reports, and a command made for tests whose behaviour is
// given by callbacks (the real commands come with their own code).

#include "engine/comm_log.h"
#include "engine/comm_notify.h"
#include "engine/command.h"
#include "engine/commbase.h"

#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zl::engine {

// Readable values in failure messages.
inline void PrintTo(SessionStatus status, std::ostream* out)
{
    static const char* const names[] = {"?",         "Connecting",  "Connected", "Disconnected",
                                        "Receiving", "CommandSent", "?",         "LoggingOn"};
    const auto index = static_cast<std::size_t>(status);
    *out << (index < std::size(names) ? names[index] : "?");
}

inline void PrintTo(HostType type, std::ostream* out)
{
    *out << "host type " << static_cast<int>(type);
}

}  // namespace zl::engine

namespace zl::engine::test {

class RecordingNotify : public CommNotify {
public:
    std::vector<std::pair<bool, Request>> freed;
    std::vector<SessionStatus> statuses;
    int closedByServer = 0;

    void SetStatus(SessionStatus state, int) override { statuses.push_back(state); }
    SessionStatus GetStatusState() override
    {
        return statuses.empty() ? SessionStatus::Disconnected : statuses.back();
    }
    void FreeRequest(bool failed, Request request) override { freed.emplace_back(failed, request); }
    void OnConnectionClosed(const std::string*) override { ++closedByServer; }
};

// The log as text, each piece preceded by its kind: "[4]NOOP\r\n[3]200 [2]OK\r\n".
class RecordingLog : public CommLog {
public:
    std::string text;

    void LogText(std::string_view piece) override
    {
        text += "[" + std::to_string(static_cast<int>(m_kind)) + "]";
        text += piece;
    }
    void SetKind(LogKind kind) override { m_kind = kind; }

protected:
    void LogLine(unsigned id, const std::string& line) override
    {
        text += "[" + std::to_string(id) + "]" + line + "\n";
    }

private:
    LogKind m_kind = LogKind::Other;
};

// What the test commands did, in order: "start A", "reply A 220", "destroy A", ...
using Journal = std::vector<std::string>;

class TestCommand : public Command {
public:
    std::function<void(TestCommand&)> onStart;
    std::function<void(TestCommand&, const ReplyLine&)> onReply;
    std::function<void(TestCommand&, int)> onConnect;
    std::function<void(TestCommand&)> onTimer;
    std::vector<ReplyLine> replies;

    TestCommand(CommBase& owner, std::string name, Journal& journal, Request request = kNoRequest)
        : Command(owner, request), m_name(std::move(name)), m_journal(journal)
    {
    }
    ~TestCommand() override { m_journal.push_back("destroy " + m_name); }

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnConnect(CommSocket* socket, int error) override;
    void OnTimer(std::uint32_t time) override;

    void BreakInConstructor() { SetState(CommandState::Failed); }
    [[nodiscard]] const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    Journal& m_journal;
};

// Behaviours for TestCommand.
// Sends "line\r\n" when started and finishes on the final reply: done below 400, else failed.
void SendsLine(TestCommand& command, std::string line);
// Opens the control connection when started; done on the final greeting, failed on any
// other final reply or a failed connect.
void OpensControl(TestCommand& command, unsigned port);
// Opens the control connection and logs on as user with password.
void LogsOn(TestCommand& command, unsigned port, std::string user, std::string password);

template <typename... Commands>
std::vector<std::unique_ptr<Command>> Group(std::unique_ptr<Commands>... commands)
{
    std::vector<std::unique_ptr<Command>> group;
    (group.push_back(std::move(commands)), ...);
    return group;
}

}  // namespace zl::engine::test
