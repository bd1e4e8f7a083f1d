// The haulmark program itself, run as the desktop runs it: under the sanitizers of the test
// build, whatever it does on its way out shows in its exit status.

#include "tests/fixtures/py_ftp_server.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace zl::test {
namespace {

TEST(ProgramRunTest, AFileUrlDownloadsAndTheProgramEndsWithStatusZero)
{
    PyFtpServer server;
    QString error;
    ASSERT_TRUE(server.Start(&error)) << error.toStdString();
    QDir().mkpath(server.Root() + "/pub");
    QFile file(server.Root() + "/pub/notes.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("notes\n");
    file.close();

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(ZEPHLINE_HAULMARK,
                  {QString("ftp://127.0.0.1:%1/pub/notes.txt").arg(server.Port())});
    ASSERT_TRUE(program.waitForFinished(60000));
    const std::string output = program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(program.exitCode(), 0) << output;
    // Where the desktop puts downloads, and the program says so.
    QFile downloaded(home.filePath("Downloads/notes.txt"));
    ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly)) << output;
    EXPECT_NE(output.find("Saved " + downloaded.fileName().toStdString() + "\n"), std::string::npos)
        << output;
    EXPECT_EQ(downloaded.readAll(), "notes\n");
}

}  // namespace
}  // namespace zl::test
