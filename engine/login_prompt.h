#pragma once

// LoginPrompt: how the log-on asks the user for a missing user name or password. The engine
// links no widgets; the program plugs in the dialogs (engine/prompts), tests a fake. Without a
// prompt, every question is answered with Cancel.

#include <string>

namespace zl::engine {

class SiteSettings;

class LoginPrompt {
public:
    LoginPrompt() = default;
    virtual ~LoginPrompt() = default;
    LoginPrompt(const LoginPrompt&) = delete;
    LoginPrompt& operator=(const LoginPrompt&) = delete;

    // The log-on prompt on `settings` (the log-on's copy): user name, password, anonymous and
    // remember choices. True on OK, with the choices written into `settings`.
    [[nodiscard]] virtual bool AskLogin(SiteSettings& settings, const std::string& prompt) = 0;
    // The password prompt: the site's password and remember flag, or with `firewall` the
    // firewall's. True on OK.
    [[nodiscard]] virtual bool AskPassword(SiteSettings& settings, bool firewall,
                                           const std::string& prompt) = 0;
};

// The prompt the log-on uses (not owned); null for none.
void SetLoginPrompt(LoginPrompt* prompt);
[[nodiscard]] LoginPrompt* GetLoginPrompt();

// Prompt texts by their string ids.
inline constexpr unsigned kPromptPasswordText = 1021;  // "Please enter a password for %s on %s."
inline constexpr unsigned kPromptLoginText = 1022;     // "Login for %s."

// The text `id` with its %s filled from `first` and `second` in order.
[[nodiscard]] std::string FormatPromptText(unsigned id, const std::string& first,
                                           const std::string& second = {});

// Text that may go onto the control connection: no CR, LF or NUL, so that nothing typed or
// loaded can start a second command line.
[[nodiscard]] bool IsSafeLineText(const std::string& text);

}  // namespace zl::engine
