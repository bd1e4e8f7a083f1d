#pragma once

// The log-on prompts as the program shows them: LoginDlg and PasswordDlg, modal, owned by the
// window that has the keyboard focus. The program plugs one in with SetLoginPrompt.

#include "engine/login_prompt.h"

namespace zl::engine {

class DialogLoginPrompt : public LoginPrompt {
public:
    bool AskLogin(SiteSettings& settings, const std::string& prompt) override;
    bool AskPassword(SiteSettings& settings, bool firewall, const std::string& prompt) override;
};

}  // namespace zl::engine
