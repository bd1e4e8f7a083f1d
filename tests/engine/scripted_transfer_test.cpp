/*
 * Runs whole transfers with a scripted control connection and a separate data port, and checks the
 * local file, the data socket, the notifications and the log when one side fails, stalls or
 * finishes out of order. The data port is built first because its number goes into the server's
 * 227 reply; then come the server, the logon and a Retrieve, Store or List whose result is known
 * when the call returns. Pauses in the scripts fix the order of events on the two connections,
 * which TCP itself does not. Where a data thread loops on a flag, the test must set that flag
 * before the port is destroyed, because the destructor waits for the thread.
 */
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/list_command.h"
#include "tests/engine/transfer_session.h"
#include "tests/fixtures/ftp_probe.h"
#include "tests/fixtures/held_port.h"
#include "tests/fixtures/scripted_ftp_server.h"

#include <QLoggingCategory>
#include <QTemporaryDir>

#include <atomic>
#include <filesystem>
#include <functional>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <thread>

namespace zl::engine {
namespace {

using Server = zl::test::ScriptedFtpServer;
namespace fs = std::filesystem;

// A passive data port on 127.0.0.1 that plays `serve` on the one connection it accepts.
class DataPort {
public:
    // The port listens before the thread starts and before the constructor returns, so a client
    // may connect at once: until accept is reached the connection waits in the backlog.
    explicit DataPort(std::function<void(int fd)> serve)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port in the address is zero, so the kernel picks a free one, and getsockname reads
        // back which. If a step fails, m_port stays 0.
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(m_listener, 1) == 0 &&
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            m_port = ntohs(address.sin_port);
        // The thread serves a single client and then closes the connection. That close is the end
        // of the data as the session sees it, so serve decides by the time it returns when the
        // transfer's data ends.
        m_thread = std::thread([this, serve] {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
                return;
            serve(fd);
            ::close(fd);
        });
    }
    // On Linux, shutting down the listener wakes a thread still blocked in accept, as when the
    // session never connected. The descriptor is closed only after the join, so that its number
    // cannot be reused while the thread still uses it.
    ~DataPort()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        // Blocks until serve has returned, so a serve that loops needs a way out by now.
        m_thread.join();
        ::close(m_listener);
    }
    // The port is sent as two decimal bytes, high one first. Port 50000 gives 195 and 80, since
    // 195 * 256 + 80 = 50000.
    [[nodiscard]] std::string PasvReply() const
    {
        return "227 Entering Passive Mode (127,0,0,1," + std::to_string(m_port >> 8) + "," +
               std::to_string(m_port & 0xFF) + ").\r\n";
    }

private:
    int m_listener = -1;
    unsigned m_port = 0;
    std::thread m_thread;
};

// Sends part of a file, then resets the connection.
void sendPartAndReset(int fd)
{
    // 65536 bytes, well short of the 1000000 that the 150 reply announces. The sleep after the
    // send gives the client time to read them, since a reset can discard data that has not been
    // read yet.
    const std::string part(64 * 1024, 'p');
    (void)::send(fd, part.data(), part.size(), MSG_NOSIGNAL);
    ::usleep(100 * 1000);
    // Lingering switched on with a time of zero turns the close that DataPort does next into a
    // reset instead of an orderly end.
    const linger hard{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
}

class ScriptedTransferTest : public test::TransferTestBase {
protected:
    // Expects that the caller wrote "the old file" to path, in a folder that holds nothing else.
    void ExpectFailedTransferLeftNothing(const std::string& path)
    {
        EXPECT_EQ(test::ReadFileBytes(path), "the old file");
        // One entry means that only the old file is there; a partial file left beside it would
        // make two.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fs::path(path).parent_path()),
                                std::filesystem::directory_iterator()),
                  1);
        EXPECT_EQ(session.GetDataSocket(), nullptr);
        EXPECT_FALSE(session.IsFileTransferRunning());
        ASSERT_FALSE(notify.transfers.empty());
        // The last report is an end, so a transfer that was announced as begun does not stay open
        // in the window.
        EXPECT_FALSE(notify.transfers.back().begin);
    }
};

