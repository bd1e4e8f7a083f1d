#include "engine/local_file.h"

#include "engine/partial_files.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace zl::engine {

namespace {

constexpr std::string_view kTemporarySuffix = ".part-XXXXXX";
// How much a received file grows between two starts of its writeback.
constexpr std::int64_t kWritebackStep = 8 * 1024 * 1024;

// As much of `name` as fits in a temporary name beside it (a dot before, the suffix after),
// cut between letters.
std::string_view TemporaryStem(std::string_view name)
{
    const std::size_t room = NAME_MAX - 1 - kTemporarySuffix.size();
    if (name.size() <= room)
        return name;
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;
    return name.substr(0, cut);
}

// Where `path` leads: the symbolic links are followed (a relative one from its own folder),
// also to a target that does not exist yet; none for a loop.
std::optional<std::string> FollowLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::vector<char> target(static_cast<std::size_t>(PATH_MAX) + 1);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size() - 1);
        if (length <= 0)
            return std::nullopt;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        path = next.front() == '/' || slash == std::string::npos ? next
                                                                 : path.substr(0, slash + 1) + next;
    }
    return std::nullopt;
}

// A pipe or a device is written as it is, without waiting for a reader that is not there; it
// stays without waiting, so that a reader that reads nothing holds a write only for the wait
// limit.
int OpenThrough(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
}

// write(2) without SIGPIPE: a pipe whose reader has gone answers EPIPE instead of ending the
// program. The signal is held while the call runs and taken back when it was this call's.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t length)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &old);
    const ssize_t written = ::write(fd, data, length);
    const int error = errno;
    // Also a write cut short by the reader's leaving has raised it.
    if (!pendingBefore && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
        const timespec none{};
        while (sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    errno = error;
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return written;
}

}  // namespace

LocalFile::LocalFile(int fd, std::string path, std::string temporaryPath)
    : m_fd(fd), m_path(std::move(path)), m_temporaryPath(std::move(temporaryPath))
{
    if (!m_temporaryPath.empty())
        m_partialSlot = RememberPartialFile(m_temporaryPath);
}

LocalFile::~LocalFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporaryPath.empty())
        ::unlink(m_temporaryPath.c_str());
    ForgetPartialFile(m_partialSlot);
}

std::unique_ptr<LocalFile> LocalFile::OpenForReading(const std::string& path)
{
    // Opened without waiting: a pipe or a device would wait for its other side.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LocalFile>(new LocalFile(fd, path, {}));
}

bool LocalFile::IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::unique_ptr<LocalFile> LocalFile::CreateReplacing(const std::string& given)
{
    const std::optional<std::string> target = FollowLinks(given);
    if (!target)
        return nullptr;
    const std::string& path = *target;
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        if (S_ISDIR(existing.st_mode) || S_ISSOCK(existing.st_mode))
            return nullptr;
        const int fd = OpenThrough(path);
        return fd >= 0 ? std::unique_ptr<LocalFile>(new LocalFile(fd, path, {})) : nullptr;
    }
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string()
                                                          : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return nullptr;
    std::string pattern = folder + "." + std::string(TemporaryStem(name)) +
                          std::string(kTemporarySuffix);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // A file replaced keeps its permissions (a private file stays private); a new one gets
    // what an ordinary create would give it.
    struct stat replaced {};
    if (::stat(path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
        ::fchmod(fd, replaced.st_mode & 0777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    return std::unique_ptr<LocalFile>(new LocalFile(fd, path, buffer.data()));
}

std::int64_t LocalFile::Read(char* buffer, std::size_t length)
{
    for (;;) {
        // A signal that interrupts the call before any byte is read is no error, so the read is
        // repeated.
        const ssize_t got = ::read(m_fd, buffer, length);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool LocalFile::Write(const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = m_temporaryPath.empty() ? WriteWithoutSigpipe(m_fd, data, length)
                                                        : ::write(m_fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EAGAIN) {
            pollfd writable{m_fd, POLLOUT, 0};
            const auto limit = std::min<std::chrono::milliseconds::rep>(m_waitLimit.count(),
                                                                        INT_MAX);
            const int ready = ::poll(&writable, 1, static_cast<int>(limit));
            if (ready == 1 || (ready < 0 && errno == EINTR))
                continue;
            return false;
        }
        if (written <= 0)
            return false;
        data += written;
        length -= static_cast<std::size_t>(written);
        m_written += written;
    }
    // The disk gets what came so far while more comes, so that the sync at the end has little
    // left to wait for.
    if (!m_temporaryPath.empty() && m_written - m_flushed >= kWritebackStep) {
        (void)::sync_file_range(m_fd, m_flushed, m_written - m_flushed, SYNC_FILE_RANGE_WRITE);
        m_flushed = m_written;
    }
    return true;
}

std::int64_t LocalFile::Size() const
{
    struct stat info {};
    return ::fstat(m_fd, &info) == 0 ? static_cast<std::int64_t>(info.st_size) : 0;
}

bool LocalFile::Commit()
{
    if (m_temporaryPath.empty())
        return true;
    // On disk before it takes the name: a crash soon after never leaves an empty file there.
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed || ::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        return false;
    m_temporaryPath.clear();
    // The new name is on disk too once its folder is.
    const std::size_t slash = m_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : m_path.substr(0, slash + 1);
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
    ForgetPartialFile(m_partialSlot);
    m_partialSlot = -1;
    return true;
}

}  // namespace zl::engine
