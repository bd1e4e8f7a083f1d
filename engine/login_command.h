#pragma once

// LoginCommand: opens the control connection to the site, or to its firewall, and logs on:
// the greeting, USER and PASS, and before them the firewall's own steps for the four firewall
// types ("SITE hostname", "USER after logon", "USER with no logon", "PROXY open"). A failed
// attempt (a refused or unreachable host, an unexpected reply) is retried from the beginning
// while the site's login retries last. It works on a clone of the session's settings and
// writes what the user chooses in its prompts back into the session's own record.

#include "engine/command.h"
#include "engine/site_settings.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

namespace zl::engine {

class LoginCommand : public Command {
public:
    explicit LoginCommand(CommBase& owner);
    ~LoginCommand() override;

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnConnect(CommSocket* socket, int error) override;
    void OnClose(CommSocket* socket, int error) override;

    [[nodiscard]] std::uint32_t GetRetryCount() const { return m_retryCount; }

private:
    // A piece of a command line: logged as sent, or as one '*' per character.
    struct Piece {
        std::string text;
        bool secret = false;
    };

    [[nodiscard]] bool OpenControl();
    void Retry();
    // Counts an attempt; true when another one may start, else the command has failed.
    [[nodiscard]] bool NextAttempt();
    void DetectHostType(std::string line);
    void OnReplySite(const ReplyLine& reply);
    // The firewall's replies; verb and pieces make the line that reaches the site.
    void OnReplyFirewallLogon(const ReplyLine& reply, const char* verb,
                              std::initializer_list<Piece> pieces);
    void OnReplyFirewallOpen(const ReplyLine& reply, const char* verb,
                             std::initializer_list<Piece> pieces);

    // The steps the handlers share.
    // The greeting is through: the session is logging on.
    void LoggingOn();
    void FirewallGreeting(const ReplyLine& reply, const char* verb, const std::string& argument);
    void FirewallPassword(const ReplyLine& reply);
    void Unexpected(const ReplyLine& reply);
    [[nodiscard]] std::string SiteUser() const;
    // Sends verb and pieces as one command line; refuses text with CR, LF or NUL before
    // anything goes out. False when the command has ended meanwhile.
    bool SendLine(const char* verb, std::initializer_list<Piece> pieces);
    // The prompts; false when cancelled (the command is then cancelled).
    [[nodiscard]] bool PromptLogin();
    [[nodiscard]] bool PromptPassword(bool firewall);

    std::uint32_t m_retryCount = 0;
    std::unique_ptr<SiteSettings> m_settings;
    bool m_firewallStage = true;
    int m_greetingLines = 0;
};

}  // namespace zl::engine
