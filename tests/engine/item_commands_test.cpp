/*
 * Drives DELE, RMD, MKD, SITE and SYST against a scripted server and checks what is sent, logged
 * and reported. The tests pin down when a list of names goes on past a failure, when a reply
 * counts as complete and which replies make a command fail. Several scripts end in a harmless PWD
 * or NOOP: the server must see it next, so it proves that nothing else was sent before it. LogOn
 * empties the log and the freed list, so the log comparisons cover only the commands under test.
 */
#include "engine/dele_command.h"
#include "engine/item_list.h"
#include "engine/mkd_command.h"
#include "engine/pwd_command.h"
#include "engine/rmd_command.h"
#include "engine/site_command.h"
#include "engine/syst_command.h"

#include "tests/engine/command_script_test.h"

#include <gtest/gtest.h>

namespace {

using namespace zl::engine;
using zl::test::SpinUntil;

class ItemCommandsTest : public zl::engine::test::CommandScriptTest {};

TEST_F(ItemCommandsTest, DeleGoesThroughEveryNameAndFailsWhenOneFailed)
{
    Server server(LoggedOn({Server::Expect("DELE a"), Server::Send("250 gone\r\n"),
                            Server::Expect("DELE b"), Server::Send("550 b: no such file\r\n"),
                            Server::Expect("DELE c"), Server::Send("250 gone\r\n")}));
    LogOn(server);
    // The refusal of b makes the whole command fail, but c is still deleted. One bad name does not
    // stop the list.
    EXPECT_FALSE(Run(std::make_unique<DeleCommand>(session, ItemList{"a", "b", "c"})));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // An accepted reply is logged in two parts, the code under [3] and the text under [2]. A
    // refused line stays whole under [0].
    EXPECT_EQ(log.text,
              "[4]DELE a\r\n[3]250 [2]gone\r\n"
              "[4]DELE b\r\n[0]550 b: no such file\r\n"
              "[4]DELE c\r\n[3]250 [2]gone\r\n");
    EXPECT_EQ(notify.statuses.back(), SessionStatus::Disconnected) << "status not restored";
}

TEST_F(ItemCommandsTest, RmdDoneWhenEveryNameWentAndWaitsForTheLastLine)
{
    // The pause separates the "250-" line from the closing "250 " line. A command that took the
    // first as the end of the reply would send RMD y too early.
    Server server(LoggedOn({Server::Expect("RMD x"), Server::Send("250-removing\r\n"),
                            Server::Pause(50), Server::Send("250 removed\r\n"),
                            Server::Expect("RMD y"), Server::Send("250 removed\r\n")}));
    LogOn(server);
    EXPECT_TRUE(Run(std::make_unique<RmdCommand>(session, ItemList{"x", "y"})));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // RMD y is logged after both lines of the first reply, which shows that the command waited.
    EXPECT_TRUE(Logged("[3]250 [2]removing\r\n[3]250 [2]removed\r\n[4]RMD y")) << log.text;
}

TEST_F(ItemCommandsTest, ANameWithALineBreakIsNeverSent)
{
    // Neither the name with the line break nor the one with the NUL has a step here. Sent as it
    // is, "b\r\nRMD /" would reach the server as two commands, the second removing a folder.
    Server server(LoggedOn({Server::Expect("DELE a"), Server::Send("250 gone\r\n"),
                            Server::Expect("DELE c"), Server::Send("250 gone\r\n"),
                            Server::Expect("NOOP"), Server::Send("200 ok\r\n")}));
    LogOn(server);
    // The view is given its length of 3 because a plain "x\0y" would end at the NUL and pass as
    // the name x. The two bad names fail the command, while a and c still go out.
    EXPECT_FALSE(Run(std::make_unique<DeleCommand>(
        session, ItemList{"a", "b\r\nRMD /", std::string_view("x\0y", 3), "c"})));
    EXPECT_TRUE(
        Logged("[0]Log: DELE not sent: its argument holds a line break or NUL\r\n"
               "[0]Log: DELE not sent"))
        << log.text;
    // A MKD stops at the name; nothing of it reaches the server.
    EXPECT_FALSE(Run(std::make_unique<MkdCommand>(session, ItemList{"new\nfolder", "next"})));
    // The script wants NOOP straight after DELE c, so this line shows that the MKD sent neither
    // its broken name nor "next".
    auto noop = std::make_unique<zl::engine::test::TestCommand>(session, "noop", journal);
    zl::engine::test::SendsLine(*noop, "NOOP");
    Run(std::move(noop));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{}) << log.text;
}

