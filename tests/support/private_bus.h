#pragma once

// A D-Bus daemon of the test's own, on a socket in its folder, standing for the session or the
// system bus; `address` stays empty when the daemon did not start.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace zl::test {

class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address"),
                        QStringLiteral("--address=unix:dir=") + m_folder.path()});
        if (m_daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address;

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
};

}  // namespace zl::test
