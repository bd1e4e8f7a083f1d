#include "engine/login_command.h"
#include "engine/login_prompt.h"
#include "engine/quit_command.h"

#include "framework/asyncdns/host_resolver.h"
#include "tests/engine/session_test.h"
#include "tests/fixtures/held_port.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/scripted_ftp_server.h"
#include "tests/fixtures/spin.h"
#include "tests/fixtures/vsftpd_server.h"
#include "tests/support/fake_password_store.h"

#include <gtest/gtest.h>

namespace {

using Server = zl::test::ScriptedFtpServer;
using Steps = std::vector<Server::Step>;
using S = SessionStatus;

class LoginNotify : public zl::test::RecordingNotify {
public:
    SiteSettings settings;
    std::vector<int> systemTypes;
    std::vector<std::string> connectedHosts;

    SiteSettings* GetSettings() override { return &settings; }
    void SetSystemType(int type) override { systemTypes.push_back(type); }
    void OnConnectState(bool connected, const std::string* host) override
    {
        if (connected && host != nullptr)
            connectedHosts.push_back(*host);
    }
};

// Answers the prompts as a test says, and records what they showed.
class FakePrompt : public LoginPrompt {
public:
    std::vector<std::string> shown;
    std::function<bool(SiteSettings&)> login;
    std::function<bool(SiteSettings&, bool)> password;

    bool AskLogin(SiteSettings& settings, const std::string& prompt) override
    {
        shown.push_back(prompt);
        return login && login(settings);
    }
    bool AskPassword(SiteSettings& settings, bool firewall, const std::string& prompt) override
    {
        shown.push_back(prompt);
        return password && password(settings, firewall);
    }
};

class NoSuchHost : public HostResolver {
public:
    HostLookup Resolve(const std::string&) override { return {11001, 0}; }
};

class LoginTest : public zl::test::SessionTest<LoginNotify> {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        zl::test::FakePasswordStore::Install(false);
        SetLoginPrompt(&prompt);
        SiteSettings& s = notify.settings;
        s.hostName = "127.0.0.1";
        s.anonymousPassword = "me@example.org";
    }
    void TearDown() override
    {
        SetLoginPrompt(nullptr);
        zl::SetPasswordStore(nullptr);
    }

    void Named(const std::string& user, const std::string& password)
    {
        notify.settings.anonymous = false;
        notify.settings.userName = user;
        notify.settings.password = password;
    }

    // Queues one log-on (and optionally a quit) and runs the queue empty; true when it
    // finished as done.
    bool LogOn(bool thenQuit = false)
    {
        std::vector<std::unique_ptr<Command>> group;
        group.push_back(std::make_unique<LoginCommand>(session));
        if (thenQuit)
            group.push_back(std::make_unique<QuitCommand>(session));
        EXPECT_TRUE(session.AddGroup(GroupTag::Independent, std::move(group)));
        session.StartNext();
        EXPECT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
        return !notify.freed.empty() && !notify.freed.back().first;
    }

    bool Logged(const std::string& piece) const { return log.text.find(piece) != std::string::npos; }

    FakePrompt prompt;
};

TEST_F(LoginTest, AnonymousOnPyftpdlibAndVsftpd)
{
    zl::test::PyFtpServer py;
    zl::test::VsftpdServer vs;
    QString error;
    ASSERT_TRUE(py.Start(&error)) << error.toStdString();
    ASSERT_TRUE(vs.Start(&error)) << error.toStdString();
    // vsftpd here takes the anonymous user without a password (230 right after USER).
    const std::pair<unsigned, bool> servers[] = {{py.Port(), true}, {vs.Port(), false}};
    for (const auto& [port, asksPassword] : servers) {
        notify.settings.port = static_cast<std::int32_t>(port);
        notify.statuses.clear();
        log.text.clear();
        ASSERT_TRUE(LogOn()) << log.text;
        EXPECT_TRUE(session.IsConnected());
        EXPECT_EQ(notify.statuses, (std::vector<S>{S::Connecting, S::LoggingOn, S::Connected}));
        EXPECT_EQ(log.text.rfind("[3]220 ", 0), 0u) << log.text;
        EXPECT_TRUE(Logged("\r\n[4]USER [4]anonymous[4]\r\n")) << log.text;
        // The anonymous password is an e-mail address and is logged as typed; 230 is not logged.
        EXPECT_EQ(Logged("\r\n[4]USER [4]anonymous[4]\r\n[3]331 "), asksPassword) << log.text;
        EXPECT_EQ(Logged("\r\n[4]PASS [4]me@example.org[4]\r\n"), asksPassword) << log.text;
        EXPECT_FALSE(Logged("[3]230")) << log.text;
    }
    EXPECT_EQ(notify.connectedHosts, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));
}

