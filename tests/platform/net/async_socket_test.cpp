#include "platform/net/async_socket.h"

#include "tests/fixtures/spin.h"
#include "tests/support/core_app.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zl::test::SpinQueued;
using zl::test::SpinUntil;

// Records every notification in order, as "connect 0", "read", "close 10054", ...
class Probe : public zl::CAsyncSocket {
public:
    std::vector<std::string> events;
    // Optional reactions, each called after its event is recorded. They get the Probe itself, so
    // one handler can read, send, accept or close on the socket that was notified.
    std::function<void(Probe&)> onReceive;
    std::function<void(Probe&)> onSend;
    std::function<void(Probe&)> onAccept;
    std::function<void(Probe&)> onClose;

protected:
    void OnConnect(int error) override { events.push_back("connect " + std::to_string(error)); }
    void OnReceive(int error) override
    {
        events.push_back("read " + std::to_string(error));
        if (onReceive)
            onReceive(*this);
    }
    void OnSend(int error) override
    {
        // Recording has to come before the handler, because a handler may destroy this Probe, as
        // the deletion test does; no member may be used after that call.
        events.push_back("write " + std::to_string(error));
        if (onSend)
            onSend(*this);
    }
    void OnAccept(int error) override
    {
        events.push_back("accept " + std::to_string(error));
        if (onAccept)
            onAccept(*this);
    }
    void OnClose(int error) override
    {
        events.push_back("close " + std::to_string(error));
        if (onClose)
            onClose(*this);
    }
};

// Compares whole entries, so "close 0" does not match "close 10054".
bool contains(const std::vector<std::string>& events, const std::string& event)
{
    return std::find(events.begin(), events.end(), event) != events.end();
}

// A listener on 127.0.0.1 and a client connected to it, with the server side accepted.
struct Pair {
    Probe listener;
    Probe client;
    std::unique_ptr<Probe> server;

    // Returns false at the first step that fails or when the connection does not complete in time.
    // The accept handler stores `this`, so the Pair must stay at its address from here on.
    bool Open()
    {
        std::string address;
        unsigned port = 0;
        // Port 0 lets the system pick a free one; GetSockName then reads it back for the client to
        // connect to.
        if (!listener.Create(0, zl::kStreamSocket, zl::FD_ALL_EVENTS, "127.0.0.1") ||
            !listener.Listen() || !listener.GetSockName(address, port))
            return false;
        // Runs later, from the spin at the end of Open. If accepting fails, `server` goes back to
        // null and that spin cannot succeed.
        listener.onAccept = [this](Probe& self) {
            server = std::make_unique<Probe>();
            if (!self.Accept(*server))
                server.reset();
        };
        if (!client.Create())
            return false;
        // Connecting is asynchronous: the expected outcome is false with WSAEWOULDBLOCK. Both an
        // immediate success and another error count as failure.
        if (client.Connect("127.0.0.1", port) || client.GetLastError() != zl::WSAEWOULDBLOCK)
            return false;
        // The two sides finish in no fixed order, so both are waited for. The client's connect and
        // write entries are therefore already recorded when a test begins.
        return SpinUntil([this] { return server && contains(client.events, "write 0"); });
    }
};

class AsyncSocketTest : public testing::Test {
protected:
    void SetUp() override { zl::test::coreApp(); }
};

TEST_F(AsyncSocketTest, RefusedConnectIsReportedOnceAndLater)
{
    // A bound socket that does not listen refuses connections.
    Probe closedPort;
    ASSERT_TRUE(closedPort.Create(0, zl::kStreamSocket, 0, "127.0.0.1"));
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(closedPort.GetSockName(address, port));

    Probe client;
    ASSERT_TRUE(client.Create());
    EXPECT_FALSE(client.Connect("127.0.0.1", port));
    EXPECT_EQ(client.GetLastError(), zl::WSAEWOULDBLOCK);
    EXPECT_TRUE(client.events.empty()) << "reported from inside Connect";
    ASSERT_TRUE(SpinUntil([&] { return !client.events.empty(); }));
    // A further spin lets a repeated report arrive. Comparing the whole list then shows that there
    // was one connect entry and no write, read or close beside it.
    SpinQueued();
    EXPECT_EQ(client.events, std::vector<std::string>{"connect 10061"});
}

