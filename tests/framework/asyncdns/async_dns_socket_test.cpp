/*
 * Tests that CAsyncDNSSocket resolves a host name off the calling thread and reports the outcome
 * through OnConnect. The fixture installs a table-driven resolver and a loopback listener; Connect
 * starts a lookup, and the answer comes back only while the test spins the event loop. Tests
 * therefore spin until a report or a finished lookup is seen, then run the queued events once more
 * to catch a second or late report.
 */
#include "framework/asyncdns/async_dns_socket.h"
#include "framework/asyncdns/host_resolver.h"

#include "tests/fixtures/spin.h"
#include "tests/support/core_app.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace zl::fw {
namespace {

using zl::test::SpinQueued;
using zl::test::SpinUntil;

// Answers from a table; a name it holds back waits until released, as a slow name server.
class FakeResolver : public HostResolver {
public:
    std::map<std::string, HostLookup> answers;
    std::string slowName;
    // The counters are atomic because Resolve runs on worker threads while the test reads them.
    // The table and slowName have no lock, so tests fill them before the lookup that needs them.
    std::atomic<int> lookups{0};
    std::atomic<int> finished{0};

    HostLookup Resolve(const std::string& host) override
    {
        ++lookups;
        if (host == slowName) {
            std::unique_lock lock(m_mutex);
            // The flag stays set once released, so a worker that arrives after Release does not
            // wait, and a spurious wake-up does not let one through early.
            m_released.wait(lock, [this] { return m_release; });
        }
        const auto found = answers.find(host);
        const HostLookup answer = found != answers.end() ? found->second
                                                         : HostLookup{zl::WSAHOST_NOT_FOUND, 0};
        // Counted last, so that a test seeing the expected number knows the slow lookups have
        // passed their wait.
        ++finished;
        return answer;
    }

    void Release()
    {
        const std::lock_guard lock(m_mutex);
        m_release = true;
        m_released.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_release = false;
};

class Recorder : public CAsyncDNSSocket {
public:
    std::vector<int> connects;
    std::function<void()> onConnect;

protected:
    void OnConnect(int error) override
    {
        connects.push_back(error);
        // Runs last, and no member is touched after it, because the handler may delete this
        // socket.
        if (onConnect)
            onConnect();
    }
};

class AsyncDnsSocketTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::coreApp();
        m_previous = SetHostResolver(resolver);
        // Port 0 lets the system choose a free port; GetSockName below reads which one it was.
        ASSERT_TRUE(listener.Create(0, zl::kStreamSocket, zl::FD_ALL_EVENTS, "127.0.0.1"));
        ASSERT_TRUE(listener.Listen());
        std::string address;
        ASSERT_TRUE(listener.GetSockName(address, port));
        resolver->answers["ftp.test"] = {0, htonl(INADDR_LOOPBACK)};
    }
    void TearDown() override
    {
        // Frees a worker that a failed test may have left waiting. Releasing a second time does no
        // harm, since the flag is simply set again.
        resolver->Release();
        SetHostResolver(m_previous);
    }

    std::shared_ptr<FakeResolver> resolver = std::make_shared<FakeResolver>();
    zl::CAsyncSocket listener;
    unsigned port = 0;

private:
    std::shared_ptr<HostResolver> m_previous;
};

TEST_F(AsyncDnsSocketTest, EveryOutcomeReachesOnConnectOnceAndLater)
{
    struct Case {
        const char* host;
        bool create;
        int error;
        int lookups;
    };
    const Case cases[] = {
        {"ftp.test", true, 0, 1},   // a name found
        {"127.0.0.1", true, 0, 0},  // a dotted address: no lookup
        {"no.such.host.test", true, zl::WSAHOST_NOT_FOUND, 1},
        {"ftp.test", false, zl::WSAEINVAL, 0},  // Create had failed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host);
        const int before = resolver->lookups;
        Recorder socket;
        if (c.create)
            ASSERT_TRUE(socket.Create());
        else
            ASSERT_FALSE(socket.Create(0, zl::kStreamSocket, zl::FD_ALL_EVENTS, "999.0.0.1"));
        // Connect returns true even where the case ends in an error; the error comes only through
        // OnConnect.
        EXPECT_TRUE(socket.Connect(c.host, port));
        EXPECT_TRUE(socket.connects.empty()) << "reported before Connect returned";
        ASSERT_TRUE(SpinUntil([&] { return !socket.connects.empty(); }));
        SpinQueued();
        EXPECT_EQ(socket.connects, std::vector<int>{c.error});
        EXPECT_EQ(resolver->lookups - before, c.lookups);
    }
}

