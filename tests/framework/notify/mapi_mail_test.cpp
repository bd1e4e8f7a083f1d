/*
 * Runs mail sessions against a fake provider and checks what the user is told, what reaches the
 * provider and how a message becomes an xdg-email command line. A session logs on when it is
 * constructed, sends through the provider, and logs off when it is destroyed. The fake sets the
 * result of the logon and the send separately, so a table can pair them freely. The command line
 * test calls the argument builder alone and starts no program.
 */
#include "framework/mail/mapi_mail.h"
#include "platform/ui/controls/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zl;
using namespace zl::fw;

namespace {

using Strings = std::vector<std::string>;

// Puts itself in place as the provider on construction and restores the previous one on
// destruction. Declare it before the session that uses it: locals are destroyed in reverse order,
// so the session can still log off through the fake.
class FakeMail : public MailProvider {
public:
    FakeMail() : m_previous(setMailProvider(this)) {}
    ~FakeMail() override { setMailProvider(m_previous); }
    bool Available() override { return available; }
    MailResult LogOn() override { return logOn; }
    void LogOff() override { ++logOffs; }
    MailResult Send(const MailMessage& message) override
    {
        sent.push_back(message);
        return send;
    }

    bool available = true;
    MailResult logOn = MailResult::Success;
    MailResult send = MailResult::Success;
    int logOffs = 0;
    std::vector<MailMessage> sent;

private:
    MailProvider* m_previous;
};

struct ResultRow {
    const char* name;
    bool available;
    MailResult logOn;
    MailResult send;
    // True when the session's constructor leaves no error; a session that has one is not asked to
    // send.
    bool usable;
    bool sent;
    const char* message;  // the box shown, "" for none
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure output,
// not the raw bytes of the struct.
void PrintTo(const ResultRow& row, std::ostream* out)
{
    *out << row.name;
}

class MailResults : public testing::TestWithParam<ResultRow> {};

TEST_P(MailResults, SessionAndSendReportAsTheUserNeeds)
{
    const ResultRow& row = GetParam();
    FakeMail mail;
    mail.available = row.available;
    mail.logOn = row.logOn;
    mail.send = row.send;
    zl::test::FakeMessageBoxes boxes;
    if (*row.message)
        boxes.Expect(row.message, zl::ui::IDOK);
    {
        // The inner block ends the session before logOffs is read. One log-off is expected for a
        // usable session, even when its send failed, and none when the logon never succeeded or no
        // provider was available.
        CMapiMail session;
        EXPECT_EQ(!session.GetError(), row.usable);
        if (!session.GetError()) {
            session.AddAttachment("site.ftp", "/tmp/afx1234.TMP");
            EXPECT_EQ(session.Send("Site", "", true), row.sent);
        }
    }
    EXPECT_TRUE(boxes.AllUsed());
    EXPECT_EQ(mail.logOffs, row.usable ? 1 : 0);
}

// A cancel by the user is not an error: UserAbort from the logon still leaves a usable session,
// and UserAbort from the send counts as sent, both without a box. LoginFailure out of the send
// shows the logon message, not the general send message.
INSTANTIATE_TEST_SUITE_P(
    Mail, MailResults,
    testing::Values(ResultRow{"Sent", true, MailResult::Success, MailResult::Success, true, true,
                              ""},
                    ResultRow{"CancelledSend", true, MailResult::Success, MailResult::UserAbort,
                              true, true, ""},
                    ResultRow{"CancelledLogOnStillSends", true, MailResult::UserAbort,
                              MailResult::Success, true, true, ""},
                    ResultRow{"LogOnFailureInsideTheSend", true, MailResult::Success,
                              MailResult::LoginFailure, true, false, "Mail logon lailed"},
                    ResultRow{"FailedSend", true, MailResult::Success, MailResult::Failure, true,
                              false, "Unable to send mail message."},
                    ResultRow{"FailedLogOn", true, MailResult::Failure, MailResult::Success, false,
                              false, "Mail logon lailed"},
                    ResultRow{"NoMailProgram", false, MailResult::Success, MailResult::Success,
                              false, false, "Unable to load mail system support."}),
    [](const testing::TestParamInfo<ResultRow>& info) { return std::string(info.param.name); });

TEST(Mail, MessageCarriesAttachmentsAndRecipients)
{
    FakeMail mail;
    CMapiMail session;
    EXPECT_FALSE(session.HasRecipients());
    session.AddRecipient("Ann", "ann@example.org", MAPI_TO);
    session.AddRecipient("Bob", "bob@example.org", MAPI_CC);
    session.AddAttachment("My Site.ftp", "/tmp/afxA1.TMP");
    std::string name, address;
    unsigned long recipClass = 0;
    // Recipients are indexed from 0, so 1 is Bob, and 2 is past the end of a list of two and
    // returns false.
    EXPECT_TRUE(session.GetRecipient(1, &name, &address, &recipClass));
    EXPECT_EQ(name + " " + address + " " + std::to_string(recipClass), "Bob bob@example.org 2");
    EXPECT_FALSE(session.GetRecipient(2, &name, &address, &recipClass));
    EXPECT_TRUE(session.Send("Subject", "Note", true));
    ASSERT_EQ(mail.sent.size(), 1u);
    EXPECT_EQ(mail.sent[0].attachments.size(), 1u);
    EXPECT_EQ(mail.sent[0].attachments[0].path, "/tmp/afxA1.TMP");
    EXPECT_EQ(mail.sent[0].recipients.size(), 2u);
}

TEST(Mail, XdgEmailGetsEveryTextAsOneArgument)
{
    MailMessage message;
    message.subject = "My site; rm -rf ~";
    message.noteText = "--help";
    message.recipients = {{"Ann", "ann@example.org", MAPI_TO},
                          {"Bob", "bob@example.org", MAPI_CC},
                          {"Cy", "cy@example.org", MAPI_BCC}};
    message.attachments = {{"site.ftp", "/tmp/afx 12.TMP"}};
    Strings arguments;
    ASSERT_TRUE(XdgEmailArguments(message, arguments));
    // To addresses come last, without an option, while Cc, Bcc, subject, body and attachment
    // follow theirs. The semicolon in the subject and the space in the path split nothing, and
    // "--help" is merely the value of --body. Display names are left out.
    EXPECT_EQ(arguments, (Strings{"--cc", "bob@example.org", "--bcc", "cy@example.org", "--subject",
                                  "My site; rm -rf ~", "--body", "--help", "--attach",
                                  "/tmp/afx 12.TMP", "ann@example.org"}));

    // A To address has no option before it, so one that starts with dashes would be read as an
    // option itself; the whole message is refused.
    message.recipients = {{"Eve", "--utf8", MAPI_TO}};
    EXPECT_FALSE(XdgEmailArguments(message, arguments));
}

}  // namespace
