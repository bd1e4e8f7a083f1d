/*
 * Drives a session with short FTP scripts and checks where each reply line ends up: with the
 * command that asked, with the next one queued, or in the log alone. A test starts its server
 * first because the opener needs the port, then queues commands as groups, calls StartNext once
 * and spins until a command or the whole session is done. The commands are moved into the session,
 * so tests keep a raw pointer and read state and replies through it afterwards; this relies on the
 * session still holding finished commands.
 */
#include "tests/engine/session_test.h"

#include "tests/fixtures/scripted_ftp_server.h"
#include "tests/fixtures/spin.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zl::engine {
namespace {

using Server = zl::test::ScriptedFtpServer;
using test::Group;
using test::TestCommand;
using zl::test::SpinUntil;

// The commands built here share the fixture's session and journal. Callers may replace onStart or
// onReply on the returned object, but must do so before moving it into a group.
class ReplyRoutingTest : public test::SessionTest<> {
protected:
    std::unique_ptr<TestCommand> Opener(unsigned port)
    {
        auto command = std::make_unique<TestCommand>(session, "open", journal);
        test::OpensControl(*command, port);
        return command;
    }
    // The line is given without its line end, in the same form in which the server script expects
    // it.
    std::unique_ptr<TestCommand> Line(const std::string& name, const std::string& line)
    {
        auto command = std::make_unique<TestCommand>(session, name, journal);
        test::SendsLine(*command, line);
        return command;
    }
    // Wait on this only after StartNext, or the wait could be over before anything has run.
    bool Idle() const { return session.GetCurrent() == nullptr; }
};

// A plain copy of a reply line whose defaulted comparison lets a whole sequence be checked at
// once. The tables fill it by position, so the order of the fields matters.
struct Seen {
    int code;
    bool last;
    std::string text;
    bool operator==(const Seen&) const = default;
};

// GoogleTest uses this when a comparison fails. PrintToString escapes control characters, so a
// missing or doubled line end shows: {220, true, "220 Hello\r\n"} prints as 220 last "220
// Hello\r\n".
std::ostream& operator<<(std::ostream& out, const Seen& seen)
{
    return out << seen.code << (seen.last ? " last " : " more ")
               << testing::PrintToString(seen.text);
}

// Copies the recorded lines in the order of their arrival.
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
    // A hyphen after the code means more lines follow, so 220-first is not last and the opener
    // waits for 220 second. The 099 line is expected with code 0 and not last, so it cannot finish
    // the opener either. Where the server closes without a line end, the pending text is delivered
    // as a full line with \r\n added.
    const Case cases[] = {
        {"split across reads and slow",
         {Server::Send("22"), Server::Pause(50), Server::Send("0 Hel"), Server::Pause(50),
          Server::Send("lo\r\n")},
         {{220, true, "220 Hello\r\n"}}},
        {"two lines",
         {Server::Send("220-first\r\n220 second\r\n")},
         {{220, false, "220-first\r\n"}, {220, true, "220 second\r\n"}}},
        {"099 first",
         {Server::Send("099 odd\r\n220 ok\r\n")},
         {{0, false, "099 odd\r\n"}, {220, true, "220 ok\r\n"}}},
        {"no line end before the server closes",
         {Server::Send("220 bye"), Server::Close()},
         {{220, true, "220 bye\r\n"}}},
        {"no line end, and the close comes later on its own",
         {Server::Send("220 bye"), Server::Pause(100), Server::Close()},
         {{220, true, "220 bye\r\n"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server server(c.script);
        auto opener = Opener(server.Port());
        // Taken before the move below, which leaves opener empty.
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
    // The server reads both lines before it answers either, so the 200 arrives while pwd is the
    // current command. The session has to remember that one reply is still owed to the cancelled
    // noop; otherwise pwd would take the 200 as its own and the 257 would be left over.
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
    // The reply that no command receives is still written to the log.
    EXPECT_NE(log.text.find("[3]200 [2]NOOP fine\r\n"), std::string::npos) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// The opener is finished by the 220 while the 421 is already read. That second line may be neither
// lost nor given to the opener: it waits until noop has started, and then fails it.
TEST_F(ReplyRoutingTest, ReplyAfterTheOneThatFinishedACommandIsKeptForTheNext)
{
    // The greeting and a 421 come in one read; the 421 answers the next command's line.
    Server server(
        {Server::Send("220 hi\r\n421 Service not available, closing control connection.\r\n"),
         Server::Expect("NOOP"), Server::Close()});
    auto noop = Line("noop", "NOOP");
    TestCommand* noopRaw = noop.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Opener(server.Port()))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(noop))));
    session.StartNext();
    // Being idle is not enough here, since the test also needs the server's close to have been
    // handled and the control socket released.
    ASSERT_TRUE(SpinUntil([&] { return Idle() && session.GetControlSocket() == nullptr; }));
    EXPECT_EQ(noopRaw->GetState(), CommandState::Failed);
    ASSERT_EQ(noopRaw->replies.size(), 1u);
    EXPECT_EQ(noopRaw->replies[0].code, 421);
    EXPECT_EQ(notify.closedByServer, 0) << "never logged on";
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
        // The greeting is final, so the opener is already done when the 200 comes 50 ms later.
        if (reply.IsFinal())
            self.Finish(CommandState::Done);
    };
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
    session.StartNext();
    // The opener is finished before the extra line arrives, so only the log can show that the line
    // has been read.
    ASSERT_TRUE(SpinUntil([&] { return log.text.find("extra") != std::string::npos; }));
    EXPECT_EQ(open->replies.size(), 1u);
    EXPECT_FALSE(open->SendCommand("NOOP\r\n"));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_TRUE(server.Received().empty());
}