TEST_F(ScriptedTransferTest, ResetMidFileFailsKeepsTheOldFileAndTheSessionGoesOn)
{
    DataPort data(sendPartAndReset);
    // The reset comes about 100 ms after the data connection is accepted and the 426 about 400 ms
    // after the 150, so the data fails first. The retrieve still has to wait for the 426: if it
    // ended without it, the PWD below would be given the wrong reply.
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                   Server::Send("230 in\r\n"), Server::Expect("TYPE I"),
                   Server::Send("200 binary\r\n"), Server::Expect("PASV"),
                   Server::Send(data.PasvReply()), Server::Expect("RETR file.bin"),
                   Server::Send("150 Opening data connection for file.bin (1000000 bytes).\r\n"),
                   Server::Pause(400), Server::Send("426 Connection closed; transfer aborted.\r\n"),
                   Server::Expect("PWD"), Server::Send("257 \"/\" is the current folder\r\n")});
    notify.settings.passiveMode = true;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    const std::string path = local.path().toStdString() + "/file.bin";
    test::WriteFileBytes(path, "the old file");

    EXPECT_FALSE(Retrieve("file.bin", path)) << log.text;
    ExpectFailedTransferLeftNothing(path);

    EXPECT_TRUE(SendLine("PWD")) << log.text;
    EXPECT_TRUE(server.Finish().empty());
    EXPECT_NE(log.text.find("[3]426 "), std::string::npos) << log.text;
}