TEST_F(ItemCommandsTest, MkdStopsAtTheFirstRefusal)
{
    Server server(LoggedOn({Server::Expect("MKD a"), Server::Send("257 \"/a\" created\r\n"),
                            Server::Expect("MKD b"), Server::Send("550 b: exists\r\n"),
                            Server::Expect("PWD"), Server::Send("257 \"/\"\r\n")}));
    LogOn(server);
    // Unlike DELE, a MKD gives up at the first refusal: c is never sent, and the server's next
    // line is the PWD.
    EXPECT_FALSE(Run(std::make_unique<MkdCommand>(session, ItemList{"a", "b", "c"})));
    EXPECT_TRUE(Run(std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_NE(std::find(notify.statuses.begin(), notify.statuses.end(), SessionStatus::LoggingOn),
              notify.statuses.end());
}

TEST_F(ItemCommandsTest, EmptyListsAndEmptySiteTextSendNothing)
{
    Server server(LoggedOn({Server::Expect("PWD"), Server::Send("257 \"/\"\r\n")}));
    LogOn(server);
    // An empty list fails rather than counting as done with nothing to do. The 2 in the next line
    // is a number, not a name, so that list is empty as well.
    EXPECT_FALSE(Run(std::make_unique<DeleCommand>(session, ItemList(0))));
    EXPECT_FALSE(Run(std::make_unique<MkdCommand>(session, ItemList(2))));
    // Asked to hold, but with no text there is no reply to hold for: the command ends at once as
    // failed, or Run would not see the session idle.
    EXPECT_FALSE(Run(std::make_unique<SiteCommand>(session, "", true, 5)));
    EXPECT_EQ(notify.freed.back(), (std::pair<bool, Request>{true, 5}));
    EXPECT_TRUE(Logged("[0]Log: SITE not sent: it has no text\r\n")) << log.text;
    EXPECT_TRUE(Run(std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(ItemCommandsTest, SiteWithoutHoldEndsAtTheLastLineWhateverTheCode)
{
    Server server(LoggedOn({Server::Expect("SITE CHMOD 644 f"), Server::Send("500-odd\r\n"),
                            Server::Send(" text\r\n"), Server::Send("500 refused\r\n")}));
    LogOn(server);
    // Done in spite of the 500, because this form of SITE does not judge the code. The log agrees:
    // the lines appear as ordinary replies, not under [0].
    EXPECT_TRUE(Run(std::make_unique<SiteCommand>(session, "CHMOD 644 f", false, kNoRequest)));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_EQ(log.text,
              "[4]SITE CHMOD 644 f\r\n[3]500 [2]odd\r\n[2] text\r\n"
              "[3]500 [2]refused\r\n");
}

// The permission changes: one group after a CWD; each judged by its own reply, a refused one
// failing alone, in red, while the ones after it still go.
TEST_F(ItemCommandsTest, JudgedSiteTextsGoOnPastARefusalAndReportEachItsOwnResult)
{
    Server server(
        LoggedOn({Server::Expect("CWD /pub"), Server::Send("250 ok\r\n"),
                  Server::Expect("SITE CHMOD 755 a"), Server::Send("200 done\r\n"),
                  Server::Expect("SITE CHMOD 644 b"), Server::Send("550 no such file\r\n"),
                  Server::Expect("SITE CHMOD 600 c"), Server::Send("200 done\r\n")}));
    LogOn(server);
    const std::string folder = "/pub";
    // The folder puts a CWD in front of the texts. The requests 1, 2 and 3 tie each later report
    // to its own text, so the refusal of b must show up as {true, 2} alone.
    const CommBase::Queued queued = session.SiteEach(
        {{"CHMOD 755 a", 1}, {"CHMOD 644 b", 2}, {"CHMOD 600 c", 3}}, &folder);
    ASSERT_TRUE(queued.queued);
    // The test makes no StartNext call of its own here. It waits for the group to leave the queue,
    // whereas Idle() says only that no command is current.
    ASSERT_TRUE(SpinUntil([&] { return session.GetGroupCount() == 0; }));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // The CWD reports first, with no request of its own.
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{
                                {false, kNoRequest}, {false, 1}, {true, 2}, {false, 3}}));
    EXPECT_TRUE(Logged("[4]SITE CHMOD 644 b\r\n[0]550 no such file\r\n[4]SITE CHMOD 600 c"))
        << log.text;
}

TEST_F(ItemCommandsTest, HeldSiteLogsLateLinesUntilTheNextGroup)
{
    // The late line comes after the reply has properly ended with "214 end", at a time when a
    // command that does not hold would already be gone.
    Server server(LoggedOn({Server::Expect("SITE HELP"), Server::Send("214-commands\r\n"),
                            Server::Send("214 end\r\n"), Server::Pause(100),
                            Server::Send("214 late line\r\n"), Server::Expect("PWD"),
                            Server::Send("257 \"/\"\r\n")}));
    LogOn(server);
    auto site = std::make_unique<SiteCommand>(session, "HELP", true, 7);
    // Queued by hand because Run waits for an idle session, and a holding command stays current.
    EXPECT_TRUE(session.AddGroup(GroupTag::Independent, zl::engine::test::Group(std::move(site))));
    session.StartNext();
    ASSERT_TRUE(SpinUntil([&] { return Logged("late line"); })) << log.text;
    ASSERT_NE(session.GetCurrent(), nullptr);
    EXPECT_TRUE(session.GetCurrent()->IsHolding());
    // While it holds, the command has not reported a result, although its reply is complete.
    EXPECT_TRUE(notify.freed.empty());
    // The arrival of another group ends the hold. The SITE is then freed as done with request 7,
    // ahead of the PWD's own report.
    EXPECT_TRUE(Run(std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(notify.freed.front(), (std::pair<bool, Request>{false, 7}));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_TRUE(Logged("[3]214 [2]commands\r\n[3]214 [2]end\r\n[3]214 [2]late line\r\n[4]PWD"))
        << log.text;
}

TEST_F(ItemCommandsTest, SystNamesTheSystemByItsFirstWord)
{
    struct Row {
        const char* reply;
        bool done;
        std::vector<std::string> names;
    };
    // The name is the first word after the code on the last line, so "215-first" is passed over
    // for VMS. A 215 with no word fails, but a refusal such as 502 ends done and names nothing.
    const Row rows[] = {
        {"215 UNIX Type: L8\r\n", true, {"UNIX"}},
        {"215 Windows_NT\r\n", true, {"Windows_NT"}},
        {"215-first\r\n215 VMS\r\n", true, {"VMS"}},
        {"215 \r\n", false, {}},
        {"502 not here\r\n", true, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reply);
        Server server(LoggedOn({Server::Expect("SYST"), Server::Send(row.reply)}));
        notify.systemNames.clear();
        // With a known host type the command would send no SYST, and the script of the row would
        // go unanswered.
        session.SetHostTypeKnown(false);
        LogOn(server);
        EXPECT_EQ(Run(std::make_unique<SystCommand>(session)), row.done);
        EXPECT_EQ(notify.systemNames, row.names);
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        session.CloseControl();
    }
}

TEST_F(ItemCommandsTest, SystSkippedWhenTheHostTypeIsKnown)
{
    Server server(LoggedOn({Server::Expect("PWD"), Server::Send("257 \"/\"\r\n")}));
    LogOn(server);
    session.SetHostTypeKnown(true);
    // A skipped SYST does not hold up its group: the PWD behind it is the first line the server
    // sees.
    EXPECT_TRUE(
        Run(std::make_unique<SystCommand>(session), std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_TRUE(notify.systemNames.empty());
}

}  // namespace
