// Starts haulmark on a site of pyftpdlib on 127.0.0.1, offscreen, 10 times, and prints the
// median time from the start of the process to its main window shown with the site's folder
// tree and file list filled (startup_ms). The program says when it is there (HAULMARK_READY).

#include "tests/fixtures/py_ftp_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 10;

// One start; negative when the program did not get there.
double StartOnce(const QString& program, const QString& url, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    const Clock::time_point start = Clock::now();
    process.start(program, {url});
    bool ready = false;
    while (!ready && process.waitForReadyRead(20000))
        ready = process.readAllStandardOutput().contains("ready");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!process.waitForFinished(10000))
        process.kill();
    return ready ? ms : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    zl::test::PyFtpServer server;
    QString error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "pyftpdlib: %s\n", qPrintable(error));
        return 1;
    }
    for (const char* folder : {"pub", "docs", "incoming"})
        QDir(server.Root()).mkpath(folder);
    for (int i = 0; i < 40; ++i) {
        QFile file(server.Root() + QStringLiteral("/file%1.txt").arg(i));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(i * 100, 'x'));
    }
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HAULMARK_READY", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    const QString program = QCoreApplication::applicationDirPath() + "/haulmark";
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/").arg(server.Port());
    // The first start seeds the settings and registers the program: not what a start costs.
    if (StartOnce(program, url, env) < 0) {
        std::fprintf(stderr, "haulmark did not show the site\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const double ms = StartOnce(program, url, env);
        if (ms < 0) {
            std::fprintf(stderr, "haulmark did not show the site\n");
            return 1;
        }
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    std::printf("startup_ms: %.1f\n", times[times.size() / 2]);
    return 0;
}
