// The item and folder commands on real servers: what they make and remove is checked on disk.

#include "engine/cdup_command.h"
#include "engine/cwd_command.h"
#include "engine/dele_command.h"
#include "engine/mkd_command.h"
#include "engine/pwd_command.h"
#include "engine/rmd_command.h"
#include "engine/site_command.h"
#include "engine/syst_command.h"

#include "tests/engine/command_script_test.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/vsftpd_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace zl::engine;
using zl::test::SpinUntil;

class CommandsRealServerTest : public zl::engine::test::CommandScriptTest {
protected:
    void LogOn(unsigned port, const std::string& user, const std::string& password)
    {
        auto logon = std::make_unique<zl::engine::test::TestCommand>(session, "logon", journal, 1);
        zl::engine::test::LogsOn(*logon, port, user, password);
        ASSERT_TRUE(Run(std::move(logon))) << log.text;
    }

    // In `folder` (a remote path from the root, and `local` its folder on disk): makes a folder,
    // changes into it, reads it back, leaves it, deletes a file and removes the folder.
    void MakeChangeRemove(const std::string& folder, const QString& local)
    {
        const std::string made = folder + "/new dir";
        EXPECT_TRUE(Run(std::make_unique<MkdCommand>(session, ItemList{made}))) << log.text;
        EXPECT_TRUE(QFileInfo(local + "/new dir").isDir());

        EXPECT_TRUE(Run(std::make_unique<CwdCommand>(session, made, 0, false, kNoRequest),
                        std::make_unique<PwdCommand>(session, true)))
            << log.text;
        EXPECT_EQ(*session.GetCurrentFolder(), made);
        EXPECT_EQ(notify.shownFolders.back(), made);
        EXPECT_TRUE(Run(std::make_unique<CdupCommand>(session),
                        std::make_unique<PwdCommand>(session, false)));
        EXPECT_EQ(*session.GetCurrentFolder(), folder.empty() ? "/" : folder);
        EXPECT_TRUE(Run(std::make_unique<CwdCommand>(session, made, 0, true, kNoRequest)));

        QFile file(local + "/new dir/old.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        // The missing one fails the command, the other is deleted all the same.
        EXPECT_FALSE(
            Run(std::make_unique<DeleCommand>(session, ItemList{"missing.txt", "old.txt"})));
        EXPECT_FALSE(file.exists());
        EXPECT_TRUE(Logged("[4]DELE old.txt\r\n[3]250 ")) << log.text;
        EXPECT_TRUE(Run(std::make_unique<CdupCommand>(session)));
        EXPECT_TRUE(Run(std::make_unique<RmdCommand>(session, ItemList{"new dir"})));
        EXPECT_FALSE(QFileInfo::exists(local + "/new dir"));

        // Gone now: the whole path is refused and reported.
        notify.failedFolders.clear();
        EXPECT_FALSE(Run(std::make_unique<CwdCommand>(session, made, 0, false, kNoRequest)));
        EXPECT_EQ(notify.failedFolders, std::vector<std::string>{made});
    }

    void SiteAndSyst()
    {
        log.text.clear();
        EXPECT_TRUE(Run(std::make_unique<SiteCommand>(session, "HELP", false, kNoRequest)));
        EXPECT_TRUE(Logged("[4]SITE HELP\r\n[3]")) << log.text;
        EXPECT_FALSE(Logged("[0]")) << log.text;
        EXPECT_TRUE(Run(std::make_unique<SystCommand>(session)));
        EXPECT_EQ(notify.systemNames, std::vector<std::string>{"UNIX"});
    }
};

TEST_F(CommandsRealServerTest, Pyftpdlib)
{
    zl::test::PyFtpServer server;
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    LogOn(server.Port(), zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword);
    MakeChangeRemove("", server.Root());
    SiteAndSyst();
}

TEST_F(CommandsRealServerTest, Vsftpd)
{
    zl::test::VsftpdServer server;
    server.AllowWrites();
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    LogOn(server.Port(), "anonymous", "guest@example.com");
    // The root is read only: nothing is made there.
    EXPECT_FALSE(Run(std::make_unique<MkdCommand>(session, ItemList{"/top"})));
    EXPECT_TRUE(Logged("[4]MKD /top\r\n[0]550 ")) << log.text;
    const std::string pub = std::string("/") + zl::test::VsftpdServer::kWritableFolder;
    MakeChangeRemove(pub, server.Root() + "/" + zl::test::VsftpdServer::kWritableFolder);
    SiteAndSyst();
}

}  // namespace
