/*
 * Wraps the shared mail provider in a session object: the constructor logs on, the Add methods
 * only fill lists, Send passes copies of them on, and the destructor logs off. Results that the
 * user has to know about are shown in message boxes over the parent window. m_bError links the two
 * ends, as it starts true and is cleared once the log-on has ended in a way that leaves the
 * session usable.
 */
#include "framework/mail/mapi_mail.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

namespace zl::fw {

namespace {

constexpr const char* kFailedMailLoad = "Unable to load mail system support.";
constexpr const char* kFailedLogon = "Mail logon lailed";
constexpr const char* kFailedSend = "Unable to send mail message.";

}  // namespace

bool CMapiMail::IsMailAvailable()
{
    // The static keeps the first answer for the whole process, whereas the constructor asks the
    // provider anew, so the two can differ.
    static const bool available = mailProvider().Available();
    return available;
}

CMapiMail::CMapiMail(QWidget* parent) : m_hwndParent(parent)
{
    if (!mailProvider().Available()) {
        zl::ui::MessageBox(m_hwndParent, kFailedMailLoad, {}, zl::ui::MB_OK);
        return;
    }
    // A cancelled or refused log-on still lets the send log on through its own dialog.
    switch (mailProvider().LogOn()) {
    case MailResult::Success:
    case MailResult::UserAbort:
    case MailResult::LoginFailure: m_bError = false; break;
    case MailResult::Failure:
        zl::ui::MessageBox(m_hwndParent, kFailedLogon, {}, zl::ui::MB_OK);
        break;
    }
}

CMapiMail::~CMapiMail()
{
    // Pairs the log-off with the constructor's outcome: after a missing provider or a failed
    // log-on there is no session to end.
    if (!m_bError)
        mailProvider().LogOff();
}

void CMapiMail::AddAttachment(std::string_view displayName, std::string_view path)
{
    m_files.push_back({std::string(displayName), std::string(path)});
}

void CMapiMail::AddRecipient(std::string_view name, std::string_view address,
                             unsigned long recipClass)
{
    m_recips.push_back({std::string(name), std::string(address), recipClass});
}

bool CMapiMail::GetRecipient(int index, std::string* name, std::string* address,
                             unsigned long* recipClass) const
{
    // The negative test precedes the cast, which would turn -1 into a huge index. On false the
    // three outputs are left untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= m_recips.size())
        return false;
    const MailRecipient& recipient = m_recips[static_cast<std::size_t>(index)];
    *name = recipient.name;
    *address = recipient.address;
    *recipClass = recipient.recipClass;
    return true;
}

bool CMapiMail::ResolveRecipients(unsigned long, std::string_view)
{
    return true;
}

bool CMapiMail::Send(std::string_view subject, std::string_view noteText, bool withDialog)
{
    MailMessage message;
    message.subject = subject;
    message.noteText = noteText;
    // The lists are copied and not emptied, so a second Send on this object would carry the same
    // recipients and attachments again.
    message.recipients = m_recips;
    message.attachments = m_files;
    message.withDialog = withDialog;
    switch (mailProvider().Send(message)) {
    case MailResult::Success:
    // A user who cancels has made a choice, so this counts as handled and shows no message.
    case MailResult::UserAbort: return true;
    case MailResult::LoginFailure:
        // Nothing was sent: saying so beats a silent success.
        zl::ui::MessageBox(m_hwndParent, kFailedLogon, {}, zl::ui::MB_OK);
        return false;
    case MailResult::Failure: break;
    }
    zl::ui::MessageBox(m_hwndParent, kFailedSend, {}, zl::ui::MB_OK);
    return false;
}

}  // namespace zl::fw
