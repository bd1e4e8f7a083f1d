/*
 * Drives CWD, PWD and CDUP against a scripted server and checks the exact lines sent, the result
 * of each command and the folder reports. Each test writes its server script, logs on, runs
 * commands through the fixture and then expects an empty list from the server's Finish. The
 * fixture's session and sink live for a whole test, so the table tests close the connection after
 * a row and reset what LogOn does not clear. A conversion that marks its output makes visible
 * which conversion a path went through, and in what order.
 */
#include "engine/cdup_command.h"
#include "engine/cwd_command.h"
#include "engine/pwd_command.h"
#include "engine/remote_path_conversion.h"

#include "tests/engine/command_script_test.h"

#include <gtest/gtest.h>

namespace {

using namespace zl::engine;
using zl::test::SpinUntil;

// Host forms that show which conversion ran: <name> on the way out, {path} on the way in.
class MarkingConversion : public RemotePathConversion {
public:
    // Puts its mark in front of whatever it is given, so "reverted <gone>" shows that a refused
    // folder is converted back from the form that was sent, not taken from the caller's text.
    void RevertFolderName(std::string& path) const override { path = "reverted " + path; }
    void ToHostFolderName(std::string& path) const override { path = "<" + path + ">"; }
    void FromHostPath(std::string& path) const override { path = "{" + path + "}"; }
};

class FolderCommandsTest : public zl::engine::test::CommandScriptTest {
protected:
    // Takes stepMode before delay, while the command's constructor wants the delay first. The
    // request is fixed at 9, so it can be recognised in notify.freed.
    std::unique_ptr<CwdCommand> Cwd(std::string path, bool stepMode, std::uint32_t delay = 0)
    {
        return std::make_unique<CwdCommand>(session, std::move(path), delay, stepMode, 9);
    }
};

TEST_F(FolderCommandsTest, WholePathGoesOutInTheHostsForm)
{
    MarkingConversion conversion;
    // The session goes on using this local object through the pointer, and the session is the
    // fixture's and outlives it. That is why the test ends by setting the conversion back to null.
    session.SetPathConversion(&conversion);
    Server server(LoggedOn({Server::Expect("CWD </pub dir>"), Server::Send("250 ok\r\n"),
                            Server::Expect("CWD <gone>"), Server::Send("550-no such\r\n"),
                            Server::Send("550 folder\r\n")}));
    LogOn(server);
    EXPECT_TRUE(Run(Cwd("/pub dir", false)));
    // The first half of a freed pair is true for a failure, so {false, 9} is a command that ended
    // done.
    EXPECT_EQ(notify.freed.back(), (std::pair<bool, Request>{false, 9}));
    EXPECT_FALSE(Run(Cwd("gone", false)));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // Both lines of the refusal in red; the folder reported once, in the browser's form again.
    EXPECT_TRUE(Logged("[4]CWD <gone>\r\n[0]550-no such\r\n[0]550 folder\r\n")) << log.text;
    EXPECT_EQ(notify.failedFolders, std::vector<std::string>{"reverted <gone>"});
    // One report for the two commands together. No PWD has run, so the sink gets a null folder and
    // records "(none)".
    EXPECT_EQ(notify.shownFolders, std::vector<std::string>{"(none)"});
    session.SetPathConversion(nullptr);
}

TEST_F(FolderCommandsTest, StepModeWalksFromTheRootOneComponentAtATime)
{
    struct Row {
        const char* path;
        std::vector<Server::Step> steps;
        bool done;
    };
    // A leading slash costs a CWD / of its own, and empty components are dropped: "a//b/" sends
    // only CWD a and CWD b. An empty path sends nothing and fails. The scripts of the failing rows
    // end in a PWD, which the server must see next, so a stray CWD y after the refused x would not
    // match.
    const Row rows[] = {
        {"/pub/tools",
         {Server::Expect("CWD /"), Server::Send("250 ok\r\n"), Server::Expect("CWD pub"),
          Server::Send("250-a\r\n250 ok\r\n"), Server::Expect("CWD tools"),
          Server::Send("250 ok\r\n")},
         true},
        {"/", {Server::Expect("CWD /"), Server::Send("250 ok\r\n")}, true},
        {"a//b/",
         {Server::Expect("CWD a"), Server::Send("250 ok\r\n"), Server::Expect("CWD b"),
          Server::Send("250 ok\r\n")},
         true},
        // A refused component ends the walk: going on would end in another folder.
        {"/x/y",
         {Server::Expect("CWD /"), Server::Send("250 ok\r\n"), Server::Expect("CWD x"),
          Server::Send("550 no\r\n"), Server::Expect("PWD"), Server::Send("257 \"/\"\r\n")},
         false},
        {"", {Server::Expect("PWD"), Server::Send("257 \"/\"\r\n")}, false},
    };
    // The scripts expect plain names such as CWD pub rather than CWD <pub>: in step mode the
    // components go out without ToHostFolderName.
    MarkingConversion conversion;
    session.SetPathConversion(&conversion);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        Server server(LoggedOn(row.steps));
        LogOn(server);
        // LogOn clears only the freed list and the log, so reports of the row before would be
        // counted here.
        notify.shownFolders.clear();
        EXPECT_EQ(Run(Cwd(row.path, true)), row.done);
        EXPECT_TRUE(notify.failedFolders.empty());
        // A failed walk shows the current folder once instead of reporting a failed one; a
        // completed walk shows nothing.
        EXPECT_EQ(notify.shownFolders.size(), row.done ? 0u : 1u);
        if (!row.done)
            Run(std::make_unique<PwdCommand>(session, false));
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        // Each row has a server of its own, so the session must let go of this connection before
        // the next log-on.
        session.CloseControl();
    }
    session.SetPathConversion(nullptr);
}

