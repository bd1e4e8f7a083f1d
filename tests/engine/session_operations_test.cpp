/*
 * Drives a session against a live FTP server and checks its operations by the log, by what notify
 * recorded and by the files on both sides. The fixture starts the server and fills in the
 * settings; a test then connects, queues operations and waits for idle before it looks at results.
 * A queued operation has only been accepted, so before WaitIdle just the returned Queued value can
 * be checked. In the log, [4] marks a command and [3] a server reply. Tests clear the log to keep
 * earlier traffic out of their searches.
 */
#include "engine/commbase.h"
#include "tests/engine/transfer_session.h"
#include "tests/fixtures/py_ftp_server.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>

namespace zl::engine {
namespace {

namespace fs = std::filesystem;

class SessionOperationsTest : public test::TransferTestBase {
protected:
    // The server must be up before its port can go into the settings. A fatal assertion here keeps
    // the test body from running, so no test connects to a server that did not start.
    void SetUp() override
    {
        TransferTestBase::SetUp();
        QString error;
        ASSERT_TRUE(m_server.Start(&error)) << error.toStdString();
        SiteSettings& s = notify.settings;
        s.port = static_cast<std::int32_t>(m_server.Port());
        s.anonymous = false;
        s.userName = zl::test::PyFtpServer::kUser;
        s.password.text = zl::test::PyFtpServer::kPassword;
        s.passiveMode = true;
        ASSERT_TRUE(m_local.isValid());
    }
    // Expects the connect to start at once because the queue is empty, then waits for the log-on
    // to finish. Settings such as initialFolder have to be set before this call.
    void ConnectAndWait()
    {
        const CommBase::Queued connect = session.Connect(true, true, false, kNoRequest);
        ASSERT_TRUE(connect.queued);
        ASSERT_TRUE(connect.started);
        ASSERT_TRUE(WaitIdle());
        ASSERT_TRUE(session.IsConnected()) << log.text;
    }
    std::string Root() const { return m_server.Root().toStdString(); }
    std::string Local(const std::string& name) const
    {
        return m_local.path().toStdString() + "/" + name;
    }
    // Overlapping matches count too, since the search resumes one character after each hit: "aa"
    // in "aaa" gives 2.
    std::size_t Count(const std::string& piece) const
    {
        std::size_t count = 0;
        for (std::size_t at = log.text.find(piece); at != std::string::npos;
             at = log.text.find(piece, at + 1))
            ++count;
        return count;
    }