// Puts the greeting and the anonymous logon before the steps of a test. LogOn called with only a
// port has to produce this exchange.
std::vector<Server::Step> loggedOn(std::vector<Server::Step> then)
{
    std::vector<Server::Step> steps = {Server::Send("220 ready\r\n"),
                                       Server::Expect("USER anonymous"),
                                       Server::Send("230 in\r\n")};
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

// The listing ends once, after the second of its end reply and its data close, whichever
// comes first; an empty one is a single delivery flagged first and end.
TEST_F(ScriptedTransferTest, ListingEndsAfterBothTheReplyAndTheCloseInEitherOrder)
{
    for (const bool replyFirst : {true, false}) {
        SCOPED_TRACE(replyFirst ? "226 first" : "close first");
        // One side is held back by 300 ms in each round: the close when the reply should come
        // first, the reply when the close should.
        DataPort data([replyFirst](int) { ::usleep(replyFirst ? 300 * 1000 : 0); });
        Server server(loggedOn(
            {Server::Expect("PASV"), Server::Send(data.PasvReply()), Server::Expect("LIST"),
             Server::Send("150 Here comes the listing.\r\n"), Server::Pause(replyFirst ? 0 : 300),
             Server::Send("226 Directory send OK.\r\n")}));
        notify.settings.passiveMode = true;
        ASSERT_TRUE(LogOn(server.Port())) << log.text;
        EXPECT_TRUE(List()) << log.text;
        EXPECT_NE(log.text.find("[3]226 "), std::string::npos) << "ended before its reply";
        // A single entry with both flags set, so the empty listing was delivered once and not as a
        // start followed by an end.
        EXPECT_EQ(notify.listingFlags, std::vector<std::uint32_t>{kListingFirst | kListingEnd});
        EXPECT_EQ(
            std::count(notify.freed.begin(), notify.freed.end(), std::make_pair(false, Request{7})),
            1);
        EXPECT_TRUE(server.Finish().empty());
        // The count above looks at all the entries, so those of this round may not carry over into
        // the next.
        notify.freed.clear();
    }
}

// The type option goes out with the type; the size of the 150 reply reaches the window, at the
// start or, when the data connection was reported before the reply was read, with the progress.
TEST_F(ScriptedTransferTest, AsciiTypeWithItsOptionAndTheAnnouncedSize)
{
    // Six bytes travel, but the file holds four once each \r\n has become \n. The total checked
    // below is therefore the announced 6 and not the size on disk.
    DataPort data([](int fd) { (void)::send(fd, "a\r\nb\r\n", 6, MSG_NOSIGNAL); });
    Server server(
        loggedOn({Server::Expect("TYPE A N"), Server::Send("200 ascii\r\n"), Server::Expect("PASV"),
                  Server::Send(data.PasvReply()), Server::Expect("RETR t.txt"),
                  Server::Send("150 Opening ASCII mode data connection for t.txt (6 bytes).\r\n"),
                  Server::Pause(200), Server::Send("226 done\r\n")}));
    notify.settings.passiveMode = true;
    notify.settings.transferType = SiteSettings::transferAscii;
    notify.settings.typeOption = "N";
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    const std::string path = local.path().toStdString() + "/t.txt";
    ASSERT_TRUE(Retrieve("t.txt", path)) << log.text;
    EXPECT_EQ(test::ReadFileBytes(path), "a\nb\n");
    ASSERT_FALSE(notify.transfers.empty());
    EXPECT_TRUE(notify.transfers.front().begin);
    // Taking the larger value accepts the size from either report, so the check does not depend on
    // which connection was handled first.
    EXPECT_EQ(std::max(notify.transfers.front().size, notify.lastTotal), 6);
    EXPECT_TRUE(server.Finish().empty());
}

// Nothing listens where the first 227 points: that retrieve fails, says why and where (the
// refusal of a loopback connect comes long before the server's 425), leaves no data socket
// behind, and the next one gets its file.
TEST_F(ScriptedTransferTest, RefusedPassiveConnectFailsAndTheNextTransferWorks)
{
    const zl::test::HeldLoopbackPort held;  // bound but not listening: a connect is refused
    const unsigned closed = held.Port();
    DataPort data([](int fd) { (void)::send(fd, "hello", 5, MSG_NOSIGNAL); });
    Server server(
        {Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
         Server::Send("230 in\r\n"), Server::Expect("TYPE I"), Server::Send("200 binary\r\n"),
         Server::Expect("PASV"),
         Server::Send("227 Entering Passive Mode (127,0,0,1," + std::to_string(closed >> 8) + "," +
                      std::to_string(closed & 0xFF) + ").\r\n"),
         Server::Expect("RETR gone.bin"), Server::Pause(300),
         Server::Send("425 Can't open data connection.\r\n"), Server::Expect("TYPE I"),
         Server::Send("200 binary\r\n"), Server::Expect("PASV"), Server::Send(data.PasvReply()),
         Server::Expect("RETR here.bin"), Server::Send("150 Opening data connection.\r\n"),
         Server::Pause(300), Server::Send("226 Transfer complete.\r\n")});
    notify.settings.passiveMode = true;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    EXPECT_FALSE(Retrieve("gone.bin", local.path().toStdString() + "/gone.bin")) << log.text;
    // The log gives the Winsock number 10061 for the refusal, where Linux itself uses 111.
    EXPECT_NE(log.text.find("[0]Log: data connection failed: Connection refused (127.0.0.1:" +
                            std::to_string(closed) + "), error 10061\r\n"),
              std::string::npos)
        << log.text;
    EXPECT_EQ(session.GetDataSocket(), nullptr);
    ASSERT_TRUE(Retrieve("here.bin", local.path().toStdString() + "/here.bin")) << log.text;
    EXPECT_EQ(test::ReadFileBytes(local.path().toStdString() + "/here.bin"), "hello");
    // The failed retrieve may not leave even an empty file under the name asked for.
    EXPECT_FALSE(fs::exists(local.path().toStdString() + "/gone.bin"));
    EXPECT_TRUE(server.Finish().empty());
}

// The server's side of a store goes away mid-file: the store fails and the program lives on
// (no SIGPIPE), and the session is usable.
TEST_F(ScriptedTransferTest, StoreToAConnectionThatResetsFails)
{
    DataPort data([](int fd) {
        // Waiting for the full 1000 bytes makes sure that the store is under way before the reset
        // is sent.
        char buffer[1000];
        (void)::recv(fd, buffer, sizeof buffer, MSG_WAITALL);
        const linger hard{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    });
    Server server(
        loggedOn({Server::Expect("TYPE I"), Server::Send("200 binary\r\n"), Server::Expect("PASV"),
                  Server::Send(data.PasvReply()), Server::Expect("STOR up.bin"),
                  Server::Send("150 Ok to send data.\r\n"), Server::Pause(400),
                  Server::Send("426 Failure reading network stream.\r\n"), Server::Expect("PWD"),
                  Server::Send("257 \"/\"\r\n")}));
    notify.settings.passiveMode = true;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    const std::string path = local.path().toStdString() + "/up.bin";
    // Of these 8 MiB the server reads 1000 bytes, so nearly the whole file is still unread when
    // the reset comes.
    test::WriteFileBytes(path, test::PatternBytes(8 * 1024 * 1024, 9));
    EXPECT_FALSE(Store(path, "up.bin")) << log.text;
    EXPECT_EQ(session.GetDataSocket(), nullptr);
    EXPECT_FALSE(session.IsFileTransferRunning());
    EXPECT_TRUE(SendLine("PWD")) << log.text;
    EXPECT_TRUE(server.Finish().empty());
}

// A local file that cannot be read (a folder, one that is gone) fails the store before its
// STOR goes out: the server has no chance to replace its file with an empty one.
TEST_F(ScriptedTransferTest, UnreadableLocalFileSendsNoStor)
{
    QTemporaryDir local;
    for (const std::string& path :
         {local.path().toStdString(), local.path().toStdString() + "/gone"}) {
        SCOPED_TRACE(path);
        DataPort data([](int) {});
        // NOOP is the next line the server expects after its 227, so a STOR would break the script
        // and show up in Finish. TYPE and PASV may go out, since neither touches the server's
        // file.
        Server server(loggedOn({Server::Expect("TYPE I"), Server::Send("200 binary\r\n"),
                                Server::Expect("PASV"), Server::Send(data.PasvReply()),
                                Server::Expect("NOOP"), Server::Send("200 here\r\n")}));
        notify.settings.passiveMode = true;
        ASSERT_TRUE(LogOn(server.Port())) << log.text;
        EXPECT_FALSE(Store(path, "kept.bin")) << log.text;
        EXPECT_NE(log.text.find("Error opening file " + path + " for reading."), std::string::npos)
            << log.text;
        EXPECT_FALSE(session.IsFileTransferRunning());
        EXPECT_TRUE(SendLine("NOOP")) << log.text;
        EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    }
}

// A server that stops sending on both connections: the network time-out ends the transfer.
TEST_F(ScriptedTransferTest, StalledTransferTimesOutAndEndsTheTransfer)
{
    // Declared before the data port, so the flag outlives the thread that reads it.
    std::atomic<bool> release{false};
    DataPort data([&](int fd) {
        (void)::send(fd, "some", 4, MSG_NOSIGNAL);
        while (!release)
            ::usleep(10 * 1000);
    });
    // The script ends with the 150, so nothing more comes on the control connection while the data
    // thread also stays silent after four bytes.
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                   Server::Send("230 in\r\n"), Server::Expect("TYPE I"),
                   Server::Send("200 binary\r\n"), Server::Expect("PASV"),
                   Server::Send(data.PasvReply()), Server::Expect("RETR file.bin"),
                   Server::Send("150 Opening data connection.\r\n")});
    notify.settings.passiveMode = true;
    // The time-out is in seconds.
    notify.settings.networkTimeout = 1;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    const std::string path = local.path().toStdString() + "/file.bin";
    test::WriteFileBytes(path, "the old file");
    EXPECT_FALSE(Retrieve("file.bin", path)) << log.text;
    // Lets the data thread leave its loop; without this the join in DataPort's destructor would
    // never return.
    release = true;
    EXPECT_NE(log.text.find("no answer from the server"), std::string::npos) << log.text;
    ExpectFailedTransferLeftNothing(path);
}

