/*
 * Keeps the prompt that the log-on asks through, fills in its texts and tests text meant for the
 * control connection.
 */
#include "engine/login_prompt.h"

namespace zl::engine {

namespace {

LoginPrompt* g_prompt = nullptr;

}  // namespace

void SetLoginPrompt(LoginPrompt* prompt)
{
    // Only the pointer is kept, so the prompt must outlive its use here or be replaced first.
    g_prompt = prompt;
}

LoginPrompt* GetLoginPrompt()
{
    return g_prompt;
}

std::string FormatPromptText(unsigned id, const std::string& first, const std::string& second)
{
    std::string text;
    switch (id) {
    case kPromptPasswordText: text = "Please enter a password for %s on %s."; break;
    case kPromptLoginText: text = "Login for %s."; break;
    default: return {};
    }
    // Inserted texts are not searched again, so a %s inside a user name stays as typed.
    const std::string* inserts[] = {&first, &second};
    // For user "a%s" on host "b" the search resumes after the inserted name, giving "a%s on b".
    std::size_t next = 0;
    for (std::size_t at = text.find("%s"); at != std::string::npos && next < 2;
         at = text.find("%s", at)) {
        text.replace(at, 2, *inserts[next]);
        at += inserts[next]->size();
        ++next;
    }
    return text;
}

bool IsSafeLineText(const std::string& text)
{
    // The length 3 is needed: without it the view would end at the NUL and not look for one.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

}  // namespace zl::engine
