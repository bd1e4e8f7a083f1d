// ftpxfer itself, run as a user runs it: what it refuses before it connects, and what it says
// when the server goes away.

#include "tests/fixtures/scripted_ftp_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zl::test {
namespace {

using Server = ScriptedFtpServer;

struct Outcome {
    int exitCode = -1;
    std::string errors;  // stderr
};

Outcome ftpxfer(const QStringList& arguments, const QString& folder)
{
    QProcess program;
    program.setWorkingDirectory(folder);
    program.start(ZEPHLINE_FTPXFER, arguments);
    Outcome run;
    if (!program.waitForFinished(60000) || program.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = program.exitCode();
    run.errors = program.readAllStandardError().toStdString();
    return run;
}

// Options it does not know, time-outs that are no whole number of seconds and an empty FILE
// end it with the usage line before it connects, and leave no file named after them.
TEST(FtpxferTest, BadOptionsAreRefusedBeforeAnyConnection)
{
    Server server({Server::Send("220 ready\r\n")});
    const QString url = QString("ftp://127.0.0.1:%1/file.bin").arg(server.Port());
    QTemporaryDir folder;
    const std::vector<QStringList> rows = {
        {"get", url, "--timeout"},
        {"get", url, "--timeout", "abc"},
        {"get", url, "--timeout", "-3"},
        {"get", url, "--timeout", "5s"},
        {"get", url, "--timeout", "99999999999999"},
        {"get", url, "--bogus"},
        {"get", url, ""},
    };
    for (const QStringList& arguments : rows) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = ftpxfer(arguments, folder.path());
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_NE(run.errors.find("usage: ftpxfer"), std::string::npos) << run.errors;
    }
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

// The server drops the control connection while a command waits for its reply: ftpxfer
// fails and says why, and leaves no file.
TEST(FtpxferTest, ServerThatClosesTheConnectionIsReported)
{
    Server server({Server::Send("220 ready\r\n"), Server::Expect("USER anonymous"),
                   Server::Send("230 in\r\n"), Server::Expect("TYPE I"), Server::Close()});
    QTemporaryDir folder;
    const Outcome run = ftpxfer({"get", QString("ftp://127.0.0.1:%1/file.bin").arg(server.Port())},
                                folder.path());
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("The server closed the connection\n"), std::string::npos)
        << run.errors;
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(server.Finish().empty());
}

// A server's text reaches the terminal without its control characters: no escape sequence
// of a greeting can retitle or reprogram the user's terminal.
TEST(FtpxferTest, ServerTextReachesTheTerminalWithoutControlCharacters)
{
    Server server({Server::Send("220-\x1b]0;owned\x07\x1b[2J\r\n220 ready\r\n"),
                   Server::Expect("USER anonymous"), Server::Send("530 no\r\n")});
    QTemporaryDir folder;
    const Outcome run = ftpxfer({"get", QString("ftp://127.0.0.1:%1/file.bin").arg(server.Port())},
                                folder.path());
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("220 ?]0;owned??[2J\r\n"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find_first_of("\x1b\x07"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace zl::test
