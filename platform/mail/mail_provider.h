#pragma once

// Simple MAPI's place: a mail provider that hands a message to the desktop's mail program. On
// Linux that is xdg-email, which opens the user's mail composer with the message filled in; tests
// install a fake that records what it was given.

#include <string>
#include <vector>

namespace zl {

// Simple MAPI's result codes, which the callers read.
enum class MailResult { Success = 0, UserAbort = 1, LoginFailure = 3, Failure = 2 };

// Simple MAPI's recipient classes.
inline constexpr unsigned long MAPI_TO = 1;
inline constexpr unsigned long MAPI_CC = 2;
inline constexpr unsigned long MAPI_BCC = 3;

struct MailRecipient {
    std::string name;
    std::string address;
    unsigned long recipClass = MAPI_TO;
};

struct MailAttachment {
    std::string displayName;
    std::string path;
};

struct MailMessage {
    std::string subject;
    std::string noteText;
    std::vector<MailRecipient> recipients;
    std::vector<MailAttachment> attachments;
    bool withDialog = true;
};

class MailProvider {
public:
    virtual ~MailProvider() = default;
    // Whether a mail program can be reached at all.
    [[nodiscard]] virtual bool Available() = 0;
    [[nodiscard]] virtual MailResult LogOn() = 0;
    virtual void LogOff() = 0;
    [[nodiscard]] virtual MailResult Send(const MailMessage& message) = 0;
};

[[nodiscard]] MailProvider& mailProvider();
// Installs `provider` (nullptr: the desktop's) and returns the one it replaces.
MailProvider* setMailProvider(MailProvider* provider);

// The arguments xdg-email is started with for `message`: options first, each text its own
// argument, then the "To" addresses. Nothing when an address would be read as an option.
[[nodiscard]] bool XdgEmailArguments(const MailMessage& message,
                                     std::vector<std::string>& arguments);

}  // namespace zl