// The server drops the control connection while the file comes, the data connection still
// open: the transfer ends at once, as failed, with its data connection and partial file gone.
TEST_F(ScriptedTransferTest, ControlConnectionLostMidFileEndsTheTransfer)
{
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        std::atomic<bool> release{false};
        DataPort data([&](int fd) {
            (void)::send(fd, "some", 4, MSG_NOSIGNAL);
            while (!release)
                ::usleep(10 * 1000);
        });
        // The 200 ms pause lets the first bytes of the file arrive before the control connection
        // goes, so that the loss falls in the middle of the transfer.
        Server server(loggedOn({Server::Expect("TYPE I"), Server::Send("200 binary\r\n"),
                                Server::Expect("PASV"), Server::Send(data.PasvReply()),
                                Server::Expect("RETR file.bin"),
                                Server::Send("150 Opening data connection.\r\n"),
                                Server::Pause(200), reset ? Server::Reset() : Server::Close()}));
        notify.settings.passiveMode = true;
        ASSERT_TRUE(LogOn(server.Port())) << log.text;
        QTemporaryDir local;
        const std::string path = local.path().toStdString() + "/file.bin";
        test::WriteFileBytes(path, "the old file");
        EXPECT_FALSE(Retrieve("file.bin", path)) << log.text;
        release = true;
        EXPECT_FALSE(session.IsConnected());
        ExpectFailedTransferLeftNothing(path);
    }
}