TEST_F(FolderCommandsTest, DelayedCwdReplacedBeforeItsTimeSendsNothing)
{
    // Only /b is in the script, so a CWD /a at any moment would be a mismatch.
    Server server(LoggedOn({Server::Expect("CWD /b"), Server::Send("250 ok\r\n")}));
    LogOn(server);
    auto first = Cwd("/a", false, 300);
    // Both groups carry the Navigation tag; adding the second takes the place of the first even
    // though that one is already running.
    EXPECT_TRUE(session.AddGroup(GroupTag::Navigation, zl::engine::test::Group(std::move(first))));
    session.StartNext();
    // The condition never holds, so this simply lets 50 pass, well inside the first command's
    // delay of 300.
    SpinUntil([] { return false; }, 50);
    ASSERT_NE(session.GetCurrent(), nullptr);
    EXPECT_TRUE(session.GetCurrent()->IsRunning());
    EXPECT_TRUE(
        session.AddGroup(GroupTag::Navigation, zl::engine::test::Group(Cwd("/b", false, 100))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Idle(); }));
    // Wait past the first one's delay: its CWD never goes out.
    SpinUntil([] { return false; }, 400);
    // The replaced command is reported first, as failed, then the new one as done. Both carry
    // request 9, so the flag and the order tell them apart.
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{true, 9}, {false, 9}}));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(FolderCommandsTest, PwdReadsTheQuotedPathOfTheLastLine)
{
    struct Row {
        const char* reply;
        bool done;
        const char* folder;  // null: unchanged
    };
    // Braces mark a path that came through FromHostPath. In the third row the doubled quotes
    // around b each become one, giving /a "b". An empty quoted path still counts as an answer. A
    // 550 ends done with the folder unknown, whereas a 500 or a 257 without a complete quoted path
    // fails and leaves the folder alone.
    const Row rows[] = {
        {"257 \"/home/user\" is current\r\n", true, "{/home/user}"},
        {"257-\"/wrong\"\r\n257 \"/right\"\r\n", true, "{/right}"},
        {"257 \"/a \"\"b\"\"\" here\r\n", true, "{/a \"b\"}"},
        {"257 \"\"\r\n", true, "{}"},
        {"550 not allowed\r\n", true, "<unknown>"},
        {"257 /no/quotes\r\n", false, nullptr},
        {"257 \"/unended\r\n", false, nullptr},
        {"500 what\r\n", false, nullptr},
    };
    MarkingConversion conversion;
    session.SetPathConversion(&conversion);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        Server server(LoggedOn({Server::Expect("PWD"), Server::Send(row.reply)}));
        LogOn(server);
        // A known value beforehand lets the rows with a null folder prove that nothing was
        // overwritten.
        session.SetCurrentFolder("before");
        notify.shownFolders.clear();
        EXPECT_EQ(Run(std::make_unique<PwdCommand>(session, true)), row.done);
        const std::string expected = row.folder != nullptr ? row.folder : "before";
        EXPECT_EQ(*session.GetCurrentFolder(), expected);
        const std::vector<std::string> shown = row.folder != nullptr
                                                   ? std::vector<std::string>{expected}
                                                   : std::vector<std::string>{};
        EXPECT_EQ(notify.shownFolders, shown);
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        session.CloseControl();
    }
    session.SetPathConversion(nullptr);
}

TEST_F(FolderCommandsTest, CdupAndPathsWithoutAConversion)
{
    Server server(LoggedOn({Server::Expect("CDUP"), Server::Send("250 ok\r\n"),
                            Server::Expect("CDUP"), Server::Send("550 at the top\r\n"),
                            Server::Expect("CWD /pub"), Server::Send("550 no\r\n"),
                            Server::Expect("PWD"), Server::Send("257 \"/x\"\r\n")}));
    LogOn(server);
    EXPECT_TRUE(Run(std::make_unique<CdupCommand>(session)));
    EXPECT_FALSE(Run(std::make_unique<CdupCommand>(session)));
    EXPECT_TRUE(Logged("[4]CDUP\r\n[0]550 at the top\r\n")) << log.text;
    // With no conversion set, the path is sent and reported back exactly as given.
    EXPECT_FALSE(Run(Cwd("/pub", false)));
    EXPECT_EQ(notify.failedFolders, std::vector<std::string>{"/pub"});
    EXPECT_TRUE(Run(std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(*session.GetCurrentFolder(), "/x");
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST(PwdQuotedPathTest, DoubledQuotesStandForOne)
{
    // The outer two of the four quotes enclose the path and the inner two stand for one quote
    // character.
    EXPECT_EQ(PwdCommand::QuotedPath("257 \"\"\"\"\r\n"), "\"");
    // The two quotes after a are read as one literal quote, which leaves none to close the path.
    EXPECT_EQ(PwdCommand::QuotedPath("257 \"a\"\"\r\n"), std::nullopt);
    EXPECT_EQ(PwdCommand::QuotedPath("257 x\r\n"), std::nullopt);
}

}  // namespace