TEST_F(LoginTest, NamedOnPyftpdlibLogsThePasswordAsAsterisks)
{
    zl::test::PyFtpServer py;
    QString error;
    ASSERT_TRUE(py.Start(&error)) << error.toStdString();
    notify.settings.port = static_cast<std::int32_t>(py.Port());
    Named(zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword);
    ASSERT_TRUE(LogOn()) << log.text;
    EXPECT_TRUE(Logged("[4]USER [4]tester[4]\r\n")) << log.text;
    EXPECT_TRUE(Logged("[4]PASS [4]******[4]\r\n")) << log.text;
    EXPECT_FALSE(Logged(zl::test::PyFtpServer::kPassword));
    EXPECT_TRUE(prompt.shown.empty());
}

Steps refusedPass()
{
    return {Server::Send("220 ready\r\n"), Server::Expect("USER u"), Server::Send("331 pw\r\n"),
            Server::Expect("PASS p"), Server::Send("530 Login incorrect.\r\n")};
}

TEST_F(LoginTest, RetriesAfterRefusedPasswordThenFails)
{
    Server server(Server::PerConnection{}, std::vector<Steps>{refusedPass(), refusedPass(), refusedPass()});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    notify.settings.loginRetries = 2;
    Named("u", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_EQ(server.Connections(), 3);
    EXPECT_TRUE(Logged("[0]530 Login incorrect.\r\n[1023]Attempting logon retry 1\n")) << log.text;
    EXPECT_TRUE(Logged("[1023]Attempting logon retry 2\n")) << log.text;
    EXPECT_FALSE(Logged("retry 3"));
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

struct FirewallRow {
    int type;
    Steps script;
    bool firewallPasswordLogged;
};

class FirewallLogin : public LoginTest, public testing::WithParamInterface<FirewallRow> {};

TEST_P(FirewallLogin, SendsTheExactLines)
{
    Server server(GetParam().script);
    SiteSettings& s = notify.settings;
    s.hostName = "site.example";  // only the firewall is reached
    s.useFirewall = true;
    s.firewallHost = "127.0.0.1";
    s.firewallPort = static_cast<std::int32_t>(server.Port());
    s.firewallType = GetParam().type;
    s.firewallUser = "fu";
    s.firewallPassword = "fp";
    Named("u", "p");
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_EQ(notify.connectedHosts, std::vector<std::string>{"site.example"});
    EXPECT_EQ(Logged("[4]PASS [4]**[4]\r\n"), GetParam().firewallPasswordLogged) << log.text;
    EXPECT_FALSE(Logged("fp"));
}

INSTANTIATE_TEST_SUITE_P(
    Types, FirewallLogin,
    testing::Values(
        FirewallRow{0,
                    {Server::Send("220 fw\r\n"), Server::Expect("USER fu"), Server::Send("331 pw\r\n"),
                     Server::Expect("PASS fp"), Server::Send("230 in\r\n"),
                     Server::Expect("SITE site.example"), Server::Send("220 site\r\n"),
                     Server::Expect("USER u"), Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                     Server::Send("230 ok\r\n")},
                    true},
        FirewallRow{1,
                    {Server::Send("220 fw\r\n"), Server::Expect("USER fu"), Server::Send("331 pw\r\n"),
                     Server::Expect("PASS fp"), Server::Send("230 in\r\n"),
                     Server::Expect("USER u@site.example"), Server::Send("331 pw\r\n"),
                     Server::Expect("PASS p"), Server::Send("230 ok\r\n")},
                    true},
        FirewallRow{2,
                    {Server::Send("220 fw\r\n"), Server::Expect("USER u@site.example"),
                     Server::Send("331 pw\r\n"), Server::Expect("PASS p"), Server::Send("230 ok\r\n")},
                    false},
        FirewallRow{3,
                    {Server::Send("220 fw\r\n"), Server::Expect("OPEN site.example"),
                     Server::Send("220 site\r\n"), Server::Expect("USER u"), Server::Send("331 pw\r\n"),
                     Server::Expect("PASS p"), Server::Send("230 ok\r\n")},
                    false}));

// A retry starts again with the firewall's own steps: the site's user never goes to the proxy.
TEST_F(LoginTest, RetryThroughAFirewallBeginsAgainAtTheFirewall)
{
    const Steps attempt = {Server::Send("220 fw\r\n"), Server::Expect("OPEN h"),
                           Server::Send("220 site\r\n"), Server::Expect("USER u"),
                           Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                           Server::Send("530 no\r\n")};
    Server server(Server::PerConnection{}, std::vector<Steps>{attempt, attempt});
    SiteSettings& s = notify.settings;
    s.hostName = "h";
    s.useFirewall = true;
    s.firewallHost = "127.0.0.1";
    s.firewallPort = static_cast<std::int32_t>(server.Port());
    s.firewallType = SiteSettings::firewallProxyOpen;
    s.loginRetries = 1;
    Named("u", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(LoginTest, HostTypeFromTheFirstGreetingLineOnce)
{
    Server server({Server::Send("220-Microsoft FTP Service (WINDOWS)\r\n220 unix ready\r\n"),
                   Server::Expect("USER anonymous"), Server::Send("331 pw\r\n"),
                   Server::Expect("PASS me@example.org"), Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(notify.systemTypes, std::vector<int>{2});
    EXPECT_TRUE(session.IsHostTypeKnown());
    EXPECT_EQ(server.Received(), (std::vector<std::string>{"USER anonymous", "PASS me@example.org"}));
}

TEST_F(LoginTest, EmptyUserNamePromptsAndCancelSendsNothing)
{
    Server server({Server::Send("220 ready\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("", "");
    EXPECT_FALSE(LogOn());
    EXPECT_EQ(prompt.shown, std::vector<std::string>{"Login for 127.0.0.1."});
    zl::test::SpinQueued();
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(LoginTest, PromptChoicesReachTheSessionsRecord)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER u"), Server::Send("331 pw\r\n"),
                   Server::Expect("PASS p"), Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("", "");
    prompt.login = [](SiteSettings& s) {
        s.userName = "u";
        return true;
    };
    // The user name came, the password did not: the password prompt follows.
    prompt.password = [](SiteSettings& s, bool firewall) {
        s.password = firewall ? "wrong" : "p";
        s.rememberPassword = true;
        return true;
    };
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(prompt.shown, (std::vector<std::string>{"Login for 127.0.0.1.",
                                                      "Please enter a password for u on 127.0.0.1."}));
    EXPECT_EQ(notify.settings.userName, "u");
    EXPECT_TRUE(notify.settings.rememberPassword);
    EXPECT_EQ(notify.settings.password, "p");
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// A remembered password that the secret store did not have is asked for as an empty one.
TEST_F(LoginTest, RememberedPasswordMissingFromTheStoreIsAskedFor)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER u"), Server::Send("331 pw\r\n"),
                   Server::Expect("PASS typed"), Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("u", "");
    notify.settings.rememberPassword = true;
    notify.settings.passwordMissing = true;
    prompt.password = [](SiteSettings& s, bool) {
        s.password = "typed";
        return true;
    };
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(notify.settings.password, "typed");
    EXPECT_FALSE(notify.settings.passwordMissing);
}

TEST_F(LoginTest, LineBreakInAUserNameIsNeverSent)
{
    Server server({Server::Send("220 ready\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("u\r\nDELE x", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_TRUE(Logged("[0]Log: a user name, password or host name holds a line break")) << log.text;
    EXPECT_FALSE(Logged("[4]USER"));
    zl::test::SpinQueued();
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
}

TEST_F(LoginTest, RefusedPortAndUnknownHostFail)
{
    const zl::test::HeldLoopbackPort refusing;
    notify.settings.port = static_cast<std::int32_t>(refusing.Port());
    EXPECT_FALSE(LogOn());
    EXPECT_TRUE(Logged("[0]Log: connect() failed 10061\r\n")) << log.text;
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);

    const auto previous = SetHostResolver(std::make_shared<NoSuchHost>());
    log.text.clear();
    notify.settings.hostName = "no-such-host.invalid";
    notify.settings.loginRetries = 1;
    EXPECT_FALSE(LogOn());
    SetHostResolver(previous);
    EXPECT_TRUE(Logged("connect() failed 11001\r\n[1023]Attempting logon retry 1\n")) << log.text;
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
}

TEST_F(LoginTest, NoSettingsIsBadConnectInformation)
{
    session.SetNotify(nullptr);
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent,
                                 zl::test::Group(std::make_unique<LoginCommand>(session))));
    session.StartNext();
    EXPECT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
    EXPECT_EQ(log.text, "[1]Bad connect information") << "no kind set, no line end";
    EXPECT_EQ(session.GetControlSocket(), nullptr);
}

TEST_F(LoginTest, QuitEndsTheConnection)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                   Server::Send("331 pw\r\n"), Server::Expect("PASS me@example.org"),
                   Server::Send("230 ok\r\n"), Server::Expect("QUIT"), Server::Send("221 bye\r\n"),
                   Server::Close()});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    EXPECT_TRUE(LogOn(true)) << log.text;
    EXPECT_TRUE(Logged("[4]QUIT\r\n[3]221 [2]bye\r\n")) << log.text;
    EXPECT_TRUE(Logged("Connection closed\r\n"));
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    EXPECT_EQ(notify.closedByServer, 0);
}

}  // namespace
