#include "engine/commbase.h"
#include "engine/transfer_prompt.h"
#include "tests/engine/transfer_session.h"
#include "tests/fixtures/py_ftp_server.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include <functional>

namespace zl::engine {
namespace {

class ScriptedPrompt : public TransferPrompt {
public:
    std::vector<std::string> asked;
    // The answer to each question: a local path, or none for Cancel.
    std::function<std::optional<std::string>(const std::string& remote)> answer;

    bool AskDownloadName(std::string& name) override
    {
        // Recorded before the answer is known, so a cancelled name counts as asked too.
        asked.push_back(name);
        const std::optional<std::string> chosen = answer(name);
        if (chosen)
            name = *chosen;
        return chosen.has_value();
    }
    void ShowOpenFailure(const std::string&) override {}
};

class RetrievePromptTest : public test::TransferTestBase {
protected:
    void SetUp() override
    {
        TransferTestBase::SetUp();
        SetTransferPrompt(&prompt);
        QString error;
        ASSERT_TRUE(m_server.Start(&error)) << error.toStdString();
        notify.settings.passiveMode = true;
        ASSERT_TRUE(
            LogOn(m_server.Port(), zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword));
        for (const char* name : {"a.txt", "b.txt", "c.txt"})
            test::WriteFileBytes(m_server.Root().toStdString() + "/" + name, name);
    }
    void TearDown() override
    {
        SetTransferPrompt(nullptr);
        TransferTestBase::TearDown();
    }
    std::string Local(const std::string& name) const
    {
        return m_local.path().toStdString() + "/" + name;
    }
    int Ends() const
    {
        return static_cast<int>(std::count_if(notify.transfers.begin(), notify.transfers.end(),
                                              [](const auto& report) { return !report.begin; }));
    }

    ScriptedPrompt prompt;
    zl::test::PyFtpServer m_server;
    QTemporaryDir m_local;
};

TEST_F(RetrievePromptTest, CancelOfTheSecondNameEndsTheRetrieveFailedAfterTheFirstFile)
{
    prompt.answer = [&](const std::string& remote) -> std::optional<std::string> {
        if (remote == "b.txt")
            return std::nullopt;
        return Local("chosen-" + remote);
    };
    const CommBase::Queued retrieve = session.Retrieve(ItemList{"a.txt", "b.txt", "c.txt"},
                                                       std::nullopt, 3, 1);
    ASSERT_TRUE(retrieve.queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(notify.freed.back(), std::make_pair(true, Request{3}));
    EXPECT_EQ(prompt.asked, (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_EQ(test::ReadFileBytes(Local("chosen-a.txt")), "a.txt");
    EXPECT_EQ(notify.transfers.front().localName, Local("chosen-a.txt"));
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(log.text.find("RETR b.txt"), std::string::npos) << log.text;
}

// A cancel that reaches the retrieve while its prompt is open is applied when the prompt
// returns: the end of the transfer is reported once and the next group runs after it.
TEST_F(RetrievePromptTest, CancelDuringThePromptEndsTheTransferBeforeTheNextGroup)
{
    prompt.answer = [&](const std::string& remote) -> std::optional<std::string> {
        (void)session.CancelCurrent();
        return Local(remote);
    };
    ASSERT_TRUE(session.Retrieve(ItemList{"a.txt"}, std::nullopt, 4, 1).queued);
    const CommBase::Queued next = session.List(nullptr, 0, 5);
    EXPECT_TRUE(next.queued);
    EXPECT_FALSE(next.started);
    ASSERT_TRUE(WaitIdle());
    // The retrieve's end, then the listing's begin and end.
    std::vector<bool> begins;
    for (const auto& report : notify.transfers)
        begins.push_back(report.begin);
    EXPECT_EQ(begins, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(session.IsFileTransferRunning());
    EXPECT_EQ(log.text.find("RETR"), std::string::npos) << log.text;
    EXPECT_EQ(notify.freed,
              (std::vector<std::pair<bool, Request>>{{false, 0}, {true, 4}, {false, 5}}))
        << log.text;
    EXPECT_NE(notify.listing.find("a.txt"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(Local("a.txt")));
}

// A user who takes longer than the network time-out to choose the name (the dialog runs the
// event loop meanwhile) does not lose the session: in active mode the listening socket is
// owed a connection all along.
TEST_F(RetrievePromptTest, PromptLeftOpenPastTheTimeOutKeepsTheSession)
{
    notify.settings.passiveMode = false;
    notify.settings.networkTimeout = 1;
    prompt.answer = [&](const std::string& remote) -> std::optional<std::string> {
        QEventLoop dialog;
        QTimer::singleShot(1500, &dialog, &QEventLoop::quit);
        dialog.exec();
        return Local(remote);
    };
    ASSERT_TRUE(session.Retrieve(ItemList{"a.txt"}, std::nullopt, 3, 1).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(notify.freed.back(), std::make_pair(false, Request{3})) << log.text;
    EXPECT_EQ(log.text.find("no answer from the server"), std::string::npos) << log.text;
    EXPECT_EQ(test::ReadFileBytes(Local("a.txt")), "a.txt");
    EXPECT_TRUE(session.IsConnected());
}

}  // namespace
}  // namespace zl::engine