TEST_F(AsyncSocketTest, ConnectComesFirstThenWriteThenReadsThenOneClose)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    ASSERT_GE(pair.client.events.size(), 2u);
    EXPECT_EQ(pair.client.events[0], "connect 0");
    EXPECT_EQ(pair.client.events[1], "write 0");
    // The data and the close are under way before onReceive is set below. The loop does not spin
    // in between, so the handler is in place when they are reported.
    EXPECT_EQ(pair.server->Send("hello", 5), 5);
    pair.server->Close();

    std::string got;
    pair.client.onReceive = [&](Probe& self) {
        char buffer[2];
        // Reads one byte at a time: each Receive re-arms, so the rest is reported again.
        const int n = self.Receive(buffer, 1);
        if (n > 0)
            got.append(buffer, static_cast<std::size_t>(n));
    };
    ASSERT_TRUE(SpinUntil([&] { return contains(pair.client.events, "close 0"); }));
    SpinQueued();
    EXPECT_EQ(got, "hello");
    // The close must wait until the data is drained: five one-byte reads first, then a single
    // close as the last entry.
    EXPECT_EQ(pair.client.events.back(), "close 0");
    EXPECT_EQ(std::count(pair.client.events.begin(), pair.client.events.end(), "close 0"), 1);
}

TEST_F(AsyncSocketTest, ReadIsNotReportedAgainUntilReceive)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    EXPECT_EQ(pair.server->Send("abc", 3), 3);
    ASSERT_TRUE(SpinUntil([&] { return contains(pair.client.events, "read 0"); }));
    SpinQueued();
    // The three bytes are still unread, yet spinning on brought no second entry: a read is
    // reported once and re-armed by Receive.
    EXPECT_EQ(std::count(pair.client.events.begin(), pair.client.events.end(), "read 0"), 1);
    char buffer[8];
    EXPECT_EQ(pair.client.Receive(buffer, sizeof buffer), 3);
    // With the data gone and the peer still open, the result is an error with WSAEWOULDBLOCK; a 0
    // would mean the end of the stream.
    EXPECT_EQ(pair.client.Receive(buffer, sizeof buffer), zl::SOCKET_ERROR);
    EXPECT_EQ(pair.client.GetLastError(), zl::WSAEWOULDBLOCK);
}

TEST_F(AsyncSocketTest, ResetIsAClosedWithAnError)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    // Lingering switched on with a timeout of zero makes Close reset the connection instead of
    // ending it in order, which the client sees as error 10054.
    const linger hard{1, 0};
    ASSERT_TRUE(pair.server->SetSockOpt(SO_LINGER, &hard, sizeof hard, SOL_SOCKET));
    pair.server->Close();
    ASSERT_TRUE(SpinUntil([&] { return contains(pair.client.events, "close 10054"); }));
}

TEST_F(AsyncSocketTest, SocketDeletedInsideItsHandlerDropsWhatWasQueued)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    auto doomed = std::make_unique<Probe>();
    Probe* raw = doomed.get();
    int calls = 0;
    raw->onSend = [&](Probe&) {
        // Counting must come before the reset: destroying the Probe also destroys the
        // std::function that holds this lambda and its captures.
        ++calls;
        doomed.reset();
    };
    // Replaces the handler that Open installed, so the next connection goes into `doomed` and
    // leaves pair.server alone.
    pair.listener.onAccept = [&](Probe& self) { ASSERT_TRUE(self.Accept(*raw)); };
    Probe second;
    std::string address;
    unsigned port = 0;
    ASSERT_TRUE(pair.listener.GetSockName(address, port));
    ASSERT_TRUE(second.Create());
    EXPECT_FALSE(second.Connect("127.0.0.1", port));
    ASSERT_TRUE(SpinUntil([&] { return contains(second.events, "write 0"); }));
    // Data and a close queue more for the accepted socket, which its write handler deletes.
    EXPECT_EQ(second.Send("x", 1), 1);
    second.Close();
    ASSERT_TRUE(SpinUntil([&] { return calls > 0; }));
    // Whatever was still queued for the deleted socket would be delivered here; the count must
    // stay at 1.
    SpinQueued();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(doomed);
}

