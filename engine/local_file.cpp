/*
 * Wraps a file descriptor that the object owns, for reading an existing file or for writing a
 * temporary one. A non-empty temporary path marks an uncommitted file: the destructor removes it,
 * and Commit clears the path once the rename has worked. Commit also closes the descriptor, so
 * reading, writing and asking for the size must come before it.
 */
#include "engine/local_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zl::engine {

LocalFile::LocalFile(int fd, std::string path, std::string temporaryPath)
    : m_fd(fd), m_path(std::move(path)), m_temporaryPath(std::move(temporaryPath))
{
}

LocalFile::~LocalFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporaryPath.empty())
        ::unlink(m_temporaryPath.c_str());
}

std::unique_ptr<LocalFile> LocalFile::OpenForReading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    // A folder can be opened read-only too, so the type is checked on the open descriptor, which
    // also rules out a change of the path in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<LocalFile>(new LocalFile(fd, path, {}));
}

std::unique_ptr<LocalFile> LocalFile::CreateReplacing(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return nullptr;
    // For "in/a.txt" the pattern is "in/.a.txt.part-XXXXXX". Staying in the target's folder lets
    // the later rename replace the target in one step.
    std::string pattern = folder + "." + name + ".part-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // The call writes the chosen name over the six X characters, hence the writable,
    // NUL-terminated copy.
    const int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // The new file gets the permissions an ordinary create would give it.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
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
        const ssize_t written = ::write(m_fd, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        // A write that moves nothing counts as a failure, since the loop would otherwise never
        // end. A partial one goes on: 4 of 10 bytes written leaves 6.
        if (written <= 0)
            return false;
        data += written;
        length -= static_cast<std::size_t>(written);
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
    // Closing comes first because some file systems report a write error only then, and such a
    // file must not replace the old one.
    const bool closed = ::close(m_fd) == 0;
    // The descriptor is given up even when close failed, so the destructor cannot close a number
    // that has since been reused.
    m_fd = -1;
    if (!closed || ::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        return false;
    m_temporaryPath.clear();
    return true;
}

}  // namespace zl::engine
