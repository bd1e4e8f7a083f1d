// Starts haulmark on a site of pyftpdlib on 127.0.0.1, offscreen, 10 times, and prints the
// median time from the start of the process to its main window shown with the site's folder
// tree and file list filled (startup_ms). The program says when it is there (HAULMARK_READY).

#include "bench/haulmark_run.h"
#include "tests/fixtures/py_ftp_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 10;

// Milliseconds of one start; negative when the program did not get there.
double StartOnce(const QString& url, const QProcessEnvironment& env)
{
    const auto run = zl::bench::RunHaulmark(url, env);
    return run ? std::chrono::duration<double, std::milli>(run->ready - run->started).count() : -1;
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
    const QProcessEnvironment env = zl::bench::HaulmarkEnvironment(home);
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/").arg(server.Port());
    // The first start seeds the settings and registers the program: not what a start costs.
    if (StartOnce(url, env) < 0) {
        std::fprintf(stderr, "haulmark did not show the site\n");
        return 1;
    }
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        const double ms = StartOnce(url, env);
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
