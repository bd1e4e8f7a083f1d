#include "engine/login_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"
#include "engine/log_texts.h"
#include "engine/login_prompt.h"

#include <algorithm>
#include <cctype>

namespace zl::engine {

namespace {

// One '*' per character of a UTF-8 text: continuation bytes are not counted.
std::string asterisksFor(const std::string& text)
{
    const auto count = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return std::string(static_cast<std::size_t>(count), '*');
}

}  // namespace

LoginCommand::LoginCommand(CommBase& owner) : Command(owner, kNoRequest)
{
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
    // A loop rather than Retry's call back into Start, so that sockets that cannot be made
    // do not nest one call per retry.
    for (;;) {
        Command::Start();
        SetState(CommandState::Running);
        // Every attempt begins again with the firewall's own steps and a fresh greeting.
        m_firewallStage = true;
        m_greetingLines = 0;
        GetOwner().SetStatus(SessionStatus::Connecting, 0);
        if (!IsRunning() || OpenControl() || !NextAttempt())
            return;
    }
}

bool LoginCommand::OpenControl()
{
    const bool firewall = m_settings->useFirewall;
    const std::string& host = firewall ? m_settings->firewallHost : m_settings->hostName;
    const auto port = static_cast<unsigned>(firewall ? m_settings->firewallPort : m_settings->port);
    return GetOwner().OpenControl(*this, host, port);
}

bool LoginCommand::NextAttempt()
{
    if (HoldsTimer(this))
        KillTimer();
    const std::uint32_t before = m_retryCount++;
    if (before < m_settings->loginRetries) {
        GetOwner().GetLog().LogFormat(kLogLogonRetry, std::to_string(m_retryCount).c_str());
        SkipStatusSave();
        return true;
    }
    GetOwner().SetStatus(SessionStatus::Disconnected, 1);
    Finish(CommandState::Failed);
    return false;
}

void LoginCommand::Retry()
{
    if (NextAttempt())
        Start();
}

// A refused port, an unknown host or a connect timed out by the system: the attempt has
// failed, and the log-on goes on with its next one or fails.
void LoginCommand::OnConnect(CommSocket* socket, int error)
{
    if (socket == nullptr || socket != GetOwner().GetControlSocket() || error == 0)
        return;
    LogError("Log: connect() failed " + std::to_string(error) + "\r\n");
    Retry();
}

// The server ended the connection before the log-on was through: retry or fail likewise.
void LoginCommand::OnClose(CommSocket* socket, int error)
{
    Command::OnClose(socket, error);
    if (socket == nullptr || socket != GetOwner().GetControlSocket() || !IsRunning())
        return;
    LogError("Log: connection closed during logon\r\n");
    Retry();
}

void LoginCommand::OnReply(const ReplyLine& reply)
{
    if (!(m_settings->useFirewall && m_firewallStage)) {
        OnReplySite(reply);
        return;
    }
    const std::string& host = m_settings->hostName;
    switch (m_settings->firewallType) {
    case SiteSettings::firewallSiteHost: OnReplyFirewallLogon(reply, "SITE ", {{host}}); break;
    case SiteSettings::firewallUserAfterLogon:
        OnReplyFirewallLogon(reply, "USER ", {{SiteUser()}, {"@"}, {host}});
        break;
    case SiteSettings::firewallUserNoLogon:
        OnReplyFirewallOpen(reply, "USER ", {{SiteUser()}, {"@"}, {host}});
        break;
    case SiteSettings::firewallProxyOpen: OnReplyFirewallOpen(reply, "OPEN ", {{host}}); break;
    default: Cancel(); break;
    }
}

void LoginCommand::OnReplySite(const ReplyLine& reply)
{
    SiteSettings& s = *m_settings;
    switch (reply.code) {
    case 0:
        GetOwner().SetLogKind(LogKind::ReplyText);
        GetOwner().GetLog().LogText(reply.text);
        return;
    case 220:
        LogReply(reply.text);
        if (reply.last) {
            LoggingOn();
            if (!IsRunning())
                return;
            if (!s.anonymous && s.userName.empty() && !PromptLogin())
                return;
            if (!SendLine("USER ", {{SiteUser()}}))
                return;
        }
        // The first greeting line names the server's system more often than the others.
        if (m_greetingLines == 0)
            DetectHostType(reply.text);
        ++m_greetingLines;
        return;
    case 331:
        LogReply(reply.text);
        if (!reply.last)
            return;
        if (!s.anonymous && s.password.empty() && (!s.rememberPassword || s.passwordMissing) &&
            !PromptPassword(false))
            return;
        (void)SendLine("PASS ", {{s.anonymous ? s.anonymousPassword : s.password, !s.anonymous}});
        return;
    case 230:
        if (!reply.last)
            return;
        {
            const std::string host = s.hostName;
            GetOwner().SetConnected(true, &host, false);
        }
        GetOwner().SetStatus(SessionStatus::Connected, 1);
        Finish(CommandState::Done);
        return;
    default:
        Unexpected(reply);
        return;
    }
}

// "SITE hostname" and "USER after logon": the firewall takes a log-on of its own first, and
// once it is through, the line that reaches the site goes out.
void LoginCommand::OnReplyFirewallLogon(const ReplyLine& reply, const char* verb,
                                        std::initializer_list<Piece> pieces)
{
    switch (reply.code) {
    case 220: FirewallGreeting(reply, "USER ", m_settings->firewallUser); return;
    case 331: FirewallPassword(reply); return;
    case 230:
        LogReply(reply.text);
        if (reply.last) {
            m_firewallStage = false;
            (void)SendLine(verb, pieces);
        }
        return;
    default: Unexpected(reply); return;
    }
}

// "USER with no logon" and "PROXY open": the firewall's greeting is answered with the line
// that reaches the site.
void LoginCommand::OnReplyFirewallOpen(const ReplyLine& reply, const char* verb,
                                       std::initializer_list<Piece> pieces)
{
    if (reply.code != 220) {
        Unexpected(reply);
        return;
    }
    LogReply(reply.text);
    if (!reply.last)
        return;
    LoggingOn();
    m_firewallStage = false;
    (void)SendLine(verb, pieces);
}

void LoginCommand::FirewallGreeting(const ReplyLine& reply, const char* verb,
                                    const std::string& argument)
{
    LogReply(reply.text);
    if (!reply.last)
        return;
    LoggingOn();
    if (IsRunning())
        (void)SendLine(verb, {{argument}});
}

void LoginCommand::LoggingOn()
{
    DropSavedStatus();
    GetOwner().SetStatus(SessionStatus::LoggingOn, 0);
}

void LoginCommand::FirewallPassword(const ReplyLine& reply)
{
    LogReply(reply.text);
    if (!reply.last)
        return;
    const SiteSettings& s = *m_settings;
    if (s.firewallPassword.empty() && (!s.firewallRememberPassword || s.firewallPasswordMissing) &&
        !PromptPassword(true))
        return;
    (void)SendLine("PASS ", {{m_settings->firewallPassword, true}});
}

void LoginCommand::Unexpected(const ReplyLine& reply)
{
    if (reply.code == 0) {
        GetOwner().SetLogKind(LogKind::ReplyText);
        GetOwner().GetLog().LogText(reply.text);
        return;
    }
    LogError(reply.text);
    if (reply.last)
        Retry();
}

std::string LoginCommand::SiteUser() const
{
    return m_settings->anonymous ? m_settings->anonymousUser : m_settings->userName;
}

bool LoginCommand::SendLine(const char* verb, std::initializer_list<Piece> pieces)
{
    for (const Piece& piece : pieces) {
        if (!IsSafeLineText(piece.text)) {
            LogError("Log: a user name, password or host name holds a line break or NUL; "
                     "nothing sent\r\n");
            GetOwner().SetStatus(SessionStatus::Disconnected, 1);
            Finish(CommandState::Failed);
            return false;
        }
    }
    bool sent = SendCommand(verb);
    for (const Piece& piece : pieces) {
        sent = sent && SendCommand(piece.text, !piece.secret, false);
        if (sent && piece.secret && !piece.text.empty())
            GetOwner().GetLog().LogText(asterisksFor(piece.text));
    }
    sent = sent && SendCRLF();
    if (!sent && IsRunning()) {
        LogError("Log: send() failed\r\n");
        Retry();
    }
    return sent && IsRunning();
}

void LoginCommand::DetectHostType(std::string line)
{
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (line.find("windows") != std::string::npos)
        GetOwner().SetSystemType(SiteSettings::hostWindowsNT);
    else if (line.find("multinet") != std::string::npos)
        GetOwner().SetSystemType(SiteSettings::hostVms);
    else if (line.find("unix") != std::string::npos)
        GetOwner().SetSystemType(SiteSettings::hostUnix);
}

bool LoginCommand::PromptLogin()
{
    bool ok = false;
    if (LoginPrompt* prompt = GetLoginPrompt()) {
        const CallbackGuard guard(*this);
        ok = prompt->AskLogin(*m_settings, FormatPromptText(kPromptLoginText, m_settings->hostName));
    }
    if (!IsRunning())
        return false;
    if (!ok) {
        Cancel();
        return false;
    }
    m_settings->passwordMissing = false;
    if (SiteSettings* session = GetSettings()) {
        session->userName = m_settings->userName;
        session->rememberPassword = m_settings->rememberPassword;
        session->password = m_settings->password;
        session->anonymous = m_settings->anonymous;
        session->passwordMissing = false;
    }
    return true;
}

bool LoginCommand::PromptPassword(bool firewall)
{
    SiteSettings& s = *m_settings;
    const std::string text =
        firewall ? FormatPromptText(kPromptPasswordText, s.firewallUser, s.firewallHost)
                 : FormatPromptText(kPromptPasswordText, s.userName, s.hostName);
    bool ok = false;
    if (LoginPrompt* prompt = GetLoginPrompt()) {
        const CallbackGuard guard(*this);
        ok = prompt->AskPassword(s, firewall, text);
    }
    if (!IsRunning())
        return false;
    if (!ok) {
        Cancel();
        return false;
    }
    (firewall ? s.firewallPasswordMissing : s.passwordMissing) = false;
    SiteSettings* session = GetSettings();
    if (session != nullptr && firewall && s.firewallRememberPassword) {
        session->firewallRememberPassword = true;
        session->firewallPassword = s.firewallPassword;
        session->firewallPasswordMissing = false;
    } else if (session != nullptr && !firewall && s.rememberPassword) {
        session->rememberPassword = true;
        session->password = s.password;
        session->passwordMissing = false;
    }
    return true;
}

}  // namespace zl::engine