TEST_F(AsyncDnsSocketTest, RefusedDottedAddressIsReportedOnce)
{
    zl::CAsyncSocket closedPort;
    // Bound but never listening, so a connection to its port is refused. It stays open during the
    // test to keep others from taking the port.
    ASSERT_TRUE(closedPort.Create(0, zl::kStreamSocket, 0, "127.0.0.1"));
    std::string address;
    unsigned refusing = 0;
    ASSERT_TRUE(closedPort.GetSockName(address, refusing));
    Recorder socket;
    ASSERT_TRUE(socket.Create());
    EXPECT_TRUE(socket.Connect("127.0.0.1", refusing));
    ASSERT_TRUE(SpinUntil([&] { return !socket.connects.empty(); }));
    SpinQueued();
    EXPECT_EQ(socket.connects, std::vector<int>{zl::WSAECONNREFUSED});
    EXPECT_EQ(resolver->lookups, 0);
}

TEST_F(AsyncDnsSocketTest, CloseOrDeleteDuringALookupDropsItsAnswer)
{
    resolver->slowName = "slow.test";
    resolver->answers["slow.test"] = {0, htonl(INADDR_LOOPBACK)};
    Recorder closed;
    ASSERT_TRUE(closed.Create());
    closed.Connect("slow.test", port);
    auto deleted = std::make_unique<Recorder>();
    ASSERT_TRUE(deleted->Create());
    deleted->Connect("slow.test", port);
    ASSERT_TRUE(closed.IsLookupRunning());
    closed.Close();  // returns at once although the worker still waits
    // No recorder is left to inspect here; the point is that the late answer must not reach the
    // deleted object.
    deleted.reset();
    resolver->Release();
    // Both lookups have to finish first, and only then can SpinQueued deliver whatever answers
    // they queued.
    ASSERT_TRUE(SpinUntil([&] { return resolver->finished == 2; }));
    SpinQueued();
    EXPECT_TRUE(closed.connects.empty());
}

TEST_F(AsyncDnsSocketTest, SecondConnectDropsTheFirstLookup)
{
    resolver->slowName = "slow.test";
    // "slow.test" has no entry in the table, so if its answer got through it would add a
    // host-not-found error to the single 0 expected below.
    Recorder socket;
    ASSERT_TRUE(socket.Create());
    socket.Connect("slow.test", port);
    socket.Connect("ftp.test", port);
    // The second name has to be answered while the first is still held back, so one blocked lookup
    // must not hold up another.
    ASSERT_TRUE(SpinUntil([&] { return !socket.connects.empty(); }));
    resolver->Release();
    ASSERT_TRUE(SpinUntil([&] { return resolver->finished == 2; }));
    SpinQueued();
    EXPECT_EQ(socket.connects, std::vector<int>{0});
}

TEST_F(AsyncDnsSocketTest, SocketDeletedInItsConnectHandlerIsSafe)
{
    auto socket = std::make_unique<Recorder>();
    ASSERT_TRUE(socket->Create());
    bool called = false;
    socket->onConnect = [&] {
        called = true;
        socket.reset();
    };
    // An unknown name makes the report come from the failed lookup rather than from a connection.
    socket->Connect("no.such.host.test", port);
    ASSERT_TRUE(SpinUntil([&] { return called; }));
    SpinQueued();
    EXPECT_FALSE(socket);
}

TEST_F(AsyncDnsSocketTest, LocalhostResolvesWithTheSystemResolver)
{
    // Replaces the fixture's fake for this test only; TearDown puts back the resolver that was
    // there before SetUp.
    SetHostResolver(SystemHostResolver());
    Recorder socket;
    ASSERT_TRUE(socket.Create());
    socket.Connect("localhost", port);
    ASSERT_TRUE(SpinUntil([&] { return !socket.connects.empty(); }));
    EXPECT_EQ(socket.connects, std::vector<int>{0});
}

}  // namespace
}  // namespace zl::fw
