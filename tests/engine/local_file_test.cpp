#include "engine/local_file.h"
#include "engine/partial_files.h"
#include "tests/engine/transfer_session.h"
#include "tests/platform/unwaited_pipe.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>

namespace zl::engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> folderNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// Any name the folder can hold can be received: the temporary file beside it fits too, and
// a name cut short for it is not cut inside a letter.
TEST(LocalFile, ReceivesUnderTheLongestNamesAFolderHolds)
{
    std::string letters;  // 255 bytes of three-byte letters
    for (int i = 0; i < 85; ++i)
        letters += "\xE2\x82\xAC";
    for (const std::string& name : {std::string(255, 'n'), letters}) {
        QTemporaryDir folder;
        const std::string path = folder.path().toStdString() + "/" + name;
        auto file = LocalFile::CreateReplacing(path);
        ASSERT_TRUE(file) << name.size();
        const std::vector<std::string> temporary = folderNames(folder.path().toStdString());
        ASSERT_EQ(temporary.size(), 1u);
        EXPECT_EQ(QString::fromStdString(temporary[0]).toStdString(), temporary[0]);
        ASSERT_TRUE(file->Write("abc", 3));
        ASSERT_TRUE(file->Commit());
        EXPECT_EQ(test::ReadFileBytes(path), "abc");
        EXPECT_EQ(folderNames(folder.path().toStdString()), std::vector<std::string>{name});
    }
}

// A file received in place of another keeps the other's permissions: a private file stays
// private. A new one gets what an ordinary create gives.
TEST(LocalFile, ReplacedFileKeepsItsPermissions)
{
    QTemporaryDir folder;
    const std::string kept = folder.path().toStdString() + "/private.txt";
    test::WriteFileBytes(kept, "old");
    ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
    const std::string fresh = folder.path().toStdString() + "/new.txt";
    for (const std::string& path : {kept, fresh}) {
        auto file = LocalFile::CreateReplacing(path);
        ASSERT_TRUE(file);
        ASSERT_TRUE(file->Write("new", 3));
        ASSERT_TRUE(file->Commit());
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(kept.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(fresh.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
    EXPECT_EQ(test::ReadFileBytes(kept), "new");
}

// Only a regular file is sent, and asking never waits: a pipe in a folder being uploaded
// would otherwise hold the program until someone writes to it.
TEST(LocalFile, ReadsOnlyRegularFilesAndNeverWaits)
{
    QTemporaryDir folder;
    const zl::test::UnwaitedPipe pipe(folder.path().toStdString() + "/pipe");
    ASSERT_TRUE(pipe.Made());
    for (const std::string& path : {pipe.Path(), folder.path().toStdString()}) {
        std::unique_ptr<LocalFile> opened;
        EXPECT_FALSE(pipe.WaitsOn([&] { opened = LocalFile::OpenForReading(path); })) << path;
        EXPECT_EQ(opened, nullptr) << path;
    }
}

// A download never puts a plain file where something else was: a pipe with a reader is written
// through, a link's target is replaced (the link stays), a folder or a pipe nobody reads is
// refused and left as it was. Each row names where the bytes must end up.
TEST(LocalFile, TargetsThatAreNotPlainFiles)
{
    QTemporaryDir home;
    const std::string dir = home.path().toStdString();
    fs::create_directory(dir + "/folder");
    test::WriteFileBytes(dir + "/real", "old");
    fs::create_symlink("real", dir + "/link");
    fs::create_symlink("folder/new", dir + "/dangling");
    ASSERT_EQ(::mkfifo((dir + "/pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir + "/unread").c_str(), 0600), 0);
    const int reader = ::open((dir + "/pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    struct Row {
        const char* target;
        const char* written;  // where the bytes arrive; null: refused
    };
    const Row rows[] = {
        {"plain", "plain"}, {"real", "real"},    {"link", "real"},    {"dangling", "folder/new"},
        {"pipe", nullptr},  {"unread", nullptr}, {"folder", nullptr}, {"missing/file", nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        const std::string path = dir + "/" + row.target;
        auto file = LocalFile::CreateReplacing(path);
        const bool pipe = std::string_view(row.target) == "pipe";
        ASSERT_EQ(file != nullptr, row.written != nullptr || pipe);
        if (!file)
            continue;
        ASSERT_TRUE(file->Write("new bytes", 9));
        ASSERT_TRUE(file->Commit());
        file.reset();
        if (pipe) {
            char got[16] = {};
            EXPECT_EQ(::read(reader, got, sizeof got), 9);
            EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
        } else {
            EXPECT_EQ(test::ReadFileBytes(dir + "/" + row.written), "new bytes");
        }
    }
    ::close(reader);
    EXPECT_TRUE(fs::is_symlink(dir + "/link"));
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling"));
    EXPECT_EQ(fs::status(dir + "/unread").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_directory(dir + "/folder"));
    EXPECT_TRUE(LocalFile::IsFolder(dir + "/folder"));
    EXPECT_FALSE(LocalFile::IsFolder(dir + "/link"));
    // Nothing temporary is left beside any of them.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".part-"), std::string::npos)
            << entry.path();
}

// A pipe whose reader goes away mid-download fails the write; it does not end the program by
// SIGPIPE, and leaves no such signal waiting.
TEST(LocalFile, PipeWhoseReaderLeftFailsTheWrite)
{
    QTemporaryDir home;
    const std::string path = home.path().toStdString() + "/pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto file = LocalFile::CreateReplacing(path);
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Write("first", 5));
    ::close(reader);
    EXPECT_FALSE(file->Write("second", 6));
    sigset_t pending;
    ASSERT_EQ(::sigpending(&pending), 0);
    EXPECT_FALSE(::sigismember(&pending, SIGPIPE));
}

// A pipe whose reader reads nothing holds a write no longer than the file's wait limit: the
// write fails then, rather than stopping the program for ever.
TEST(LocalFile, PipeNobodyReadsFailsTheWriteAtItsWaitLimit)
{
    QTemporaryDir home;
    const std::string path = home.path().toStdString() + "/pipe";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    auto file = LocalFile::CreateReplacing(path);
    ASSERT_TRUE(file);
    file->SetWaitLimit(std::chrono::milliseconds(50));
    const std::string block(4 * 1024 * 1024, 'b');  // far more than a pipe holds
    EXPECT_FALSE(file->Write(block.data(), block.size()));
    ::close(reader);
}

// A program ended by a signal while a download comes in leaves no partial file, and still ends
// by that signal.
TEST(LocalFile, SignalThatEndsTheProgramRemovesPartialFiles)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir folder;
        const std::string dir = folder.path().toStdString();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RemovePartialFilesOnSignals();
            auto first = LocalFile::CreateReplacing(dir + "/first.bin");
            auto second = LocalFile::CreateReplacing(dir + "/second.bin");
            const bool written = first && second && first->Write("part", 4);
            (void)::write(ready[1], written ? "y" : "n", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char answer = 0;
        ASSERT_EQ(::read(ready[0], &answer, 1), 1);
        ::close(ready[0]);
        EXPECT_EQ(answer, 'y');
        EXPECT_EQ(folderNames(dir).size(), 2u);
        ::kill(child, signal);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(folderNames(dir), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace zl::engine
