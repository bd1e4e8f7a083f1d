#pragma once

// Runs haulmark on a site, offscreen, in a home of its own, until it says that the site's
// folder tree and file list are filled and painted (HAULMARK_READY).

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <optional>

namespace zl::bench {

using Clock = std::chrono::steady_clock;

struct HaulmarkRun {
    Clock::time_point started;
    Clock::time_point ready;
};

// The environment of a run: the offscreen platform, the ready report and `home`'s settings.
inline QProcessEnvironment HaulmarkEnvironment(const QTemporaryDir& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HAULMARK_READY", "1");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    return env;
}

// One start of the haulmark beside this program; nothing when it did not get there.
inline std::optional<HaulmarkRun> RunHaulmark(const QString& url, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(QProcess::nullDevice());
    HaulmarkRun run{Clock::now(), {}};
    process.start(QCoreApplication::applicationDirPath() + "/haulmark", {url});
    bool ready = false;
    while (!ready && process.waitForReadyRead(20000))
        ready = process.readAllStandardOutput().contains("ready");
    run.ready = Clock::now();
    if (!process.waitForFinished(10000))
        process.kill();
    if (!ready)
        return std::nullopt;
    return run;
}

}  // namespace zl::bench