// A server that goes on sending after the abort: whether it never answers the abort or
// answers it and still sends, the transfer ends in bounded time, failed.
TEST_F(ScriptedTransferTest, AbortedTransferOfAServerThatGoesOnSendingEnds)
{
    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "abort answered" : "abort not answered");
        std::atomic<bool> release{false};
        DataPort data([&](int fd) {
            const std::string line = "-rw-r--r-- 1 u g 10 Jan 1 2020 file\r\n";
            // One line goes out about every millisecond, so the data connection is never quiet.
            // The loop ends when the test releases it or when the send fails because the session
            // has closed its end.
            while (!release && ::send(fd, line.data(), line.size(), MSG_NOSIGNAL) > 0)
                ::usleep(1000);
        });
        std::vector<Server::Step> steps = {Server::Expect("PASV"), Server::Send(data.PasvReply()),
                                           Server::Expect("LIST"),
                                           Server::Send("150 Here comes the listing.\r\n")};
        // Without these steps the script stops at the 150 and the ABOR gets no reply at all.
        if (answers)
            steps.insert(steps.end(),
                         {Server::Pause(300), Server::Send("426 aborted\r\n226 abort done\r\n")});
        Server server(loggedOn(steps));
        notify.settings.passiveMode = true;
        notify.settings.networkTimeout = 1;
        ASSERT_TRUE(LogOn(server.Port())) << log.text;
        // Returning true asks for the abort, here as soon as any byte has arrived.
        notify.onProgress = [](std::int64_t done) { return done > 0; };
        // The checks below must find only what this round's listing wrote.
        log.text.clear();
        EXPECT_FALSE(List());
        release = true;
        EXPECT_NE(log.text.find("[4]ABOR\r\n"), std::string::npos) << log.text;
        // The time-out has to end the transfer exactly when the abort goes unanswered, even though
        // data keeps arriving. When the abort is answered, the transfer must end without it.
        EXPECT_EQ(log.text.find("no answer from the server") != std::string::npos, !answers)
            << log.text;
        EXPECT_EQ(session.GetDataSocket(), nullptr);
        // The fixture is shared by both rounds, so the callback may not stay set for the next
        // logon.
        notify.onProgress = nullptr;
    }
}

// Qt takes a plain function pointer as message handler, which can carry no state of its own, so
// what it collects lives at file level.
std::vector<std::string> g_stepLines;
// Atomic because the handler sets it while the data port's thread polls it.
std::atomic<bool> g_itemFailed{false};

