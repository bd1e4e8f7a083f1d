#pragma once

// LoginCommand: opens the control connection to the site, or to its firewall, and logs on:
// the greeting, USER and PASS, and before them the firewall's own steps for the four firewall
// types ("SITE hostname", "USER after logon", "USER with no logon", "PROXY open"). A failed
// attempt (a refused or unreachable host, a dropped connection, an unexpected reply, a server
// that does not answer in time) is retried from the beginning while the site's login retries
// last. It works on a clone of the session's settings and writes what the user chooses in its
// prompts back into the session's own record.
//
// While a prompt is open nothing retries behind it: what the server does meanwhile is noted,
// and acted on when the prompt returns; an answer goes only to the connection it was asked for.

#include "engine/command.h"
#include "engine/command_steps.h"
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
    // A running log-on fails and closes its connection.
    bool Cancel() override;
    void OnTimeout() override;
    // A log-on that cannot go on is not retried: the server answers, but not as one can use.
    void Abandon() override;

    [[nodiscard]] std::uint32_t GetRetryCount() const { return m_retryCount; }
    [[nodiscard]] LoginStep GetStep() const { return m_step; }

private:
    // A piece of a command line: logged as sent, or as one '*' per character.
    struct Piece {
        std::string text;
        bool secret = false;
    };

    // True when the start waits for the session's passwords to come from the secret store.
    [[nodiscard]] bool WaitForPasswords();
    [[nodiscard]] bool OpenControl();
    // The attempt has failed: the next one starts, or the log-on fails.
    void Retry();
    // Counts an attempt; true when another one may start, else the command has failed.
    [[nodiscard]] bool NextAttempt();
    // No attempt is left, or the user cancelled: the connection goes, the session is
    // disconnected.
    void Fail();
    [[nodiscard]] bool IsAsking() const;
    // While a prompt is open: the attempt is lost, and retried once the prompt returns.
    void NoteLost();
    void DetectHostType(std::string line);
    void OnReplySite(const ReplyLine& reply);
    void OnReplyFirewall(const ReplyLine& reply);
    // The greeting is through: the session is logging on.
    void LoggingOn();
    void Unexpected(const ReplyLine& reply);
    [[nodiscard]] std::string SiteUser() const;
    // Sends verb and pieces as one command line and moves to `next`; refuses text with CR, LF
    // or NUL before anything goes out. False when the command has ended or retries.
    bool SendLine(const char* verb, std::initializer_list<Piece> pieces, LoginStep next);
    // The prompts; false when the answer is not to be sent (cancelled, or the attempt lost).
    [[nodiscard]] bool PromptLogin();
    [[nodiscard]] bool PromptPassword(bool firewall);
    // After a prompt: false when nothing may be sent on this attempt any more.
    [[nodiscard]] bool AnswerStillWanted(bool ok, unsigned attempt);

    std::uint32_t m_retryCount = 0;
    std::unique_ptr<SiteSettings> m_settings;
    LoginStep m_step = LoginStep::Greeting;
    // Connections opened so far: a prompt's answer belongs to the one it was asked for.
    unsigned m_attempt = 0;
    bool m_attemptLost = false;
    // Lets a late answer of the secret store find out whether the command still exists.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace zl::engine
