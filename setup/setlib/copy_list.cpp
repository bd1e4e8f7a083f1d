/*
 * Installs queued files one at a time and notes in the caller's UndoLog how to take each back.
 * CopyAll empties the queue, has the log create each destination folder and calls ReplaceFile,
 * which writes a temporary file, moves an existing target aside and renames the new file into
 * place. After a failure the files already copied stay where they are until the caller runs the
 * log.
 */
#include "setup/setlib/copy_list.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zl::setup {

namespace {

std::string ErrorText(std::string_view what, const std::string& path, int error)
{
    return std::string(what) + " \"" + path + "\": " + std::strerror(error);
}

// Writes all of `size` bytes; false on an error other than an interruption.
bool WriteAll(int fd, const char* data, ssize_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

// Moves the file at `target`, if any, aside under a name of its own; false when it could not.
bool MoveAside(const std::string& target, UndoLog& undo, int& error)
{
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) {
        undo.OnUndo([target] { (void)::unlink(target.c_str()); });
        return true;
    }
    std::string aside = target + ".old-XXXXXX";
    // mkstemp creates the file and so reserves the name; the rename below then replaces that empty
    // file with the old target.
    const int fd = ::mkstemp(aside.data());
    if (fd < 0 || ::close(fd) != 0 || ::rename(target.c_str(), aside.c_str()) != 0) {
        error = errno;
        if (fd >= 0)
            ::unlink(aside.c_str());
        return false;
    }
    undo.OnUndo([target, aside] { (void)::rename(aside.c_str(), target.c_str()); });
    undo.OnCommit([aside] { (void)::unlink(aside.c_str()); });
    return true;
}

}  // namespace

std::string ReplaceFile(const std::string& source, const std::string& target, UndoLog& undo)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return ErrorText("Cannot read", source, errno);
    struct stat info {};
    ::fstat(in, &info);

    // It lies in the target's folder because rename cannot move a file from one file system to
    // another.
    std::string temp = target + ".XXXXXX";
    const int out = ::mkstemp(temp.data());
    if (out < 0) {
        // Saved at once, since close may change errno.
        const int error = errno;
        ::close(in);
        return ErrorText("Cannot write", target, error);
    }
    int error = 0;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 || (got > 0 && !WriteAll(out, buffer, got))) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
    }
    ::close(in);
    // mkstemp creates the file with mode 0600, so the source's permissions are set here. The mask
    // drops the file type: 0100755 becomes 0755.
    if (error == 0 && ::fchmod(out, info.st_mode & 07777) != 0)
        error = errno;
    // The data should be on the disk before the rename, or a crash could leave the target's name
    // on an incomplete file.
    if (error == 0 && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && error == 0)
        error = errno;
    // The target is first touched here, so an error while copying leaves it as it was. If the
    // rename fails, the old file stays aside until the log is undone.
    if (error == 0 && MoveAside(target, undo, error) && ::rename(temp.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        return ErrorText("Cannot write", target, error);
    }
    return {};
}

void CopyList::Add(std::string sourceFile, std::string destFolder, std::string name)
{
    m_entries.push_back({std::move(sourceFile), std::move(destFolder), std::move(name)});
}

bool CopyList::CopyAll(const Progress& progress, std::vector<std::string>& failures, UndoLog& undo)
{
    // Taking the entries out first leaves the list empty on failure too, and a progress callback
    // that queues more files does not disturb this loop.
    const std::vector<Entry> entries = std::move(m_entries);
    m_entries.clear();
    std::size_t done = 0;
    for (const Entry& entry : entries) {
        std::string failure;
        if (undo.CreateFolders(entry.destFolder, failure))
            failure = ReplaceFile(entry.sourceFile, entry.destFolder + "/" + entry.name, undo);
        if (!failure.empty()) {
            failures.push_back(std::move(failure));
            return false;
        }
        if (progress)
            progress(++done, entries.size());
    }
    return true;
}

}  // namespace zl::setup