// Keeps the debug lines of the step category and drops all other messages while it is installed.
// The step from moving to draining is the sign that the listing has failed, and it releases the
// data thread.
void keepStepLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg || std::string_view(context.category) != "zl.engine.steps")
        return;
    g_stepLines.push_back(message.toStdString());
    if (g_stepLines.back() == "moving -> draining")
        g_itemFailed = true;
}

// An item that fails while its bytes move still ends through the close of its data connection,
// and each change of its step is one trace line.
TEST_F(ScriptedTransferTest, ListingFailedWhileItsDataMovesDrainsAndTracesItsSteps)
{
    g_itemFailed = false;
    // The data connection closes only once the failure is in.
    DataPort data([](int fd) {
        const std::string line = "-rw-r--r-- 1 u g 10 Jan 1 2020 file\r\n";
        (void)::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
        // Gives up after 10000 waits of a millisecond, roughly ten seconds, so the test still ends
        // if the expected step never comes.
        for (int waited = 0; !g_itemFailed && waited < 10000; ++waited)
            ::usleep(1000);
    });
    // The 426 follows the 150 by 100 ms, by which time the listing line has been sent and the item
    // is moving data.
    Server server(loggedOn({Server::Expect("PASV"), Server::Send(data.PasvReply()),
                            Server::Expect("LIST"), Server::Send("150 Here comes the listing.\r\n"),
                            Server::Pause(100), Server::Send("426 Connection closed.\r\n")}));
    notify.settings.passiveMode = true;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QLoggingCategory::setFilterRules("zl.engine.steps.debug=true");
    g_stepLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepStepLine);
    const bool listed = List();
    // The old handler and the filter rules are put back before the checks, so that a failing check
    // does not leave them changed for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules({});
    // If the step was never traced, this spares the destructor the rest of the ten-second wait.
    g_itemFailed = true;
    EXPECT_FALSE(listed) << log.text;
    // The failure does not lead straight to the end: the item drains until its data connection has
    // closed, and only then goes through ending to ended.
    EXPECT_EQ(g_stepLines, (std::vector<std::string>{"setting up -> verb sent",
                                                     "verb sent -> moving", "moving -> draining",
                                                     "draining -> ending", "ending -> ended"}))
        << log.text;
    EXPECT_NE(log.text.find("Data socket closed"), std::string::npos) << log.text;
    EXPECT_EQ(session.GetDataSocket(), nullptr);
}

// A folder where the file should go is refused before the RETR goes out, not after the file
// has come.
TEST_F(ScriptedTransferTest, RetrieveOntoAFolderAsksForNothing)
{
    DataPort data([](int) {});
    // As the server expects NOOP right after the 227, a RETR sent in between would be reported by
    // Finish.
    Server server(loggedOn({Server::Expect("TYPE I"), Server::Send("200 binary\r\n"),
                            Server::Expect("PASV"), Server::Send(data.PasvReply()),
                            Server::Expect("NOOP"), Server::Send("200 here\r\n")}));
    notify.settings.passiveMode = true;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    EXPECT_FALSE(Retrieve("file.bin", local.path().toStdString())) << log.text;
    EXPECT_NE(log.text.find(" is a folder; nothing retrieved\r\n"), std::string::npos) << log.text;
    EXPECT_TRUE(SendLine("NOOP")) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_directory(local.path().toStdString()));
}