TEST_F(AsyncSocketTest, LargeSendWouldBlockAndCompletesOnWriteNotifications)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    std::string data(8 * 1024 * 1024, '\0');
    // The second term shifts the pattern every 251 bytes, so blocks 256 apart differ and a lost or
    // repeated block shows: index 0 gives 0, while index 256 gives 1792 + 1, which is 1 modulo
    // 256.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    std::size_t sent = 0;
    bool blocked = false;
    auto pushMore = [&](Probe& self) {
        // Sends until the socket refuses, then returns; the next write notification resumes at
        // `sent`. A partial send just moves the offset. The socket is closed only after the last
        // byte was accepted, so the receiver's close marks complete data.
        while (sent < data.size()) {
            const int n = self.Send(data.data() + sent, static_cast<int>(data.size() - sent));
            if (n == zl::SOCKET_ERROR) {
                blocked = blocked || self.GetLastError() == zl::WSAEWOULDBLOCK;
                return;
            }
            sent += static_cast<std::size_t>(n);
        }
        self.Close();
    };
    pair.client.onSend = pushMore;
    std::string got;
    pair.server->onReceive = [&](Probe& self) {
        char buffer[65536];
        int n = 0;
        while ((n = self.Receive(buffer, sizeof buffer)) > 0)
            got.append(buffer, static_cast<std::size_t>(n));
    };
    // The first round is called by hand because the initial write notification already came during
    // Open, before onSend was set. Another follows only after a send has blocked.
    pushMore(pair.client);
    ASSERT_TRUE(SpinUntil([&] { return contains(pair.server->events, "close 0"); }, 60000));
    EXPECT_TRUE(blocked);
    // A plain boolean check keeps a mismatch from printing two strings of 8 MiB.
    EXPECT_TRUE(got == data);
}

TEST_F(AsyncSocketTest, UrgentByteArrivesOutOfBand)
{
    Pair pair;
    ASSERT_TRUE(pair.Open());
    const char mark = static_cast<char>(0xF2);
    EXPECT_EQ(pair.client.Send("\xFF", 1), 1);
    EXPECT_EQ(pair.client.Send(&mark, 1, zl::kOutOfBand), 1);
    char urgent = 0;
    // Arrival of the urgent byte is polled: each turn of the spin tries an out-of-band read until
    // one returns a byte.
    ASSERT_TRUE(SpinUntil([&] { return pair.server->Receive(&urgent, 1, zl::kOutOfBand) == 1; }));
    EXPECT_EQ(urgent, mark);
    char normal = 0;
    EXPECT_EQ(pair.server->Receive(&normal, 1), 1);
    // The ordinary byte is still first in the normal stream, untouched by the out-of-band read.
    EXPECT_EQ(normal, '\xFF');
}

TEST_F(AsyncSocketTest, CallErrorsAreReturnedAtOnce)
{
    Probe socket;
    // Nothing was created yet, so there is no socket to connect. The failed Create below leaves
    // the object in the same state, and a later Create on it succeeds.
    EXPECT_FALSE(socket.Connect("127.0.0.1", 21));
    EXPECT_EQ(socket.GetLastError(), zl::WSAENOTSOCK);
    EXPECT_FALSE(socket.Create(0, zl::kStreamSocket, zl::FD_ALL_EVENTS, "not an address"));
    EXPECT_EQ(socket.GetLastError(), zl::WSAEINVAL);
    ASSERT_TRUE(socket.Create());
    // A malformed address fails at once with WSAEINVAL, not with WSAEWOULDBLOCK and a later
    // notification. The socket stays open, so the send that follows fails for want of a
    // connection.
    EXPECT_FALSE(socket.Connect("300.1.1.1", 21));
    EXPECT_EQ(socket.GetLastError(), zl::WSAEINVAL);
    char byte = 0;
    EXPECT_EQ(socket.Send(&byte, 1), zl::SOCKET_ERROR);
    EXPECT_EQ(socket.GetLastError(), zl::WSAENOTCONN);
}

}  // namespace