    zl::test::PyFtpServer m_server;
    QTemporaryDir m_local;
};

TEST_F(SessionOperationsTest, ConnectAsksSystAndPwdAndTheCurrentFolderIsNotChangedTo)
{
    ConnectAndWait();
    EXPECT_NE(log.text.find("[4]SYST\r\n"), std::string::npos) << log.text;
    EXPECT_EQ(Count("[4]PWD\r\n"), 1u);
    ASSERT_NE(session.GetCurrentFolder(), nullptr);
    const std::string current = *session.GetCurrentFolder();

    // The session is in this folder already, so the change is turned down instead of being sent.
    EXPECT_FALSE(session.ChangeDir(&current, 0).queued);
    // Drops the log-on's lines, so the CWD search covers the listing alone.
    log.text.clear();
    ASSERT_TRUE(session.List(&current, 0, 3).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(log.text.find("CWD"), std::string::npos) << log.text;
    EXPECT_NE(log.text.find("[4]LIST\r\n"), std::string::npos) << log.text;
}

TEST_F(SessionOperationsTest, ConnectWithAnInitialFolderChangesToItAndShowsItAgain)
{
    fs::create_directories(Root() + "/start");
    notify.settings.initialFolder = "start";
    ConnectAndWait();
    EXPECT_NE(log.text.find("[4]CWD start\r\n"), std::string::npos) << log.text;
    // One PWD belongs to the log-on; the change to the initial folder adds the second.
    EXPECT_EQ(Count("[4]PWD\r\n"), 2u) << log.text;
    ASSERT_NE(session.GetCurrentFolder(), nullptr);
    EXPECT_EQ(*session.GetCurrentFolder(), "/start");
    EXPECT_TRUE(session.CdUp().queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(*session.GetCurrentFolder(), "/");
}

// A retrieve queued behind a running listing is queued, not failed, and both groups report
// when they leave the queue.
TEST_F(SessionOperationsTest, QueuedOperationsSayQueuedAndLeaveTheQueueOnce)
{
    ConnectAndWait();
    test::WriteFileBytes(Root() + "/one.txt", "one");
    // The comparison below is exact, so groups reported during the connect must go first.
    notify.groupsLeft.clear();
    const CommBase::Queued list = session.List(nullptr, 0, 4);
    const CommBase::Queued retrieve = session.Retrieve(ItemList{"one.txt"},
                                                       ItemList{Local("one.txt")}, 5, 0);
    // The server has no none.txt, so this is the group expected with true, the mark of a failure.
    const CommBase::Queued missing = session.Retrieve(ItemList{"none.txt"},
                                                      ItemList{Local("none.txt")}, 6, 0);
    EXPECT_TRUE(list.queued && list.started);
    EXPECT_TRUE(retrieve.queued);
    EXPECT_FALSE(retrieve.started);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(notify.groupsLeft,
              (std::vector<std::pair<int, bool>>{
                  {list.groupId, false}, {retrieve.groupId, false}, {missing.groupId, true}}));
    EXPECT_EQ(test::ReadFileBytes(Local("one.txt")), "one");
}

// Goes one level deep: alpha/sub is neither made nor entered. An empty folder still gets its MKD,
// as beta shows, and the trailing slash of "beta/" does not cost it its name.
TEST_F(SessionOperationsTest, SendTreeMakesEachFolderAndStoresOnlyItsOwnFiles)
{
    ConnectAndWait();
    fs::create_directories(Local("alpha/sub"));
    fs::create_directories(Local("beta"));
    test::WriteFileBytes(Local("alpha/a1.bin"), test::PatternBytes(70000, 5));
    test::WriteFileBytes(Local("alpha/a2.txt"), "second");
    test::WriteFileBytes(Local("alpha/sub/inner.txt"), "not sent");
    // Not a file to send either, and nothing to wait for.
    ASSERT_EQ(::mkfifo(Local("alpha/pipe").c_str(), 0600), 0);
    // alpha is there already: its MKD is refused, its files still go.
    fs::create_directories(Root() + "/alpha");

    log.text.clear();
    const CommBase::Queued tree = session.SendTree(ItemList{Local("alpha"), Local("beta/")},
                                                   nullptr, true, '/', 7);
    ASSERT_TRUE(tree.queued);
    ASSERT_TRUE(WaitIdle());
    // The request ends with false although MKD alpha was refused, so a 550 for an existing folder
    // does not fail the whole tree.
    EXPECT_EQ(notify.freed.back(), std::make_pair(false, Request{7})) << log.text;
    EXPECT_NE(log.text.find("[4]MKD alpha\r\n[3]550 "), std::string::npos) << log.text;
    // Compared inside EXPECT_TRUE, so a mismatch does not print 70000 bytes.
    EXPECT_TRUE(test::ReadFileBytes(Root() + "/alpha/a1.bin") == test::PatternBytes(70000, 5));
    EXPECT_EQ(test::ReadFileBytes(Root() + "/alpha/a2.txt"), "second");
    EXPECT_FALSE(fs::exists(Root() + "/alpha/sub"));
    EXPECT_FALSE(fs::exists(Root() + "/alpha/pipe"));
    EXPECT_TRUE(fs::is_directory(Root() + "/beta"));
    EXPECT_NE(log.text.find("[4]LIST\r\n"), std::string::npos);
}

TEST_F(SessionOperationsTest, SendWithRefreshStoresListsAndShowsTheFolderTwice)
{
    ConnectAndWait();
    test::WriteFileBytes(Local("sent.txt"), "sent");
    // Without this, the 257 reply to the log-on's PWD would be counted as well.
    log.text.clear();
    ASSERT_TRUE(session.Send(ItemList{Local("sent.txt")}, nullptr, true, 8).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(test::ReadFileBytes(Root() + "/sent.txt"), "sent");
    EXPECT_NE(notify.listing.find("sent.txt"), std::string::npos);
    EXPECT_EQ(Count("[3]257 "), 2u) << log.text;
}

TEST_F(SessionOperationsTest, MakeDeleteRemoveAndSite)
{
    ConnectAndWait();
    test::WriteFileBytes(Root() + "/old.txt", "old");
    EXPECT_TRUE(session.MakeDir("made", true, 9).queued);
    EXPECT_TRUE(session.DeleteFiles(ItemList{"old.txt"}, nullptr, true, 10).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(fs::is_directory(Root() + "/made"));
    EXPECT_FALSE(fs::exists(Root() + "/old.txt"));
    // A listing taken before the delete would still name old.txt, so this text must be from after
    // it.
    EXPECT_EQ(notify.listing.find("old.txt"), std::string::npos) << notify.listing;
    EXPECT_NE(notify.listing.find("made"), std::string::npos) << notify.listing;

    EXPECT_TRUE(session.RemoveDirs(ItemList{"made"}, nullptr, false, kNoRequest).queued);
    EXPECT_TRUE(session.Site("HELP", false, kNoRequest).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(fs::exists(Root() + "/made"));
    EXPECT_NE(log.text.find("[4]SITE HELP\r\n"), std::string::npos) << log.text;
}

// The path is made prefix by prefix: a, a/b, a/b/c. The double slash adds no empty step, and a
// path of slashes alone leaves nothing to make, so it is not queued.
TEST_F(SessionOperationsTest, AFolderPathMakesEachMissingFolderAlongIt)
{
    ConnectAndWait();
    fs::create_directory(Root() + "/a");
    log.text.clear();
    // "a" is there already: its refusal stops nothing.
    ASSERT_TRUE(session.MakeDirPath("a/b//c", nullptr, false, kNoRequest).queued);
    ASSERT_TRUE(WaitIdle());
    EXPECT_TRUE(fs::is_directory(Root() + "/a/b/c")) << log.text;
    EXPECT_NE(log.text.find("[4]MKD a/b\r\n"), std::string::npos) << log.text;
    EXPECT_FALSE(session.MakeDirPath("//", nullptr, false, kNoRequest).queued);
}

// Slash and backslash both separate components, and a trailing slash is ignored: "dir/sub/" gives
// "sub". One path without a usable name, such as "dir/..", voids the whole list, so "ok" is not
// returned either.
TEST(MakeRemoteNames, LastComponentOfEveryPath)
{
    const std::optional<ItemList> names = CommBase::MakeRemoteNames(
        ItemList{"/home/u/a.txt", "b", "dir/sub/", "C:\\x\\y.doc"});
    ASSERT_TRUE(names);
    EXPECT_EQ(*names->GetAt(0), "a.txt");
    EXPECT_EQ(*names->GetAt(1), "b");
    EXPECT_EQ(*names->GetAt(2), "sub");
    EXPECT_EQ(*names->GetAt(3), "y.doc");
    EXPECT_FALSE(CommBase::MakeRemoteNames(ItemList{"ok", "dir/.."}));
}

}  // namespace
}  // namespace zl::engine
