#include "engine/login_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"
#include "engine/log_texts.h"
#include "engine/login_prompt.h"

#include "framework/startup/startup_services.h"

#include <algorithm>
#include <cctype>

namespace zl::engine {

namespace {

// The e-mail address an anonymous log-on gives: the one set, else the account's log-on name
// in lower case, as an address is defaulted when the host's name cannot be found. A server
// that asks for a password never gets an empty one.
std::string AnonymousPassword(const std::string& address)
{
    if (!address.empty())
        return address;
    std::string name = fw::Startup().LogonName().value_or("");
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.empty() ? "anonymous@" : name;
}

}  // namespace

LoginCommand::LoginCommand(CommBase& owner) : Command(owner, kNoRequest)
{
    // Without session settings m_settings stays null. Start tests for that and fails the command;
    // the later steps use the pointer unchecked.
    if (SiteSettings* settings = Command::GetSettings())
        m_settings = settings->Clone();
}

LoginCommand::~LoginCommand() = default;

void LoginCommand::Start()
{
    if (!m_settings) {
        GetOwner().GetLog().LogText("Bad connect information");
        Finish(CommandState::Failed);
        return;
    }
    if (WaitForPasswords())
        return;
    // A loop rather than Retry's call back into Start, so that sockets that cannot be made
    // do not nest one call per retry.
    for (;;) {
        Command::Start();
        SetState(CommandState::Running);
        // The old connection ends first: the session is disconnected before it connects anew.
        GetOwner().CloseControl();
        // Every attempt begins again with the firewall's own steps and a fresh greeting.
        ChangeStep(m_step,
                   m_settings->useFirewall ? LoginStep::FirewallGreeting : LoginStep::Greeting);
        m_attemptLost = false;
        GetOwner().SetStatus(SessionStatus::Connecting, 0);
        if (!IsRunning() || OpenControl() || !NextAttempt())
            return;
    }
}

// The session's record still waits for the secret store: the log-on begins once the passwords
// are in, so that it neither sends an empty one nor asks for one the store holds.
bool LoginCommand::WaitForPasswords()
{
    SiteSettings* session = GetSettings();
    if (m_step == LoginStep::WaitingForPasswords || session == nullptr ||
        !session->PasswordsPending())
        return false;
    Command::Start();
    SetState(CommandState::Running);
    ChangeStep(m_step, LoginStep::WaitingForPasswords);
    const std::weak_ptr<int> alive = m_alive;
    session->FetchPasswords([this, alive] {
        if (alive.expired() || !IsRunning())
            return;
        if (SiteSettings* fetched = GetSettings())
            m_settings = fetched->Clone();
        Start();
    });
    return true;
}

bool LoginCommand::OpenControl()
{
    // Counted before the opening and even if that fails, so that no two attempts share a number.
    ++m_attempt;
    // With a firewall the connection goes to the firewall's host and port; the site's name follows
    // later in a SITE, USER or OPEN line.
    const bool firewall = m_settings->useFirewall;
    const std::string& host = firewall ? m_settings->firewallHost : m_settings->hostName;
    const auto port = static_cast<unsigned>(firewall ? m_settings->firewallPort : m_settings->port);
    return GetOwner().OpenControl(*this, host, port);
}

bool LoginCommand::NextAttempt()
{
    if (HoldsTimer(this))
        KillTimer();
    // The count before the increment is compared. With loginRetries 2, the first two failures find
    // 0 and 1 and log retries 1 and 2; the third finds 2 and fails, after three attempts in all.
    const std::uint32_t before = m_retryCount++;
    if (before < m_settings->loginRetries) {
        GetOwner().GetLog().LogFormat(kLogLogonRetry, std::to_string(m_retryCount).c_str());
        SkipStatusSave();
        return true;
    }
    Fail();
    return false;
}

void LoginCommand::Retry()
{
    if (NextAttempt())
        Start();
}

// Finish comes last, once the connection is closed and the session's status is set to
// disconnected.
void LoginCommand::Fail()
{
    ChangeStep(m_step, LoginStep::Failed);
    if (HoldsTimer(this))
        KillTimer();
    GetOwner().CloseControl();
    DropSavedStatus();
    GetOwner().SetStatus(SessionStatus::Disconnected, 1);
    Finish(CommandState::Failed);
}

bool LoginCommand::Cancel()
{
    // A running log-on ends the way it does when its retries run out, so a cancel does not lead to
    // another attempt.
    if (!IsRunning())
        return Command::Cancel();
    Fail();
    return true;
}

// True while PromptLogin or PromptPassword waits for its answer. The handlers then call NoteLost,
// since Retry would start a new attempt underneath the open prompt.
bool LoginCommand::IsAsking() const
{
    return m_step == LoginStep::AskingLogin || m_step == LoginStep::AskingPassword ||
           m_step == LoginStep::AskingFirewallPassword;
}

void LoginCommand::NoteLost()
{
    // The flag outlasts the closed connection; AnswerStillWanted reads it when the prompt returns
    // and retries then.
    m_attemptLost = true;
    GetOwner().CloseControl();
}

// A refused port, an unknown host or a connect timed out by the system: the attempt has
// failed, and the log-on goes on with its next one or fails.
void LoginCommand::OnConnect(CommSocket* socket, int error)
{
    if (socket == nullptr || socket != GetOwner().GetControlSocket() || error == 0)
        return;
    LogError("Log: connect() failed: " + GetOwner().DescribeSocketError(error) + "\r\n");
    IsAsking() ? NoteLost() : Retry();
}

// The server ended the connection before the log-on was through: the log-on's own retries
// handle it, nothing is reported as a close by the server.
void LoginCommand::OnClose(CommSocket* socket, int error)
{
    if (socket == nullptr || socket != GetOwner().GetControlSocket())
        return;
    if (error != 0)
        LogError("Log: connection reset during logon: " + GetOwner().DescribeSocketError(error) +
                 "\r\n");
    else
        LogError("Log: connection closed during logon\r\n");
    IsAsking() ? NoteLost() : Retry();
}

void LoginCommand::OnTimeout()
{
    LogError("Log: no answer from the server in " + std::to_string(GetTimeout()) + " seconds\r\n");
    IsAsking() ? NoteLost() : Retry();
}

void LoginCommand::Abandon()
{
    IsAsking() ? NoteLost() : Fail();
}

void LoginCommand::OnReply(const ReplyLine& reply)
{
    // Decisions wait for the last line of a reply; the lines before it are logged, and only a
    // greeting's first line is looked at for the host type.
    if (!reply.last) {
        LogContinuation(reply);
        // The first greeting line names the server's system more often than the others.
        if (m_step == LoginStep::Greeting && reply.code == 220) {
            DetectHostType(reply.text);
            // This step keeps the greeting's later lines from being examined again; OnReplySite
            // accepts it just like Greeting.
            ChangeStep(m_step, LoginStep::GreetingRead);
        }
        return;
    }
    // No line is sent while a prompt is open, so a complete reply now answers nothing, as with a
    // 421 from a server that gives up waiting. The attempt counts as lost.
    if (IsAsking()) {
        reply.code >= 400 ? LogError(reply.text) : LogReply(reply.text);
        NoteLost();
        return;
    }
    // Once the line that reaches the site is sent, the step is Greeting or User, and the replies
    // go to OnReplySite from then on.
    switch (m_step) {
    case LoginStep::FirewallGreeting:
    case LoginStep::FirewallUser:
    case LoginStep::FirewallPassword: OnReplyFirewall(reply); return;
    default: OnReplySite(reply); return;
    }
}

void LoginCommand::OnReplySite(const ReplyLine& reply)
{
    SiteSettings& s = *m_settings;
    const bool greeting = m_step == LoginStep::Greeting || m_step == LoginStep::GreetingRead;
    if (greeting && reply.code == 220) {
        LogReply(reply.text);
        if (m_step == LoginStep::Greeting)
            DetectHostType(reply.text);
        LoggingOn();
        if (!IsRunning())
            return;
        if (!s.anonymous && s.userName.empty() && !PromptLogin())
            return;
        (void)SendLine("USER ", {{SiteUser()}}, LoginStep::User);
        return;
    }
    if (m_step == LoginStep::User && reply.code == 331) {
        LogReply(reply.text);
        if (!s.anonymous && s.password.text.empty() && !PromptPassword(false))
            return;
        (void)SendLine("PASS ",
                       {{s.anonymous ? AnonymousPassword(s.anonymousPassword) : s.password.text,
                         !s.anonymous}},
                       LoginStep::Password);
        return;
    }
    if ((m_step == LoginStep::User || m_step == LoginStep::Password) && reply.code == 230) {
        LogReply(reply.text);
        ChangeStep(m_step, LoginStep::LoggedOn);
        const std::string host = s.hostName;
        GetOwner().SetConnected(true, &host, false);
        GetOwner().SetStatus(SessionStatus::Connected, 1);
        Finish(CommandState::Done);
        return;
    }
    Unexpected(reply);
}

// The firewall's own log-on. "SITE hostname" and "USER after logon" log on to the firewall
// first and then send the line that reaches the site; "USER with no logon" and "PROXY open"
// answer the firewall's greeting with that line.
void LoginCommand::OnReplyFirewall(const ReplyLine& reply)
{
    SiteSettings& s = *m_settings;
    const int type = s.firewallType;
    const bool ownLogon = type == SiteSettings::firewallSiteHost ||
                          type == SiteSettings::firewallUserAfterLogon;
    if (!ownLogon && type != SiteSettings::firewallUserNoLogon &&
        type != SiteSettings::firewallProxyOpen) {
        Cancel();
        return;
    }
    if (m_step == LoginStep::FirewallGreeting && reply.code == 220) {
        LogReply(reply.text);
        LoggingOn();
        if (ownLogon)
            (void)SendLine("USER ", {{s.firewallUser}}, LoginStep::FirewallUser);
        else if (type == SiteSettings::firewallUserNoLogon)
            (void)SendLine("USER ", {{SiteUser()}, {"@"}, {s.hostName}}, LoginStep::User);
        else
            (void)SendLine("OPEN ", {{s.hostName}}, LoginStep::Greeting);
        return;
    }
    if (ownLogon && m_step == LoginStep::FirewallUser && reply.code == 331) {
        LogReply(reply.text);
        if (s.firewallPassword.text.empty() && !PromptPassword(true))
            return;
        (void)SendLine("PASS ", {{s.firewallPassword.text, true}}, LoginStep::FirewallPassword);
        return;
    }
    if (ownLogon && m_step != LoginStep::FirewallGreeting && reply.code == 230) {
        LogReply(reply.text);
        if (type == SiteSettings::firewallSiteHost)
            (void)SendLine("SITE ", {{s.hostName}}, LoginStep::Greeting);
        else
            (void)SendLine("USER ", {{SiteUser()}, {"@"}, {s.hostName}}, LoginStep::User);
        return;
    }
    Unexpected(reply);
}

void LoginCommand::LoggingOn()
{
    DropSavedStatus();
    GetOwner().SetStatus(SessionStatus::LoggingOn, 0);
}

void LoginCommand::Unexpected(const ReplyLine& reply)
{
    LogError(reply.text);
    Retry();
}

std::string LoginCommand::SiteUser() const
{
    return m_settings->anonymous ? m_settings->anonymousUser : m_settings->userName;
}

bool LoginCommand::SendLine(const char* verb, std::initializer_list<Piece> pieces, LoginStep next)
{
    for (const Piece& piece : pieces) {
        if (!IsSafeLineText(piece.text)) {
            LogError(
                "Log: a user name, password or host name holds a line break or NUL; "
                "nothing sent\r\n");
            Fail();
            return false;
        }
    }
    bool sent = SendCommand(verb);
    for (const Piece& piece : pieces)
        sent = sent && SendCommand(piece.text, !piece.secret, false);
    sent = sent && SendCRLF();
    if (!sent) {
        if (IsRunning())
            Retry();
        return false;
    }
    ChangeStep(m_step, next);
    return IsRunning();
}

void LoginCommand::DetectHostType(std::string line)
{
    // The line is a copy and can be lowered in place. The lambda takes unsigned char because
    // tolower is undefined for negative values.
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first match wins, so a line with both "windows" and "unix" counts as Windows; without a
    // match the system type stays as it was.
    if (line.find("windows") != std::string::npos)
        GetOwner().SetSystemType(HostType::WindowsNT);
    else if (line.find("multinet") != std::string::npos)
        GetOwner().SetSystemType(HostType::Vms);
    else if (line.find("unix") != std::string::npos)
        GetOwner().SetSystemType(HostType::Unix);
}

bool LoginCommand::AnswerStillWanted(bool ok, unsigned attempt)
{
    // The order matters: an ended command is left alone, a cancelled prompt ends the log-on even
    // if the attempt was lost, and only an OK can lead to a retry.
    if (!IsRunning())
        return false;
    if (!ok) {
        Cancel();
        return false;
    }
    if (m_attemptLost || attempt != m_attempt) {
        // The answer is kept for the next attempt, which will not ask again.
        Retry();
        return false;
    }
    return true;
}

bool LoginCommand::PromptLogin()
{
    const LoginStep before = m_step;
    const unsigned attempt = m_attempt;
    ChangeStep(m_step, LoginStep::AskingLogin);
    bool ok = false;
    if (LoginPrompt* prompt = GetLoginPrompt()) {
        const CallbackGuard guard(*this);
        ok = prompt->AskLogin(*m_settings,
                              FormatPromptText(kPromptLoginText, m_settings->hostName));
    }
    if (IsRunning())
        ChangeStep(m_step, before);
    if (ok && IsRunning()) {
        m_settings->password.missing = false;
        if (SiteSettings* session = GetSettings()) {
            session->userName = m_settings->userName;
            session->rememberPassword = m_settings->rememberPassword;
            session->password.TakeUnlessPending(m_settings->password);
            session->anonymous = m_settings->anonymous;
        }
    }
    return AnswerStillWanted(ok, attempt);
}

bool LoginCommand::PromptPassword(bool firewall)
{
    SiteSettings& s = *m_settings;
    const std::string text =
        firewall ? FormatPromptText(kPromptPasswordText, s.firewallUser, s.firewallHost)
                 : FormatPromptText(kPromptPasswordText, s.userName, s.hostName);
    const LoginStep before = m_step;
    const unsigned attempt = m_attempt;
    ChangeStep(m_step, firewall ? LoginStep::AskingFirewallPassword : LoginStep::AskingPassword);
    bool ok = false;
    if (LoginPrompt* prompt = GetLoginPrompt()) {
        const CallbackGuard guard(*this);
        ok = prompt->AskPassword(s, firewall, text);
    }
    if (IsRunning())
        ChangeStep(m_step, before);
    if (ok && IsRunning())
        (firewall ? s.firewallPassword : s.password).missing = false;
    SiteSettings* session = ok && IsRunning() ? GetSettings() : nullptr;
    if (session != nullptr && firewall && s.firewallRememberPassword) {
        session->firewallRememberPassword = true;
        session->firewallPassword.TakeUnlessPending(s.firewallPassword);
    } else if (session != nullptr && !firewall && s.rememberPassword) {
        session->rememberPassword = true;
        session->password.TakeUnlessPending(s.password);
    }
    return AnswerStillWanted(ok, attempt);
}

}  // namespace zl::engine
