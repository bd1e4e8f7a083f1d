#include "tests/engine/session_test.h"

#include "tests/fixtures/scripted_ftp_server.h"
#include "tests/fixtures/spin.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zl::engine {
namespace {

using Server = zl::test::ScriptedFtpServer;
using test::Group;
using zl::test::SpinUntil;
using test::TestCommand;

class ReplyRoutingTest : public test::SessionTest<> {
protected:
    std::unique_ptr<TestCommand> Opener(unsigned port)
    {
        auto command = std::make_unique<TestCommand>(session, "open", journal);
        test::OpensControl(*command, port);
        return command;
    }
    std::unique_ptr<TestCommand> Line(const std::string& name, const std::string& line)
    {
        auto command = std::make_unique<TestCommand>(session, name, journal);
        test::SendsLine(*command, line);
        return command;
    }
    bool Idle() const { return session.GetCurrent() == nullptr; }
};

struct Seen {
    int code;
    bool last;
    std::string text;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.code << (seen.last ? " last " : " more ") << testing::PrintToString(seen.text);
}

std::vector<Seen> seen(const TestCommand& command)
{
    std::vector<Seen> lines;
    for (const ReplyLine& line : command.replies)
        lines.push_back({line.code, line.last, line.text});
    return lines;
}

TEST_F(ReplyRoutingTest, GreetingsAsServersSendThem)
{
    struct Case {
        const char* name;
        std::vector<Server::Step> script;
        std::vector<Seen> lines;
    };
    const Case cases[] = {
        {"split across reads and slow",
         {Server::Send("22"), Server::Pause(50), Server::Send("0 Hel"), Server::Pause(50),
          Server::Send("lo\r\n")},
         {{220, true, "220 Hello\r\n"}}},
        {"two lines", {Server::Send("220-first\r\n220 second\r\n")},
         {{220, false, "220-first\r\n"}, {220, true, "220 second\r\n"}}},
        {"099 first", {Server::Send("099 odd\r\n220 ok\r\n")},
         {{0, false, "099 odd\r\n"}, {220, true, "220 ok\r\n"}}},
        {"no line end before the server closes", {Server::Send("220 bye"), Server::Close()},
         {{220, true, "220 bye\r\n"}}},
        {"no line end, and the close comes later on its own",
         {Server::Send("220 bye"), Server::Pause(100), Server::Close()},
         {{220, true, "220 bye\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server server(c.script);
        auto opener = Opener(server.Port());
        TestCommand* open = opener.get();
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
        session.StartNext();
        ASSERT_TRUE(SpinUntil([&] { return open->IsFinished(); }));
        EXPECT_EQ(open->GetState(), CommandState::Done);
        EXPECT_EQ(seen(*open), c.lines);
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    }
}

TEST_F(ReplyRoutingTest, ReplyOwedToACancelledCommandGoesToNoOne)
{
    Server server({Server::Send("220 hi\r\n"), Server::Expect("NOOP"), Server::Expect("PWD"),
                   Server::Send("200 NOOP fine\r\n"), Server::Pause(50),
                   Server::Send("257 \"/\" is current\r\n")});
    auto noop = Line("noop", "NOOP");
    // Cancelled right after sending, before its reply can come.
    noop->onStart = [](TestCommand& self) {
        ASSERT_TRUE(self.SendCommand("NOOP\r\n"));
        self.GetOwner().CancelCurrent();
    };
    auto pwd = Line("pwd", "PWD");
    TestCommand* pwdRaw = pwd.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Opener(server.Port()))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(noop))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(pwd))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
    EXPECT_EQ(pwdRaw->GetState(), CommandState::Done);
    EXPECT_EQ(seen(*pwdRaw), (std::vector<Seen>{{257, true, "257 \"/\" is current\r\n"}}));
    EXPECT_NE(log.text.find("[3]200 [2]NOOP fine\r\n"), std::string::npos) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(ReplyRoutingTest, ReplyAfterTheOneThatFinishedACommandIsKeptForTheNext)
{
    // The greeting and a 421 come in one read; the 421 answers the next command's line.
    Server server({Server::Send("220 hi\r\n421 Service not available, closing control connection.\r\n"),
                   Server::Expect("NOOP"), Server::Close()});
    auto noop = Line("noop", "NOOP");
    TestCommand* noopRaw = noop.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Opener(server.Port()))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(noop))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return notify.closedByServer > 0; }));
    zl::test::SpinQueued();
    EXPECT_EQ(noopRaw->GetState(), CommandState::Failed);
    ASSERT_EQ(noopRaw->replies.size(), 1u);
    EXPECT_EQ(noopRaw->replies[0].code, 421);
    EXPECT_EQ(notify.closedByServer, 1);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(ReplyRoutingTest, FinishedCommandOnlyLogsWhatStillArrives)
{
    Server server({Server::Send("220 hi\r\n"), Server::Pause(50), Server::Send("200 extra\r\n")});
    auto opener = Opener(server.Port());
    TestCommand* open = opener.get();
    // Were its handler called again it would send a line.
    open->onReply = [](TestCommand& self, const ReplyLine& reply) {
        if (reply.code == 200)
            (void)self.SendCommand("NOOP\r\n");
        if (reply.IsFinal())
            self.Finish(CommandState::Done);
    };
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return log.text.find("extra") != std::string::npos; }));
    EXPECT_EQ(open->replies.size(), 1u);
    EXPECT_FALSE(open->SendCommand("NOOP\r\n"));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ReplyRoutingTest, DroppedConnectionIsReportedAndLeavesTheCommandRunning)
{
    Server server({Server::Send("220-partial\r\n"), Server::Close()});
    auto opener = Opener(server.Port());
    TestCommand* open = opener.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return notify.closedByServer > 0; }));
    EXPECT_TRUE(open->IsRunning());
    EXPECT_EQ(seen(*open), (std::vector<Seen>{{220, false, "220-partial\r\n"}}));
    EXPECT_FALSE(session.IsConnected());
}

TEST_F(ReplyRoutingTest, UnreachableServerReachesTheOpenerAsAConnectError)
{
    const unsigned port = [] {
        Server probe({});
        return probe.Port();
    }();
    auto opener = Opener(port);
    TestCommand* open = opener.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return open->IsFinished(); }));
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "connect open 10061") != journal.end());
}

TEST_F(ReplyRoutingTest, CommandTextCannotCarryASecondLine)
{
    Server server({Server::Send("220 hi\r\n")});
    auto command = std::make_unique<TestCommand>(session, "cwd", journal);
    std::vector<bool> sent;
    test::OpensControl(*command, server.Port());
    command->onReply = [&sent](TestCommand& self, const ReplyLine&) {
        sent.push_back(self.SendCommand("CWD a\r\nDELE b\r\n"));
        sent.push_back(self.SendCommand(std::string_view("CWD a\0b", 7)));
        sent.push_back(self.SendCommand("CWD a\rb"));
        self.Finish(CommandState::Done);
    };
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(command))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
    EXPECT_EQ(sent, (std::vector<bool>{false, false, false}));
    server.Finish();
    EXPECT_TRUE(server.Received().empty());
}

}  // namespace
}  // namespace zl::engine
