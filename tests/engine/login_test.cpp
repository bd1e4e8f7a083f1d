/*
 * Runs the log-on and quit commands of an FTP session against servers on the loopback address and
 * checks what reaches the wire, the log and the notify object. A test fills in notify.settings,
 * starts a server (mostly one that follows a script of lines to send and to expect) and calls
 * LogOn, which queues the commands and turns the event loop until no command is current. The
 * settings object is shared: the commands read it, the prompts write to it and the test reads it
 * back. The prompt, the password store, the host resolver and the Qt message handler are
 * process-wide, so whoever replaces one has to put it back.
 */
#include "engine/comm_socket.h"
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
#include "tests/framework/app/startup_fakes.h"
#include "tests/support/fake_password_store.h"

#include <QLoggingCategory>
#include <QTimer>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <chrono>
#include <thread>

namespace zl::engine {
namespace {

using Server = zl::test::ScriptedFtpServer;
using Steps = std::vector<Server::Step>;
using S = SessionStatus;

// Hands out a pointer to its own settings, so a test can change them between two log-ons and read
// back what a prompt wrote into them.
class LoginNotify : public test::RecordingNotify {
public:
    SiteSettings settings;
    // Keeps one entry for each report, so a test can tell a type that was set once from one that
    // was set again.
    std::vector<HostType> systemTypes;
    std::vector<std::string> connectedHosts;

    SiteSettings* GetSettings() override { return &settings; }
    void SetSystemType(HostType type) override { systemTypes.push_back(type); }
    void OnConnectState(bool connected, const std::string* host) override
    {
        // A disconnect or a null host adds nothing, so the list holds just the hosts of successful
        // connects, in order.
        if (connected && host != nullptr)
            connectedHosts.push_back(*host);
    }
};

// Answers the prompts as a test says, and records what they showed.
class FakePrompt : public LoginPrompt {
public:
    // Both kinds of prompt add to the same list, so its size is the number of times the user was
    // asked and its order is the order of asking.
    std::vector<std::string> shown;
    // Left unset, this function and the one below act as Cancel: the methods then return false
    // without calling anything.
    std::function<bool(SiteSettings&)> login;
    std::function<bool(SiteSettings&, bool)> password;

    bool AskLogin(SiteSettings& settings, const std::string& prompt) override
    {
        // Recorded before the answer is given, so a cancelled prompt is counted too.
        shown.push_back(prompt);
        return login && login(settings);
    }
    bool AskPassword(SiteSettings& settings, bool firewall, const std::string& prompt) override
    {
        shown.push_back(prompt);
        return password && password(settings, firewall);
    }
};

// Fails any look-up with code 11001, the number the log is later expected to show after "Host not
// found".
class NoSuchHost : public fw::HostResolver {
public:
    fw::HostLookup Resolve(const std::string&) override { return {11001, 0}; }
};

class LoginTest : public test::SessionTest<LoginNotify> {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        zl::test::FakePasswordStore::Install(false);
        // Registered as a bare pointer to a member of this fixture, so it must be taken back
        // before the fixture is destroyed.
        SetLoginPrompt(&prompt);
        SiteSettings& s = notify.settings;
        s.hostName = "127.0.0.1";
        s.anonymousPassword = "me@example.org";
    }
    void TearDown() override
    {
        // Without these two resets the next test in the process would reach this test's prompt,
        // which no longer exists, and its password store.
        SetLoginPrompt(nullptr);
        zl::SetPasswordStore(nullptr);
    }

    // Switches from the anonymous account to a named one. An empty name or password is allowed and
    // is how tests bring up a prompt.
    void Named(const std::string& user, const std::string& password)
    {
        notify.settings.anonymous = false;
        notify.settings.userName = user;
        notify.settings.password.text = password;
    }

    // Queues one log-on (and optionally a quit) and runs the queue empty; true when it
    // finished as done.
    bool LogOn(bool thenQuit = false)
    {
        std::vector<std::unique_ptr<Command>> group;
        // Log-on and quit go into one group, with the quit second, so it works on the connection
        // that the log-on opened.
        group.push_back(std::make_unique<LoginCommand>(session));
        if (thenQuit)
            group.push_back(std::make_unique<QuitCommand>(session));
        EXPECT_TRUE(session.AddGroup(GroupTag::Independent, std::move(group)));
        session.StartNext();
        // The commands advance through socket and timer events, so nothing happens unless the loop
        // is turned here. A null current command means the queue has run empty.
        EXPECT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
        // The flag in an entry of freed is true for a command that failed or was cancelled. The
        // list is not cleared between log-ons, so only its last entry counts, and an empty list is
        // taken as failure.
        return !notify.freed.empty() && !notify.freed.back().first;
    }

