/*
 * Hands a mail message to the desktop by starting xdg-email with the message turned into
 * command-line arguments. Callers reach the current provider through a slot, where setMailProvider
 * can put another in its place. The default provider keeps no session, so logging on and off does
 * nothing, and Send alone does the work: it finds the program, builds the arguments and launches
 * it.
 */
#include "platform/mail/mail_provider.h"

#include "platform/app/launcher.h"
#include "platform/app/service_slot.h"

#include <QStandardPaths>
#include <QString>

namespace zl {

namespace {

// xdg-email takes no login and sends nothing by itself: the user's composer opens with the
// message, and the user sends it from there.
class XdgEmailProvider : public MailProvider {
public:
    bool Available() override { return !Program().empty(); }
    MailResult LogOn() override { return MailResult::Success; }
    void LogOff() override {}
    MailResult Send(const MailMessage& message) override
    {
        std::vector<std::string> arguments;
        const std::string program = Program();
        if (program.empty() || !XdgEmailArguments(message, arguments))
            return MailResult::Failure;
        // Success means that the program was started; whether the user then sends the message is
        // not known here.
        return launcher().Start(program, arguments) ? MailResult::Success : MailResult::Failure;
    }

private:
    static std::string Program()
    {
        // Searched for on every call, so a program installed or removed while we run is noticed.
        return QStandardPaths::findExecutable(QStringLiteral("xdg-email")).toStdString();
    }
};

ServiceSlot<MailProvider>& Slot()
{
    return LastingSlot<MailProvider, XdgEmailProvider>();
}

}  // namespace

MailProvider& mailProvider()
{
    return Slot().Get();
}

MailProvider* setMailProvider(MailProvider* provider)
{
    return Slot().Set(provider);
}

// To "a@x", CC "b@x" and subject "Hi" give --cc b@x --subject Hi a@x. Recipient names, attachment
// display names and withDialog are not passed on.
bool XdgEmailArguments(const MailMessage& message, std::vector<std::string>& arguments)
{
    arguments.clear();
    std::vector<std::string> to;
    for (const MailRecipient& recipient : message.recipients) {
        // Skipped without an error; a message with no address left still yields arguments, and the
        // composer opens without a recipient.
        if (recipient.address.empty())
            continue;
        if (recipient.address.front() == '-')
            return false;
        // Any class other than CC and BCC counts as "To".
        if (recipient.recipClass == MAPI_CC)
            arguments.insert(arguments.end(), {"--cc", recipient.address});
        else if (recipient.recipClass == MAPI_BCC)
            arguments.insert(arguments.end(), {"--bcc", recipient.address});
        else
            to.push_back(recipient.address);
    }
    if (!message.subject.empty())
        arguments.insert(arguments.end(), {"--subject", message.subject});
    if (!message.noteText.empty())
        arguments.insert(arguments.end(), {"--body", message.noteText});
    for (const MailAttachment& attachment : message.attachments)
        arguments.insert(arguments.end(), {"--attach", attachment.path});
    arguments.insert(arguments.end(), to.begin(), to.end());
    return true;
}

}  // namespace zl
