// The folder commands convert remote paths through the listing parser of the host type.

#include "browser/listing/listing_parser_for_host.h"
#include "engine/cwd_command.h"
#include "engine/pwd_command.h"
#include "engine/site_settings.h"

#include "tests/engine/command_script_test.h"

#include <gtest/gtest.h>

namespace {

using namespace zl::engine;

// Adds nothing to the scripted-server fixture; it only gives these tests a suite name of their
// own. The session, the notifications and Run come from the base.
class FolderPathsTest : public zl::engine::test::CommandScriptTest {};

TEST_F(FolderPathsTest, VmsFoldersGoOutBracketedAndComeBackAsNames)
{
    const auto parser = zl::browser::MakeListingParser(HostType::Vms);
    // The session gets a plain pointer to a parser that is local to the test, so the pointer is
    // taken back at the end, before the parser is destroyed.
    session.SetPathConversion(parser.get());
    Server server(LoggedOn({Server::Expect("CWD [FOO]"), Server::Send("250 ok\r\n"),
                            Server::Expect("CWD [BAR]"), Server::Send("550 no such directory\r\n"),
                            Server::Expect("PWD"),
                            Server::Send("257 \"USER1:[PUB.FILES]\" is current directory.\r\n")}));
    LogOn(server);
    EXPECT_TRUE(Run(std::make_unique<CwdCommand>(session, "FOO", 0, false, kNoRequest)));
    EXPECT_FALSE(Run(std::make_unique<CwdCommand>(session, "BAR", 0, false, kNoRequest)));
    // The refused folder is reported by the name the command was given, not in the bracketed form
    // sent to the server.
    EXPECT_EQ(notify.failedFolders, std::vector<std::string>{"BAR"});
    EXPECT_TRUE(Run(std::make_unique<PwdCommand>(session, true)));
    // The device and the brackets are removed: USER1:[PUB.FILES] becomes PUB.FILES.
    EXPECT_EQ(*session.GetCurrentFolder(), "PUB.FILES");
    EXPECT_EQ(notify.shownFolders.back(), "PUB.FILES");
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    session.SetPathConversion(nullptr);
}

TEST_F(FolderPathsTest, NtPathsComeBackWithBackslashes)
{
    const auto parser = zl::browser::MakeListingParser(HostType::WindowsNT);
    session.SetPathConversion(parser.get());
    Server server(LoggedOn({Server::Expect("CWD /users/guest"), Server::Send("250 ok\r\n"),
                            Server::Expect("PWD"), Server::Send("257 \"/users/guest\"\r\n")}));
    LogOn(server);
    EXPECT_TRUE(Run(std::make_unique<CwdCommand>(session, "/users/guest", 0, false, kNoRequest),
                    std::make_unique<PwdCommand>(session, false)));
    EXPECT_EQ(*session.GetCurrentFolder(), "\\users\\guest");
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    session.SetPathConversion(nullptr);
}

}  // namespace
