// Logs on to pyftpdlib on 127.0.0.1 and quits, 50 times, and prints the median time of one
// log-on and quit (logon_ms) beside curl's median for the same log-on (curl -s
// ftp://127.0.0.1:PORT/ -l), as logon_ratio_vs_curl: curl's time divided by ours, above 1 when
// the engine is faster.

#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/login_command.h"
#include "engine/quit_command.h"
#include "engine/site_settings.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/spin.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace zl;
using Clock = std::chrono::steady_clock;

constexpr int kRounds = 50;

// Stands on the receiving end of one session: it supplies the log-on settings, keeps the last
// status, and gathers the outcome of every request in `ok`. One object serves one measurement, as
// nothing resets `ok`.
class BenchNotify : public engine::CommNotify {
public:
    explicit BenchNotify(unsigned port) : settings(false)
    {
        settings.hostName = "127.0.0.1";
        settings.port = static_cast<std::int32_t>(port);
        settings.anonymousPassword = "bench@127.0.0.1";
    }
    engine::SiteSettings* GetSettings() override { return &settings; }
    void SetStatus(engine::SessionStatus state, int) override { status = state; }
    engine::SessionStatus GetStatusState() override { return status; }
    // A latch: once a request has failed, `ok` stays false, so a quit that succeeds after a failed
    // log-on cannot hide the failure.
    void FreeRequest(bool failed, engine::Request) override { ok = ok && !failed; }

    engine::SiteSettings settings;
    engine::SessionStatus status = engine::SessionStatus::Disconnected;
    bool ok = true;
};

// Takes a copy, so sorting leaves the caller's order alone. An even count yields the upper of the
// two middle values: for 50 rounds that is index 25, the 26th smallest. The vector must not be
// empty.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One log-on and quit on a new session; negative when it failed.
double logOnAndQuit(unsigned port)
{
    // Declared before the session, so it is destroyed after it: the session holds a pointer to it.
    BenchNotify notify(port);
    engine::CommBase session;
    session.SetNotify(&notify);
    // The clock starts with the session already built, so its construction is not counted, but
    // making and queuing the two commands is.
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<engine::Command>> group;
    group.push_back(std::make_unique<engine::LoginCommand>(session));
    group.push_back(std::make_unique<engine::QuitCommand>(session));
    if (!session.AddGroup(engine::GroupTag::Independent, std::move(group)))
        return -1;
    session.StartNext();
    // No current command means that the group has run out, which happens after a failure too;
    // hence the separate look at `ok`.
    if (!test::SpinUntil([&] { return session.GetCurrent() == nullptr; }) || !notify.ok)
        return -1;
    return millisecondsSince(start);
}

// Milliseconds for one run of curl, with the start and exit of its process included; negative when
// it failed.
double curlOnce(unsigned port)
{
    QProcess curl;
    // The names curl lists would otherwise be mixed with the figures this program prints.
    curl.setStandardOutputFile(QProcess::nullDevice());
    const Clock::time_point start = Clock::now();
    curl.start("curl", {"-s", QString("ftp://127.0.0.1:%1/").arg(port), "-l"});
    // A curl that cannot be started, or runs longer than 30 seconds, fails the wait. The exit code
    // means something only after a normal exit, so that is tested first.
    if (!curl.waitForFinished(30000) || curl.exitStatus() != QProcess::NormalExit ||
        curl.exitCode() != 0)
        return -1;
    return millisecondsSince(start);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::PyFtpServer server;
    QString error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "pyftpdlib: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> ours;
    std::vector<double> curls;
    for (int round = 0; round < kRounds; ++round) {
        // The two take turns within each round, so a slow spell of the machine falls on both.
        const double engineMs = logOnAndQuit(server.Port());
        const double curlMs = curlOnce(server.Port());
        if (engineMs < 0 || curlMs < 0) {
            std::fprintf(stderr, engineMs < 0 ? "log-on failed\n" : "curl failed\n");
            return 1;
        }
        ours.push_back(engineMs);
        curls.push_back(curlMs);
    }
    const double logonMs = median(ours);
    std::printf("logon_ms: %.2f\n", logonMs);
    std::printf("curl_logon_ms: %.2f\n", median(curls));
    // With medians of 12 ms for curl and 4 ms for the engine this prints 3.00.
    std::printf("logon_ratio_vs_curl: %.2f\n", median(curls) / logonMs);
    return 0;
}
