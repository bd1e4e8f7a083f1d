#pragma once

// Runs the engine's commands against the scripted server: a log-on of the test's own first,
// then the commands, with a sink that records the folder reports.

#include "tests/engine/session_test.h"
#include "tests/fixtures/scripted_ftp_server.h"
#include "tests/fixtures/spin.h"

#include <string>
#include <vector>

namespace zl::engine::test {

using zl::test::ScriptedFtpServer;
using zl::test::SpinUntil;

// The engine's test helpers moved with the engine into its namespace.
using namespace zl::engine;
using namespace zl::engine::test;

class FolderNotify : public RecordingNotify {
public:
    std::vector<std::string> failedFolders;
    std::vector<std::string> shownFolders;  // "(none)" before the first PWD
    std::vector<std::string> systemNames;

    void OnFolderFailed(const char* path) override { failedFolders.emplace_back(path); }
    void OnShowFolder(const std::string* folder) override
    {
        shownFolders.push_back(folder != nullptr ? *folder : "(none)");
    }
    void SetSystemName(const char* word) override { systemNames.emplace_back(word); }
};

class CommandScriptTest : public SessionTest<FolderNotify> {
protected:
    using Server = ScriptedFtpServer;
    using Steps = std::vector<Server::Step>;

    // The scripted log-on of user u with password p, then `steps`.
    static Steps LoggedOn(Steps steps)
    {
        Steps script = {Server::Send("220 ready\r\n"), Server::Expect("USER u"),
                        Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                        Server::Send("230 in\r\n")};
        script.insert(script.end(), steps.begin(), steps.end());
        return script;
    }

    void LogOn(const Server& server)
    {
        auto logon = std::make_unique<TestCommand>(session, "logon", journal, 1);
        LogsOn(*logon, server.Port(), "u", "p");
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(logon))));
        session.StartNext();
        ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
        ASSERT_TRUE(session.IsConnected());
        notify.freed.clear();
        log.text.clear();
    }

    // Queues the commands as one group and runs the queue empty; true when they all ended done.
    template <typename... Commands>
    bool Run(std::unique_ptr<Commands>... commands)
    {
        const std::size_t before = notify.freed.size();
        EXPECT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(commands)...)));
        session.StartNext();
        EXPECT_TRUE(SpinUntil([&] { return Idle(); }));
        return notify.freed.size() > before && !notify.freed.back().first;
    }

    bool Idle() const { return session.GetCurrent() == nullptr; }
    bool Logged(const std::string& piece) const
    {
        return log.text.find(piece) != std::string::npos;
    }
};

}  // namespace zl::engine::test