// A listing that never ends is stopped at its bound: the ABOR ends it, failed, and the session
// goes on.
TEST_F(ScriptedTransferTest, EndlessListingStopsAtItsBound)
{
    // Each block is 39890 bytes, so it takes about 6700 of them to pass 256 MiB. The loop has no
    // count of its own and stops only when send fails, which happens once the session closes the
    // data connection.
    DataPort data([](int fd) {
        std::string lines;
        for (int i = 0; i < 1000; ++i)
            lines += "-rw-r--r-- 1 u g 10 Jan 1 2020 file" + std::to_string(i) + "\r\n";
        while (::send(fd, lines.data(), lines.size(), MSG_NOSIGNAL) > 0) {
        }
    });
    // The ABOR is a step of the script here, and the NOOP after it gets its own 200 only if both
    // replies to the abort have been taken.
    Server server(
        loggedOn({Server::Expect("PASV"), Server::Send(data.PasvReply()), Server::Expect("LIST"),
                  Server::Send("150 Here it comes.\r\n"), Server::Expect("ABOR"),
                  Server::Send("426 aborted\r\n226 abort done\r\n"), Server::Expect("NOOP"),
                  Server::Send("200 still here\r\n")}));
    notify.settings.passiveMode = true;
    // The check further down needs only the number of bytes, not up to 256 MiB of text.
    notify.keepListing = false;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    EXPECT_FALSE(List());
    EXPECT_NE(log.text.find("[0]Log: the listing runs past 256 MiB; stopped\r\n"),
              std::string::npos)
        << log.text;
    // What is handed to the window stays within the bound, even though more had been sent.
    EXPECT_LE(notify.listingBytes, ListCommand::kMaxBytes);
    EXPECT_EQ(session.GetDataSocket(), nullptr);
    EXPECT_TRUE(session.IsConnected());
    EXPECT_TRUE(SendLine("NOOP")) << log.text;
    EXPECT_EQ(server.Finish(), std::vector<std::string>{});
}

// The final reply has come but the data connection stays open and silent: the close is still
// owed, and the network time-out ends the transfer.
TEST_F(ScriptedTransferTest, DataConnectionLeftOpenAfterTheFinalReplyTimesOut)
{
    std::atomic<bool> release{false};
    DataPort data([&](int fd) {
        (void)::send(fd, "some", 4, MSG_NOSIGNAL);
        while (!release)
            ::usleep(10 * 1000);
    });
    // The 226 comes 200 ms after the 150, while the data thread still holds its connection open.
    Server server(
        loggedOn({Server::Expect("TYPE I"), Server::Send("200 binary\r\n"), Server::Expect("PASV"),
                  Server::Send(data.PasvReply()), Server::Expect("RETR file.bin"),
                  Server::Send("150 Opening data connection.\r\n"), Server::Pause(200),
                  Server::Send("226 Transfer complete.\r\n")}));
    notify.settings.passiveMode = true;
    notify.settings.networkTimeout = 1;
    ASSERT_TRUE(LogOn(server.Port())) << log.text;
    QTemporaryDir local;
    const std::string path = local.path().toStdString() + "/file.bin";
    test::WriteFileBytes(path, "the old file");
    // The server has reported success, yet the retrieve counts as failed: without the close there
    // is no telling whether the four bytes received are the whole file, and they may not replace
    // the old one.
    EXPECT_FALSE(Retrieve("file.bin", path)) << log.text;
    release = true;
    EXPECT_NE(log.text.find("no answer from the server"), std::string::npos) << log.text;
    ExpectFailedTransferLeftNothing(path);
}

// A site's time-out beyond what the timer counts in milliseconds is the longest it counts, not
// what is left of it after a wrap (here 704 ms).
TEST_F(ScriptedTransferTest, TimeOutTooLongForTheTimerStaysLong)
{
    // The greeting is held back for 1500 ms, longer than the 704 ms a wrapped time-out would
    // allow, so a wrap would make the logon fail.
    Server server({Server::Pause(1500), Server::Send("220 ready\r\n"),
                   Server::Expect("USER anonymous"), Server::Send("230 in\r\n")});
    // In milliseconds this is 4294968000, which is 704 more than the 4294967296 values of a 32-bit
    // count.
    notify.settings.networkTimeout = 4294968;
    EXPECT_TRUE(LogOn(server.Port())) << log.text;
    EXPECT_TRUE(server.Finish().empty());
}

}  // namespace
}  // namespace zl::engine
