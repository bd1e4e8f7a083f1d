#include "tests/engine/session_test.h"

#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/spin.h"
#include "tests/fixtures/vsftpd_server.h"

#include <gtest/gtest.h>

namespace zl::engine {
namespace {

using test::Group;
using test::Journal;
using test::TestCommand;

class RealServerTest : public test::SessionTest<> {
protected:
    // Logs on, then asks PWD and SYST, one command at a time.
    void LogOnAndAsk(unsigned port, const std::string& user, const std::string& password)
    {
        auto logon = std::make_unique<TestCommand>(session, "logon", journal, 1);
        test::LogsOn(*logon, port, user, password);
        auto pwd = std::make_unique<TestCommand>(session, "pwd", journal, 2);
        test::SendsLine(*pwd, "PWD");
        auto syst = std::make_unique<TestCommand>(session, "syst", journal, 3);
        test::SendsLine(*syst, "SYST");
        ASSERT_TRUE(
            session.AddGroup(GroupTag::Independent, Group(std::move(logon), std::move(pwd))));
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(syst))));
        session.StartNext();
        ASSERT_TRUE(zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }));
        EXPECT_TRUE(session.IsConnected());
        EXPECT_EQ(notify.freed,
                  (std::vector<std::pair<bool, Request>>{{false, 1}, {false, 2}, {false, 3}}));
        const Journal order = {"start logon", "start pwd", "start syst"};
        Journal starts;
        for (const std::string& entry : journal)
            if (entry.rfind("start ", 0) == 0)
                starts.push_back(entry);
        EXPECT_EQ(starts, order);
        EXPECT_NE(log.text.find("[4]USER " + user + "\r\n"), std::string::npos) << log.text;
        EXPECT_NE(log.text.find("[3]257 "), std::string::npos) << log.text;
        EXPECT_NE(log.text.find("[3]215 "), std::string::npos) << log.text;
        EXPECT_EQ(log.text.find(password), std::string::npos) << "password logged";
    }
};

TEST_F(RealServerTest, PyftpdlibAnonymousAndNamed)
{
    zl::test::PyFtpServer server;
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    LogOnAndAsk(server.Port(), "anonymous", "guest@example.com");
    // The checks compare the whole notify list and all starts, so entries left by the first logon
    // would fail the second.
    log.text.clear();
    notify.freed.clear();
    journal.clear();
    LogOnAndAsk(server.Port(), zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword);
}

TEST_F(RealServerTest, VsftpdAnonymous)
{
    zl::test::VsftpdServer server;
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    LogOnAndAsk(server.Port(), "anonymous", "guest@example.com");
}

}  // namespace
}  // namespace zl::engine