    // A plain substring search over the whole log. A test that logs on more than once clears
    // log.text first when an older line could satisfy the search. In the texts searched for, "[4]"
    // stands before sent lines, "[3]" before reply codes and "[0]" before refusals and errors.
    bool Logged(const std::string& piece) const
    {
        return log.text.find(piece) != std::string::npos;
    }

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
    // Both rounds use the same session, so the second log-on starts while the first connection is
    // still open.
    for (const auto& [port, asksPassword] : servers) {
        notify.settings.port = static_cast<std::int32_t>(port);
        // Cleared so that the comparison below covers this log-on alone.
        notify.statuses.clear();
        // Has to be read before LogOn, which changes it. It is false in the first round and true
        // in the second, where the expected list becomes Disconnected, Connecting, LoggingOn,
        // Connected.
        const bool wasConnected = session.IsConnected();
        log.text.clear();
        ASSERT_TRUE(LogOn()) << log.text;
        EXPECT_TRUE(session.IsConnected());
        // A second log-on ends the first connection before it opens its own.
        std::vector<S> expected{S::Connecting, S::LoggingOn, S::Connected};
        if (wasConnected)
            expected.insert(expected.begin(), S::Disconnected);
        EXPECT_EQ(notify.statuses, expected);
        // A reverse search from position 0 can match only at position 0, so this checks that the
        // log begins with the greeting.
        EXPECT_EQ(log.text.rfind("[3]220 ", 0), 0u) << log.text;
        EXPECT_TRUE(Logged("\r\n[4]USER anonymous\r\n")) << log.text;
        // The anonymous password is an e-mail address and is logged as typed, as the 230 is.
        EXPECT_EQ(Logged("\r\n[4]USER anonymous\r\n[3]331 "), asksPassword) << log.text;
        // The flag is compared in both directions: with pyftpdlib the PASS line must be there,
        // with vsftpd it must be absent, since a 230 already ended the log-on.
        EXPECT_EQ(Logged("\r\n[4]PASS me@example.org\r\n"), asksPassword) << log.text;
        EXPECT_TRUE(Logged("[3]230 ")) << log.text;
    }
    // One entry for each of the two log-ons, holding the host name without the port.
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
    EXPECT_TRUE(Logged("[4]USER tester\r\n")) << log.text;
    EXPECT_TRUE(Logged("[4]PASS ******\r\n")) << log.text;
    // Searches the whole log, so the password may not turn up in an error or reply line either.
    EXPECT_FALSE(Logged(zl::test::PyFtpServer::kPassword));
    // With name and password both set there is nothing to ask the user.
    EXPECT_TRUE(prompt.shown.empty());
}

// The script of one connection that gets as far as PASS and is refused. It expects the user "u"
// and the password "p", so a test using it must call Named with these.
Steps refusedPass()
{
    return {Server::Send("220 ready\r\n"), Server::Expect("USER u"), Server::Send("331 pw\r\n"),
            Server::Expect("PASS p"), Server::Send("530 Login incorrect.\r\n")};
}

TEST_F(LoginTest, RetriesAfterRefusedPasswordThenFails)
{
    // One script for each connection, in order: the first attempt and two retries make three.
    Server server(Server::PerConnection{},
                  std::vector<Steps>{refusedPass(), refusedPass(), refusedPass()});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    // Counts retries, not attempts, so the value 2 allows three connections and "retry 3" may not
    // appear in the log.
    notify.settings.loginRetries = 2;
    Named("u", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_EQ(server.Connections(), 3);
    // Checked as one piece, so the retry note must follow the refusal with nothing logged in
    // between.
    EXPECT_TRUE(Logged("[0]530 Login incorrect.\r\n[1023]Attempting logon retry 1\n")) << log.text;
    EXPECT_TRUE(Logged("[1023]Attempting logon retry 2\n")) << log.text;
    EXPECT_FALSE(Logged("retry 3"));
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    // The returned list has to be empty, which shows that the client's lines matched the script on
    // all three connections.
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// One way of going through a firewall, with the whole dialogue it must produce on the wire.
struct FirewallRow {
    const char* name;
    int type;
    Steps script;
    // True where the firewall has a log-on of its own, so that its password "fp" is sent in a PASS
    // line before the site's.
    bool firewallPasswordLogged;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FirewallRow. It makes a failure show the row's name rather than the bytes of the struct.
void PrintTo(const FirewallRow& row, std::ostream* out)
{
    *out << row.name;
}

class FirewallLogin : public LoginTest, public testing::WithParamInterface<FirewallRow> {};

TEST_P(FirewallLogin, SendsTheExactLines)
{
    // The script is the real check: the order of the lines and their exact text must match for the
    // log-on to get through.
    Server server(GetParam().script);
    SiteSettings& s = notify.settings;
    s.hostName = "site.example";  // only the firewall is reached
    s.useFirewall = true;
    s.firewallHost = "127.0.0.1";
    s.firewallPort = static_cast<std::int32_t>(server.Port());
    s.firewallType = GetParam().type;
    s.firewallUser = "fu";
    s.firewallPassword.text = "fp";
    Named("u", "p");
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    // The host reported is the site's, although the socket is connected to the firewall at
    // 127.0.0.1.
    EXPECT_EQ(notify.connectedHosts, std::vector<std::string>{"site.example"});
    // A password is logged with one asterisk for each character: "fp" gives two and the site's "p"
    // gives one. Searching for exactly two therefore finds the firewall's PASS line and not the
    // site's.
    EXPECT_EQ(Logged("[4]PASS **\r\n"), GetParam().firewallPasswordLogged) << log.text;
    EXPECT_FALSE(Logged("fp"));
}

INSTANTIATE_TEST_SUITE_P(
    Types, FirewallLogin,
    testing::Values(FirewallRow{"SiteHostname",
                                SiteSettings::firewallSiteHost,
                                {Server::Send("220 fw\r\n"), Server::Expect("USER fu"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS fp"),
                                 Server::Send("230 in\r\n"), Server::Expect("SITE site.example"),
                                 Server::Send("220 site\r\n"), Server::Expect("USER u"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                                 Server::Send("230 ok\r\n")},
                                true},
                    FirewallRow{"UserAfterLogon",
                                SiteSettings::firewallUserAfterLogon,
                                {Server::Send("220 fw\r\n"), Server::Expect("USER fu"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS fp"),
                                 Server::Send("230 in\r\n"), Server::Expect("USER u@site.example"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                                 Server::Send("230 ok\r\n")},
                                true},
                    FirewallRow{"UserWithNoLogon",
                                SiteSettings::firewallUserNoLogon,
                                {Server::Send("220 fw\r\n"), Server::Expect("USER u@site.example"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                                 Server::Send("230 ok\r\n")},
                                false},
                    FirewallRow{"ProxyOpen",
                                SiteSettings::firewallProxyOpen,
                                {Server::Send("220 fw\r\n"), Server::Expect("OPEN site.example"),
                                 Server::Send("220 site\r\n"), Server::Expect("USER u"),
                                 Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                                 Server::Send("230 ok\r\n")},
                                false}),
    [](const testing::TestParamInfo<FirewallRow>& info) { return std::string(info.param.name); });

// A retry starts again with the firewall's own steps: the site's user never goes to the proxy.
TEST_F(LoginTest, RetryThroughAFirewallBeginsAgainAtTheFirewall)
{
    // Both connections get the same script. A retry that skipped OPEN and began with USER would
    // break the second one at its first Expect.
    const Steps attempt = {Server::Send("220 fw\r\n"),   Server::Expect("OPEN h"),
                           Server::Send("220 site\r\n"), Server::Expect("USER u"),
                           Server::Send("331 pw\r\n"),   Server::Expect("PASS p"),
                           Server::Send("530 no\r\n")};
    Server server(Server::PerConnection{}, std::vector<Steps>{attempt, attempt});
    SiteSettings& s = notify.settings;
    s.hostName = "h";
    s.useFirewall = true;
    s.firewallHost = "127.0.0.1";
    s.firewallPort = static_cast<std::int32_t>(server.Port());
    s.firewallType = SiteSettings::firewallProxyOpen;
    // One retry after the 530 makes two connections, which uses up both scripts.
    s.loginRetries = 1;
    Named("u", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(LoginTest, HostTypeFromTheFirstGreetingLineOnce)
{
    // The two lines point to different systems. The first names Windows and must win; the second
    // mentions unix and must not change the result or cause a second report.
    Server server({Server::Send("220-Microsoft FTP Service (WINDOWS)\r\n220 unix ready\r\n"),
                   Server::Expect("USER anonymous"), Server::Send("331 pw\r\n"),
                   Server::Expect("PASS me@example.org"), Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(notify.systemTypes, std::vector<HostType>{HostType::WindowsNT});
    EXPECT_TRUE(session.IsHostTypeKnown());
    // An exact list, so it also shows that no further command was sent to find out the host type.
    EXPECT_EQ(server.Received(),
              (std::vector<std::string>{"USER anonymous", "PASS me@example.org"}));
}

TEST_F(LoginTest, EmptyUserNamePromptsAndCancelSendsNothing)
{
    // The script ends after the greeting, so the log-on must stop by itself at the prompt.
    Server server({Server::Send("220 ready\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("", "");
    EXPECT_FALSE(LogOn());
    // Only one prompt is shown: after a cancelled log-on prompt the password is not asked for. The
    // login function is unset here, which makes FakePrompt answer as cancelled.
    EXPECT_EQ(prompt.shown, std::vector<std::string>{"Login for 127.0.0.1."});
    // Lets queued events run before the check, so that a line sent late would still be noticed.
    zl::test::SpinQueued();
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(LoginTest, PromptChoicesReachTheSessionsRecord)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER u"),
                   Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                   Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("", "");
    // Fills in the name only and leaves the password empty, which is what makes the second prompt
    // necessary.
    prompt.login = [](SiteSettings& s) {
        s.userName = "u";
        return true;
    };
    // The user name came, the password did not: the password prompt follows.
    prompt.password = [](SiteSettings& s, bool firewall) {
        // The site's password is the one wanted. Had the prompt been shown for the firewall,
        // "wrong" would be sent and the script's "PASS p" would not match.
        s.password.text = firewall ? "wrong" : "p";
        s.rememberPassword = true;
        return true;
    };
    EXPECT_TRUE(LogOn()) << log.text;
    // The second text already contains "u", so the name from the first prompt must be in the
    // settings before the second is built.
    EXPECT_EQ(prompt.shown,
              (std::vector<std::string>{"Login for 127.0.0.1.",
                                        "Please enter a password for u on 127.0.0.1."}));
    // The prompts write through a reference to the settings that notify owns, so the answers
    // remain there after the log-on.
    EXPECT_EQ(notify.settings.userName, "u");
    EXPECT_TRUE(notify.settings.rememberPassword);
    EXPECT_EQ(notify.settings.password.text, "p");
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// A remembered password that the secret store did not have is asked for as an empty one.
TEST_F(LoginTest, RememberedPasswordMissingFromTheStoreIsAskedFor)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER u"),
                   Server::Send("331 pw\r\n"), Server::Expect("PASS typed"),
                   Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("u", "");
    notify.settings.rememberPassword = true;
    // Marks the password as one that could not be read, which is different from one the user left
    // empty.
    notify.settings.password.missing = true;
    prompt.password = [](SiteSettings& s, bool) {
        s.password.text = "typed";
        return true;
    };
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(notify.settings.password.text, "typed");
    // The prompt function above sets only the text, so the flag has to be cleared by the log-on
    // code once a password has been typed.
    EXPECT_FALSE(notify.settings.password.missing);
}

TEST_F(LoginTest, LineBreakInAUserNameIsNeverSent)
{
    Server server({Server::Send("220 ready\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    // Sent as it stands, this name would reach the server as two commands, "USER u" and "DELE x".
    Named("u\r\nDELE x", "p");
    EXPECT_FALSE(LogOn());
    EXPECT_TRUE(Logged("[0]Log: a user name, password or host name holds a line break"))
        << log.text;
    // The name must be refused before anything is written, so not even the start of a USER line
    // may be in the log.
    EXPECT_FALSE(Logged("[4]USER"));
    zl::test::SpinQueued();
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
}

TEST_F(LoginTest, RefusedPortAndUnknownHostFail)
{
    // Occupies a port on which connects are refused. It has to live as long as the attempt, or
    // another program could take the port and answer.
    const zl::test::HeldLoopbackPort refusing;
    notify.settings.port = static_cast<std::int32_t>(refusing.Port());
    EXPECT_FALSE(LogOn());
    // The text is the system's, while the number is the Winsock code for a refused connection,
    // 10061. The later checks for 11001 and 10054 follow the same numbering.
    EXPECT_TRUE(Logged("[0]Log: connect() failed: Connection refused (127.0.0.1:" +
                       std::to_string(notify.settings.port) + "), error 10061\r\n"))
        << log.text;
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);

    // The resolver is process-wide, so the old one is kept here and put back right after the
    // log-on.
    const auto previous = fw::SetHostResolver(std::make_shared<NoSuchHost>());
    log.text.clear();
    notify.settings.hostName = "no-such-host.invalid";
    // A failed look-up counts as a failed attempt like a refused connect, so one retry must follow
    // it in the log.
    notify.settings.loginRetries = 1;
    EXPECT_FALSE(LogOn());
    fw::SetHostResolver(previous);
    EXPECT_TRUE(Logged("connect() failed: Host not found (" + notify.settings.hostName + ":" +
                       std::to_string(notify.settings.port) +
                       "), error 11001\r\n[1023]Attempting logon retry 1\n"))
        << log.text;
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
}

TEST_F(LoginTest, NoSettingsIsBadConnectInformation)
{
    // The settings come from the notify object, so without one the log-on has no host to connect
    // to. LogOn is not used for this run because it judges the result by notify.freed.
    session.SetNotify(nullptr);
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent,
                                 test::Group(std::make_unique<LoginCommand>(session))));
    session.StartNext();
    EXPECT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
    // Compares the whole log, so there may be no connect attempt and no retry note beside this
    // message.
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
    // The code and the text of the reply carry separate tags, so "221 bye" appears as "[3]221
    // [2]bye".
    EXPECT_TRUE(Logged("[4]QUIT\r\n[3]221 [2]bye\r\n")) << log.text;
    EXPECT_TRUE(Logged("Connection closed\r\n"));
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    // The server closes after its 221, but this close answers QUIT and must not be counted as the
    // server dropping the session.
    EXPECT_EQ(notify.closedByServer, 0);
}

// The shortest complete anonymous log-on. Its PASS line holds the address that SetUp puts in the
// settings, so a test that changes the address cannot use this script.
Steps anonymousLogon()
{
    return {Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
            Server::Send("331 pw\r\n"), Server::Expect("PASS me@example.org"),
            Server::Send("230 ok\r\n")};
}

// Takes the steps by value, so the caller's script stays as it was and one base script can be
// extended in different ways.
Steps withSteps(Steps steps, std::initializer_list<Server::Step> more)
{
    steps.insert(steps.end(), more);
    return steps;
}

TEST_F(LoginTest, QuitEndsOnTheFinal221OfAMultiLineReply)
{
    // Only a line with the code and a space ends a multi-line reply. Stopping at "221-Goodbye."
    // would leave the two lines after it out of the log.
    Server server(withSteps(
        anonymousLogon(),
        {Server::Expect("QUIT"),
         Server::Send("221-Goodbye.\r\n thanks for visiting\r\n221 bye\r\n"), Server::Close()}));
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    EXPECT_TRUE(LogOn(true)) << log.text;
    EXPECT_TRUE(Logged("[3]221 [2]Goodbye.\r\n[2] thanks for visiting\r\n[3]221 [2]bye\r\n"))
        << log.text;
    // Neither the continuation line nor the server's close may be logged as an error.
    EXPECT_FALSE(Logged("[0]"));
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    EXPECT_FALSE(session.IsConnected());
}

// Continuation lines are reply text, whatever they begin with; the 230 reply is logged whole.
TEST_F(LoginTest, MultiLineGreetingAndLogonRepliesAreLoggedWhole)
{
    // The lines with 530 and 421 have a code and a space but not the code the reply began with, so
    // they do not end it. Taken as replies, they would make the log-on fail.
    Server server(
        {Server::Send("220-Welcome\r\n530 is no refusal here\r\n421 nor this\r\n220 ready\r\n"),
         Server::Expect("USER anonymous"), Server::Send("331 pw\r\n"),
         Server::Expect("PASS me@example.org"),
         Server::Send("230-Hello\r\n230-Rules apply\r\n230 in\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    EXPECT_TRUE(LogOn()) << log.text;
    // A continuation line with a foreign code is logged whole as text, "[2]530 is ...", whereas a
    // line with the reply's own code has that code split off.
    EXPECT_TRUE(
        Logged("[3]220 [2]Welcome\r\n[2]530 is no refusal here\r\n[2]421 nor this\r\n"
               "[3]220 [2]ready\r\n"))
        << log.text;
    EXPECT_TRUE(Logged("[3]230 [2]Hello\r\n[3]230 [2]Rules apply\r\n[3]230 [2]in\r\n")) << log.text;
    EXPECT_FALSE(Logged("[0]")) << log.text;
}

// During the log-on its own retries handle a dropped connection; once logged on, a close by the
// server is reported, once.
TEST_F(LoginTest, CloseDuringLogonIsRetriedAndOnlyALaterCloseIsReported)
{
    // Closes after USER without answering, so the client is waiting for a reply when the
    // connection goes.
    const Steps dropped = {Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                           Server::Close()};
    // The pause keeps the second connection open long enough for LogOn to return and for the count
    // of zero to be checked before the close arrives.
    Server server(Server::PerConnection{},
                  std::vector<Steps>{
                      dropped, withSteps(anonymousLogon(), {Server::Pause(100), Server::Close()})});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    notify.settings.loginRetries = 1;
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_EQ(server.Connections(), 2);
    EXPECT_EQ(notify.closedByServer, 0);
    EXPECT_TRUE(
        Logged("[0]Log: connection closed during logon\r\n[1023]Attempting logon retry 1\n"))
        << log.text;
    ASSERT_TRUE(zl::test::SpinUntil([&] { return notify.closedByServer > 0; }));
    // Gives a second report of the same close the chance to arrive; without this, the count of one
    // would prove little.
    zl::test::SpinQueued();
    EXPECT_EQ(notify.closedByServer, 1);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// A connection dropped at any step of the log-on, closed or reset, is retried on a new one.
TEST_F(LoginTest, DroppedAtEveryStepTheLogonRetries)
{
    const Steps logon = anonymousLogon();
    // Runs from 0, a drop right after the connect, to 4, a drop after PASS and before the 230.
    // Five steps would be a finished log-on. With close and reset for each this makes ten rounds.
    for (std::size_t steps = 0; steps < logon.size(); ++steps) {
        for (const bool reset : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << steps << " steps, then " << (reset ? "reset" : "close"));
            // Copies the first steps of the script; with steps at 2 that is the greeting and USER,
            // and the drop comes in place of the 331.
            Steps dropped(logon.begin(), logon.begin() + static_cast<std::ptrdiff_t>(steps));
            dropped.push_back(reset ? Server::Reset() : Server::Close());
            Server server(Server::PerConnection{}, std::vector<Steps>{dropped, logon});
            notify.settings.port = static_cast<std::int32_t>(server.Port());
            notify.settings.loginRetries = 1;
            log.text.clear();
            EXPECT_TRUE(LogOn()) << log.text;
            EXPECT_EQ(server.Connections(), 2);
            // The count is not reset between rounds, so zero here covers the earlier rounds as
            // well.
            EXPECT_EQ(notify.closedByServer, 0);
            EXPECT_EQ(notify.statuses.back(), S::Connected);
            EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        }
    }
}

// A failed or cancelled log-on ends disconnected and leaves no connection, also on a session
// that was connected before.
TEST_F(LoginTest, FailedLogonOnAConnectedSessionEndsDisconnected)
{
    // Stays alive to the end of the test, so the first connection is ended by the second log-on
    // and not by its server going away.
    Server first(anonymousLogon());
    notify.settings.port = static_cast<std::int32_t>(first.Port());
    ASSERT_TRUE(LogOn()) << log.text;
    ASSERT_TRUE(session.IsConnected());

    // Refuses at USER, before a password is asked for, so the log-on fails after the old
    // connection has already been given up.
    Server second({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                   Server::Send("530 no\r\n")});
    notify.settings.port = static_cast<std::int32_t>(second.Port());
    EXPECT_FALSE(LogOn());
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    // Giving up the old connection is the client's own doing and is not reported as a close by the
    // server.
    EXPECT_EQ(notify.closedByServer, 0);
}

// A server that accepts and never greets, or never ends its line, costs the site's time-out.
TEST_F(LoginTest, SilentServerTimesTheLogonOut)
{
    // The silence falls at three points: before the greeting, inside it and after PASS. In the
    // second case bytes do arrive, but without a line end they are no reply and do not satisfy the
    // wait.
    const std::pair<const char*, Steps> cases[] = {
        {"never greets", {}},
        {"never ends its line", {Server::Send("220 ready but no line end")}},
        {"never answers PASS",
         {Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
          Server::Send("331 pw\r\n"), Server::Expect("PASS me@example.org")}},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        // A time-out is retried like a drop, so the script is needed twice. Each attempt waits one
        // second, which makes about six seconds for the three cases.
        Server server(Server::PerConnection{}, std::vector<Steps>{script, script});
        notify.settings.port = static_cast<std::int32_t>(server.Port());
        notify.settings.networkTimeout = 1;
        notify.settings.loginRetries = 1;
        log.text.clear();
        EXPECT_FALSE(LogOn());
        EXPECT_EQ(server.Connections(), 2);
        EXPECT_TRUE(Logged(
            "[0]Log: no answer from the server in 1 seconds\r\n[1023]Attempting logon retry 1\n"))
            << log.text;
        EXPECT_EQ(session.GetControlSocket(), nullptr);
        EXPECT_EQ(notify.statuses.back(), S::Disconnected);
    }
}

// A command that gets no reply fails in the site's time-out and closes the connection; the
// next group starts on a new one.
TEST_F(LoginTest, CommandWithoutReplyFailsAndTheNextGroupReconnects)
{
    // The first connection takes NOOP and stays silent. The second script is for the LogOn at the
    // end of the test.
    Server server(Server::PerConnection{},
                  std::vector<Steps>{withSteps(anonymousLogon(), {Server::Expect("NOOP")}),
                                     anonymousLogon()});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    notify.settings.networkTimeout = 1;
    auto noop = std::make_unique<test::TestCommand>(session, "noop", journal);
    test::SendsLine(*noop, "NOOP");
    // Taken here because the move into the group leaves noop null.
    test::TestCommand* noopRaw = noop.get();
    std::vector<std::unique_ptr<Command>> group;
    group.push_back(std::make_unique<LoginCommand>(session));
    group.push_back(std::move(noop));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, std::move(group)));
    session.StartNext();
    ASSERT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
    EXPECT_EQ(noopRaw->GetState(), CommandState::Failed);
    // The time-out applies to a command after the log-on too, and its error must follow directly
    // on the sent line.
    EXPECT_TRUE(Logged("[4]NOOP\r\n[0]Log: no answer from the server in 1 seconds\r\n"))
        << log.text;
    EXPECT_EQ(session.GetControlSocket(), nullptr);
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);

    // The failed command left no control socket, so this group has to open the second connection
    // to succeed.
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_TRUE(session.IsConnected());
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

TEST_F(LoginTest, ResetIsLoggedWithItsCode)
{
    // The pause lets the log-on finish first; an earlier reset would be handled as a failed
    // attempt.
    Server server(withSteps(anonymousLogon(), {Server::Pause(100), Server::Reset()}));
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    ASSERT_TRUE(LogOn()) << log.text;
    // Waits for the socket to be given up, since the reset reaches the session only through the
    // event loop.
    ASSERT_TRUE(zl::test::SpinUntil([&] { return session.GetControlSocket() == nullptr; }));
    EXPECT_TRUE(Logged("[0]Log: connection reset: Connection reset by peer (127.0.0.1:" +
                       std::to_string(notify.settings.port) + "), error 10054\r\n"))
        << log.text;
    EXPECT_FALSE(session.IsConnected());
    EXPECT_EQ(notify.statuses.back(), S::Disconnected);
}

TEST_F(LoginTest, SendFailureIsLoggedWithItsCode)
{
    Server server(withSteps(anonymousLogon(), {Server::Reset()}));
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    ASSERT_TRUE(LogOn()) << log.text;
    // Waited for without running the event loop, so that the reset reaches this side and its
    // notice does not: the next send fails.
    for (int i = 0; i < 500 && !server.ScriptDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above gives up after 500 rounds of 10 ms, about five seconds, and this stops the
    // test if the script has not finished by then.
    ASSERT_TRUE(server.ScriptDone());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    log.text.clear();
    // Called directly, without a queue or an event loop, so the session still believes it is
    // connected and the failure comes from the send itself.
    EXPECT_FALSE(session.SendControl("NOOP\r\n"));
    EXPECT_EQ(log.text.rfind("[0]Log: send() failed: ", 0), 0u) << log.text;
    // The number is checked only as far as "100", because a send on a reset connection can fail
    // with different codes, such as 10053 or 10054.
    EXPECT_NE(log.text.find("), error 100"), std::string::npos) << log.text;
    EXPECT_EQ(log.text.back(), '\n');
}

// A global because qInstallMessageHandler takes a plain function pointer, which has no place for a
// reference to the test.
std::vector<std::string> g_debugLines;

void keepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings and other kinds are dropped while the handler is installed, so they cannot upset
    // the exact comparison.
    if (type == QtDebugMsg)
        g_debugLines.push_back(message.toStdString());
}

// Each change of step is one debug line, in a category that is off unless turned on.
TEST_F(LoginTest, StepsAreTracedWhenAskedFor)
{
    // Checked before the filter rules are changed, as this is the only moment that shows the
    // default.
    EXPECT_FALSE(engineSteps().isDebugEnabled());
    Server server(withSteps(
        anonymousLogon(), {Server::Expect("QUIT"), Server::Send("221 bye\r\n"), Server::Close()}));
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    QLoggingCategory::setFilterRules("zl.engine.steps.debug=true");
    g_debugLines.clear();
    // Installed just around the log-on. The handler and the rules are both put back before the
    // first check on the result, so a failure cannot leave them changed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    const bool loggedOn = LogOn(true);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    EXPECT_TRUE(loggedOn) << log.text;
    // The first three changes belong to the log-on and the last two to the quit, so the list also
    // shows the order in which the two commands ran.
    EXPECT_EQ(g_debugLines, (std::vector<std::string>{"greeting -> user", "user -> password",
                                                      "password -> logged on", "sent -> answered",
                                                      "answered -> closed"}));
}

TEST_F(LoginTest, ControlConnectionSendsWithoutDelay)
{
    Server server(anonymousLogon());
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    ASSERT_TRUE(LogOn()) << log.text;
    // Starts at zero, so a call that reports success without writing a value would fail the check
    // below.
    int noDelay = 0;
    int size = sizeof noDelay;
    // TCP_NODELAY turns off the gathering of small writes, which could otherwise hold back a short
    // command line until earlier data is acknowledged.
    ASSERT_TRUE(session.GetControlSocket()->GetSockOpt(TCP_NODELAY, &noDelay, &size, IPPROTO_TCP));
    EXPECT_NE(noDelay, 0);
}

// A reply line without end is cut at a bound and logged once; the log-on goes on.
TEST_F(LoginTest, EndlessReplyLineIsCut)
{
    // One line of 2 << 20 bytes, or 2 MiB, is far over the 4096 bytes kept. It is also over the
    // limit of 1024 KiB for a whole reply, yet the log-on succeeds, so the bytes cut off do not
    // count towards that limit.
    Server server({Server::Send("220-" + std::string(2 << 20, 'x') + "\r\n220 ready\r\n"),
                   Server::Expect("USER anonymous"), Server::Send("331 pw\r\n"),
                   Server::Expect("PASS me@example.org"), Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    // Prints only the beginning of the log, since a failure here could mean a log of megabytes.
    EXPECT_TRUE(LogOn()) << log.text.substr(0, 200);
    // Leaves room for the cut line and the rest of the dialogue, but not for the line as it was
    // sent.
    EXPECT_LT(log.text.size(), 3 * ReplyFramer::kMaxLine);
    EXPECT_TRUE(Logged("[0]Log: a reply line longer than 4096 bytes was cut there\r\n"));
}

// An anonymous log-on without an address set gives the account's name in lower case, never an
// empty password.
TEST_F(LoginTest, AnonymousPasswordDefaultsToTheLogonName)
{
    zl::test::FakeStartup& startup = zl::test::FakeStartup::Install();
    // Removes the address that SetUp put in; otherwise it would be sent and the default not
    // reached.
    notify.settings.anonymousPassword.clear();
    // The name "JSmith" must be sent as "jsmith". With no account name to be had, the fixed text
    // "anonymous@" takes its place.
    for (const auto& [logon, sent] :
         {std::pair<std::optional<std::string>, const char*>{"JSmith", "PASS jsmith"},
          {std::nullopt, "PASS anonymous@"}}) {
        startup.logon = logon;
        Server server({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                       Server::Send("331 pw\r\n"), Server::Expect(sent),
                       Server::Send("230 ok\r\n")});
        notify.settings.port = static_cast<std::int32_t>(server.Port());
        EXPECT_TRUE(LogOn()) << log.text;
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    }
    // The fake services are process-wide and would otherwise stay in use for the tests that
    // follow.
    fw::SetStartupServices(nullptr);
}

// A greeting that never ends fails the log-on without a retry: a flood at the bound of a reply,
// a trickle at the time-out counted from the connect (each line would otherwise restart it).
TEST_F(LoginTest, EndlessGreetingFailsTheLogon)
{
    struct Case {
        const char* name;
        int pauseMs;
        const char* logged;
    };
    // A line of the greeting has 20 bytes, so the flood reaches 10000 lines at about 195 KiB, well
    // before 1024 KiB. The trickle sends about 20 lines in its one second and comes nowhere near
    // either bound, so only the time-out can end it.
    const Case cases[] = {
        {"flood", 0,
         "[0]Log: the server's reply runs past 10000 lines or 1024 KiB without ending; "
         "connection closed\r\n"},
        {"trickle", 50, "[0]Log: no answer from the server in 1 seconds\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server server({Server::Repeat("220-still greeting\r\n", c.pauseMs)});
        notify.settings.port = static_cast<std::int32_t>(server.Port());
        notify.settings.networkTimeout = 1;
        log.text.clear();
        const auto began = std::chrono::steady_clock::now();
        EXPECT_FALSE(LogOn());
        // Never before it is due.
        EXPECT_GE(std::chrono::steady_clock::now() - began,
                  std::chrono::seconds(c.pauseMs > 0 ? 1 : 0));
        // Prints only the end of the log, where the reason stands, as the flood can put thousands
        // of lines before it.
        EXPECT_TRUE(Logged(c.logged)) << log.text.substr(log.text.size() - 300);
        // The server would greet the same way again, so a second attempt would only repeat the
        // flood or the wait.
        EXPECT_FALSE(Logged("Attempting logon retry"));
        EXPECT_EQ(session.GetControlSocket(), nullptr);
        EXPECT_EQ(server.Connections(), 1);
    }
}

// What the user answers goes only to the connection it was asked for: nothing retries behind an
// open prompt, and what the server did meanwhile is acted on once the prompt returns.
enum class WhilePromptOpen { ServerCloses, UserCancels, SessionDisposed };

// Combines one of the two prompts with one event that happens while it is open.
struct PromptRow {
    const char* name;
    bool passwordPrompt;
    WhilePromptOpen event;
};

void PrintTo(const PromptRow& row, std::ostream* out)
{
    *out << row.name;
}

class PromptOpen : public LoginTest, public testing::WithParamInterface<PromptRow> {};

TEST_P(PromptOpen, AnswerGoesOnlyToItsConnection)
{
    const PromptRow& row = GetParam();
    Steps first = {Server::Send("220 ready\r\n")};
    // The password prompt comes after USER has been answered with 331, so that exchange is added;
    // the login prompt opens right after the greeting.
    if (row.passwordPrompt)
        first = withSteps(first, {Server::Expect("USER u"), Server::Send("331 pw\r\n")});
    if (row.event == WhilePromptOpen::ServerCloses)
        first.push_back(Server::Close());
    // Used only when the server closes the first connection. In the other rows nothing may connect
    // again, although one retry is allowed.
    const Steps second = {Server::Send("220 ready\r\n"), Server::Expect("USER u"),
                          Server::Send("331 pw\r\n"), Server::Expect("PASS p"),
                          Server::Send("230 ok\r\n")};
    Server server(Server::PerConnection{}, std::vector<Steps>{first, second});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    notify.settings.loginRetries = 1;
    // An empty name brings up the login prompt. With the name "u" set, the empty password brings
    // up the password prompt instead.
    Named(row.passwordPrompt ? "u" : "", "");

    // The disposed rows need a session that can be given away, which the fixture's own member
    // cannot be.
    auto owned = std::make_unique<CommBase>();
    CommBase* target = &session;
    if (row.event == WhilePromptOpen::SessionDisposed) {
        owned->SetNotify(&notify);
        owned->SetLog(&log);
        target = owned.get();
    }
    // Runs inside the prompt, so the log-on command is still on the call stack while the event
    // takes place.
    auto answer = [&](SiteSettings& s) {
        // Fills in name and password together, so a second attempt has all it needs and must not
        // prompt again.
        s.userName = "u";
        s.password.text = "p";
        if (row.event == WhilePromptOpen::ServerCloses) {
            // The close must be noticed and logged while the prompt is still open; the extra spin
            // after it gives a retry started too early the chance to show itself.
            EXPECT_TRUE(
                zl::test::SpinUntil([&] { return Logged("connection closed during logon"); }));
            zl::test::SpinQueued();
        }
        // The session is disposed in the middle of its own command, and the prompt still returns
        // true. The command must then neither use the session nor send the answer. The move also
        // leaves owned null, which the wait below looks for.
        if (row.event == WhilePromptOpen::SessionDisposed)
            CommBase::Dispose(std::move(owned));
        return row.event != WhilePromptOpen::UserCancels;
    };
    prompt.login = [&](SiteSettings& s) { return answer(s); };
    prompt.password = [&](SiteSettings& s, bool) { return answer(s); };

    // Queued by hand because LogOn works only on the fixture's own session.
    ASSERT_TRUE(target->AddGroup(GroupTag::Independent,
                                 test::Group(std::make_unique<LoginCommand>(*target))));
    target->StartNext();
    // A disposed session cannot be asked for its current command, so in those rows the end is
    // known from the empty pointer and the recorded prompt.
    ASSERT_TRUE(zl::test::SpinUntil([&] {
        return row.event == WhilePromptOpen::SessionDisposed
                   ? owned == nullptr && !prompt.shown.empty()
                   : session.GetCurrent() == nullptr;
    }));
    zl::test::SpinQueued();
    EXPECT_EQ(prompt.shown.size(), 1u) << "the answer is kept for the next attempt";
    const std::vector<std::string> firstLines = row.passwordPrompt
                                                    ? std::vector<std::string>{"USER u"}
                                                    : std::vector<std::string>{};
    if (row.event == WhilePromptOpen::ServerCloses) {
        EXPECT_EQ(server.Connections(), 2);
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
        // Received holds the lines of both connections in order. For the password prompt that is
        // "USER u", "USER u", "PASS p"; for the login prompt the first "USER u" is missing.
        std::vector<std::string> all = firstLines;
        all.insert(all.end(), {"USER u", "PASS p"});
        EXPECT_EQ(server.Received(), all);
        EXPECT_EQ(notify.statuses.back(), S::Connected);
    } else {
        EXPECT_EQ(server.Connections(), 1);
        server.Finish();
        // The user name sent before a password prompt is allowed, but a PASS line or a second USER
        // would mean the answer went out after all.
        EXPECT_EQ(server.Received(), firstLines) << "nothing sent after the prompt";
    }
    if (row.event == WhilePromptOpen::UserCancels) {
        EXPECT_EQ(session.GetControlSocket(), nullptr);
        EXPECT_EQ(notify.statuses.back(), S::Disconnected);
        // Demands at least one freed command and the failure flag on the last one, so a cancel
        // counts as a failed log-on.
        EXPECT_FALSE(notify.freed.empty() || !notify.freed.back().first);
    }
}

// Two prompts times three events give six rows. A new event needs a row for each prompt.
INSTANTIATE_TEST_SUITE_P(
    Prompts, PromptOpen,
    testing::Values(
        PromptRow{"LoginPromptServerCloses", false, WhilePromptOpen::ServerCloses},
        PromptRow{"LoginPromptCancelled", false, WhilePromptOpen::UserCancels},
        PromptRow{"LoginPromptSessionDisposed", false, WhilePromptOpen::SessionDisposed},
        PromptRow{"PasswordPromptServerCloses", true, WhilePromptOpen::ServerCloses},
        PromptRow{"PasswordPromptCancelled", true, WhilePromptOpen::UserCancels},
        PromptRow{"PasswordPromptSessionDisposed", true, WhilePromptOpen::SessionDisposed}),
    [](const testing::TestParamInfo<PromptRow>& info) { return std::string(info.param.name); });

// A remembered password whose look-up waits for the secret store is waited for: neither an
// empty PASS nor a prompt.
TEST_F(LoginTest, LogonWaitsForThePasswordFromTheStore)
{
    zl::test::FakePasswordStore& store = zl::test::FakePasswordStore::Install(true, false);
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER u"),
                   Server::Send("331 pw\r\n"), Server::Expect("PASS kept"),
                   Server::Send("230 ok\r\n")});
    notify.settings.port = static_cast<std::int32_t>(server.Port());
    Named("u", "");
    notify.settings.rememberPassword = true;
    // With this flag and an empty text alone the log-on would prompt; the pending look-up is what
    // must hold it back.
    notify.settings.password.missing = true;
    store.secrets[zl::test::FakePasswordStore::EntryOf(notify.settings.SiteSecretKey())] = "kept";
    notify.settings.FetchPasswords();
    // Makes sure the look-up is still open; with an answer already there the test would not
    // exercise the wait.
    ASSERT_TRUE(notify.settings.PasswordsPending());
    // Set up before LogOn, which blocks in its spin and turns the loop that fires the timer. The
    // answer therefore arrives while the log-on is under way.
    QTimer::singleShot(100, [&] {
        store.Know(true);
        store.Answer();
    });
    EXPECT_TRUE(LogOn()) << log.text;
    EXPECT_TRUE(prompt.shown.empty());
    // An empty list means the PASS line carried "kept", so the log-on used the value that arrived
    // late.
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zl::engine
