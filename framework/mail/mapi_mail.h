#pragma once

// A mail session for one command: logged on when made, filled with attachments and recipients,
// one message sent (with the mail program's own dialog or without), logged off when it goes.

#include "platform/mail/mail_provider.h"

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace zl::fw {

class CMapiMail {
public:
    // Whether a mail program can be reached; asked once per process.
    [[nodiscard]] static bool IsMailAvailable();

    explicit CMapiMail(QWidget* parent = nullptr);
    ~CMapiMail();
    CMapiMail(const CMapiMail&) = delete;
    CMapiMail& operator=(const CMapiMail&) = delete;

    // True when the session is not usable (no mail program, or the log-on was refused).
    [[nodiscard]] bool GetError() const { return m_bError; }

    void AddAttachment(std::string_view displayName, std::string_view path);
    void AddRecipient(std::string_view name, std::string_view address, unsigned long recipClass);
    [[nodiscard]] bool GetRecipient(int index, std::string* name, std::string* address,
                                    unsigned long* recipClass) const;
    [[nodiscard]] bool HasRecipients() const { return !m_recips.empty(); }
    // The desktop has no address book to resolve names in: the recipients stay as they are.
    bool ResolveRecipients(unsigned long recipClass, std::string_view caption);

    // False when the message could not be handed to the mail program; the user has been told.
    bool Send(std::string_view subject, std::string_view noteText, bool withDialog);

private:
    QWidget* m_hwndParent;
    bool m_bError = true;
    std::vector<MailAttachment> m_files;
    std::vector<MailRecipient> m_recips;
};

}  // namespace zl::fw