// A command waiting on a connection that has ended has failed; only a session that had logged
// on reports the close as one by the server (the window then offers to reconnect).
TEST_F(ReplyRoutingTest, DroppedConnectionFailsTheWaitingCommand)
{
    // Both rounds use the same session and notify object, hence the counter is reset at the start
    // of each.
    for (const bool loggedOn : {false, true}) {
        SCOPED_TRACE(loggedOn ? "logged on" : "not logged on");
        notify.closedByServer = 0;
        Server server({Server::Send("220-partial\r\n"), Server::Close()});
        auto opener = Opener(server.Port());
        TestCommand* open = opener.get();
        // 220-partial is not a final line, so the opener goes on waiting and is still current when
        // the close comes. Setting the connected state from inside its handler makes the session
        // look logged on, or not, at that moment.
        open->onReply = [loggedOn](TestCommand& self, const ReplyLine&) {
            self.GetOwner().SetConnected(loggedOn, nullptr, false);
        };
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
        session.StartNext();
        ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
        EXPECT_EQ(seen(*open), (std::vector<Seen>{{220, false, "220-partial\r\n"}}));
        EXPECT_EQ(notify.closedByServer, loggedOn ? 1 : 0);
        EXPECT_FALSE(session.IsConnected());
        EXPECT_EQ(session.GetControlSocket(), nullptr);
        // The first half of the pair is true because the group ended without success.
        EXPECT_EQ(notify.freed.back(), (std::pair<bool, Request>{true, kNoRequest}));
    }
}

TEST_F(ReplyRoutingTest, UnreachableServerReachesTheOpenerAsAConnectError)
{
    // The probe server is destroyed when the lambda returns, which leaves a port number that was
    // just in use and on which nothing listens any more, so a connect to it is refused.
    const unsigned port = [] {
        Server probe({});
        return probe.Port();
    }();
    auto opener = Opener(port);
    TestCommand* open = opener.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(opener))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return open->IsFinished(); }));
    // The journal entry holds the command's name, open, and the Winsock number for a refused
    // connection, 10061.
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "connect open 10061") != journal.end());
}

// A line is checked whole: no piece can end it early, and nothing of a refused line goes out.
TEST_F(ReplyRoutingTest, CommandTextCannotCarryASecondLine)
{
    Server server({Server::Send("220 hi\r\n"), Server::Expect("NOOP"), Server::Send("200 ok\r\n")});
    auto command = std::make_unique<TestCommand>(session, "cwd", journal);
    std::vector<bool> sent;
    test::OpensControl(*command, server.Port());
    // The 220 greeting triggers all the attempts below in one call; the 200 that answers the one
    // accepted line ends the command.
    command->onReply = [&sent](TestCommand& self, const ReplyLine& reply) {
        if (reply.code == 200) {
            self.Finish(CommandState::Done);
            return;
        }
        sent.push_back(self.SendCommand("CWD a\r\nDELE b\r\n"));
        // The length is explicit because a view made from the bare literal would stop at the zero
        // byte. It counts CWD, the space, a, the zero, b and the two line-end bytes: 9.
        sent.push_back(self.SendCommand(std::string_view("CWD a\0b\r\n", 9)));
        // The chain stops at the first piece refused, so the result is false whichever call
        // rejects the line.
        sent.push_back(self.SendCommand("USER ") && self.SendCommand("a\r\n", true, false) &&
                       self.SendCommand("@NOOP", true, false) && self.SendCRLF());
        sent.push_back(self.SendCommand("CWD ") && self.SendCommand("a\rb", true, false) &&
                       self.SendCRLF());
        // Nothing is pending after a refused line, so a lone line end has nothing to finish and is
        // refused too. Were the CWD piece above still held, this call would send it.
        sent.push_back(self.SendCRLF());
        sent.push_back(self.SendCommand("NOOP\r\n"));
    };
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(command))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
    EXPECT_EQ(sent, (std::vector<bool>{false, false, false, false, false, true}));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_EQ(server.Received(), std::vector<std::string>{"NOOP"});
}

// ABOR's replies are matched by their codes: however many the server sends for the transfer
// and its ABOR, the next command gets its own reply.
TEST_F(ReplyRoutingTest, AbortRepliesAreMatchedByTheirCodes)
{
    const std::pair<const char*, std::string> cases[] = {
        {"426 for the transfer, 226 for ABOR", "426 aborted\r\n226 abort ok\r\n"},
        {"one 226 for both", "226 abort ok\r\n"},
        {"transfer done before ABOR", "226 done\r\n225 no transfer\r\n"},
        {"451, then a multi-line 226", "451 error\r\n226-abort\r\n226 ok\r\n"},
    };
    for (const auto& [name, replies] : cases) {
        SCOPED_TRACE(name);
        Server server({Server::Send("220 hi\r\n"), Server::Expect("RETR x"), Server::Expect("ABOR"),
                       Server::Send(replies), Server::Expect("PWD"),
                       Server::Send("257 \"/\" is current\r\n")});
        auto retr = std::make_unique<TestCommand>(session, "retr", journal);
        // Both lines go out before any reply to either is read, so replies to two commands are
        // outstanding at once.
        retr->onStart = [](TestCommand& self) {
            if (!self.SendCommand("RETR x\r\n") || !self.SendCommand("ABOR\r\n"))
                self.Finish(CommandState::Failed);
        };
        // A final 426 or 451 belongs to the transfer and is passed over; only a final 225 or 226
        // ends the command. When 226 done is followed by 225, the 226 finishes it and the 225 is
        // left over, which must not reach pwd.
        retr->onReply = [](TestCommand& self, const ReplyLine& reply) {
            if (reply.IsFinal() && (reply.code == 225 || reply.code == 226))
                self.Finish(CommandState::Done);
        };
        auto pwd = Line("pwd", "PWD");
        TestCommand* pwdRaw = pwd.get();
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Opener(server.Port()))));
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(retr))));
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(pwd))));
        session.StartNext();
        ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
        EXPECT_EQ(pwdRaw->GetState(), CommandState::Done);
        EXPECT_EQ(seen(*pwdRaw), (std::vector<Seen>{{257, true, "257 \"/\" is current\r\n"}}));
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        // The next round opens a connection to a new server with the same session.
        session.CloseControl();
    }
}

// A line the socket cannot take at once goes out whole, later, and its reply still arrives.
TEST_F(ReplyRoutingTest, SendThatWouldBlockIsFinishedLater)
{
    // The line is 16 MiB, 16777216 letters after the five characters of the verb. With the server
    // not reading for its first 300 ms after the greeting, the socket's buffers fill and the send
    // has to stop partway.
    const std::string big = "SITE " + std::string(16 << 20, 'a');
    Server server({Server::Send("220 hi\r\n"), Server::Pause(300), Server::Expect(big),
                   Server::Send("200 ok\r\n")});
    auto site = Line("site", big);
    TestCommand* siteRaw = site.get();
    ASSERT_TRUE(
        session.AddGroup(GroupTag::Independent, Group(Opener(server.Port()), std::move(site))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Idle(); }, 30000));
    EXPECT_EQ(siteRaw->GetState(), CommandState::Done);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // A second copy of the line would make rfind return a later position than find.
    EXPECT_EQ(log.text.find(big), log.text.rfind(big)) << "logged once";
}

}  // namespace
}  // namespace zl::engine
